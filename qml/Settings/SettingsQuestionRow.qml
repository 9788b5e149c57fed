import QtQuick
import QtQuick.Layouts
import "qrc:/qml/General/"

// One question of the bank: its text and category on the right, the right
// option and the points on the left, and a trash button. A click anywhere
// else asks for it to be edited.
Rectangle {
    id: root

    required property string questionId
    required property string category
    required property string question
    // The right option with a check mark, or the answer as stored.
    required property string answerText
    required property string points

    signal editRequested
    signal removeRequested(string questionId, string question)

    objectName: "questionRow_" + questionId
    height: 64
    radius: 12
    color: "#f5f5f5"

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            global.playClick()
            root.editRequested()
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.rightMargin: 12
        spacing: 8

        RowIconButton {
            objectName: "questionDelete_" + root.questionId
            materialIcon: "mdi-trash-can"
            materialIconColor: "red"
            onClicked: {
                global.playClick()
                root.removeRequested(root.questionId, root.question)
            }
        }

        RowText {
            Layout.preferredWidth: 56
            text: root.points
            textFormat: Text.PlainText
            font.pointSize: global.fontMedium
            horizontalAlignment: Text.AlignHCenter
            color: "#3949ab"
        }

        RowText {
            objectName: "questionAnswer_" + root.questionId
            Layout.preferredWidth: parent.width * 0.25
            text: root.answerText
            textFormat: Text.PlainText
            font.pointSize: global.fontNormal
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            color: "#2e7d32"
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            RowText {
                objectName: "questionText_" + root.questionId
                Layout.fillWidth: true
                text: root.question
                textFormat: Text.PlainText
                font.pointSize: global.fontMedium
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                maximumLineCount: 1
            }

            RowText {
                Layout.fillWidth: true
                text: root.category
                textFormat: Text.PlainText
                font.pointSize: global.fontSmall
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                color: "#757575"
            }
        }
    }
}
