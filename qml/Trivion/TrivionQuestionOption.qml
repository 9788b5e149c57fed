import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/"

// An answer button: a coloured face over a darker lip that rises under the
// pointer. Its state shows the judgement: "" before it, then "CorrectAnswer",
// "WrongAnswer" or "NotAnswered" (faded).
Item {
    id: root

    property string title: "عنوان"
    property color answerColor: "#3779FF"
    property bool hovered: false

    signal clicked

    implicitHeight: 64

    states: [
        State {
            name: "NotAnswered"
            PropertyChanges { target: base; opacity: 0.35 }
        },
        State {
            name: "CorrectAnswer"
            PropertyChanges { target: mark; materialIcon: "mdi-checkbox-marked" }
        },
        State {
            name: "WrongAnswer"
            PropertyChanges { target: mark; materialIcon: "mdi-close-box" }
        }
    ]

    Rectangle {
        id: base

        objectName: "optionBase"
        anchors.fill: parent
        radius: 12
        color: Qt.darker(root.answerColor, 1.4)

        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }

        Rectangle {
            id: face

            width: parent.width
            height: parent.height
            y: root.hovered ? -10 : -5
            radius: 12
            color: root.answerColor

            Behavior on y {
                NumberAnimation { duration: 250 }
            }

            RowLayout {
                anchors.fill: parent
                spacing: 0

                Label {
                    objectName: "optionTitle"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    text: root.title
                    textFormat: Text.PlainText
                    color: "white"
                    font.pointSize: global.fontMedium
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                }

                Icon {
                    id: mark

                    objectName: "optionMark"
                    Layout.preferredWidth: root.height / 3
                    Layout.preferredHeight: root.height / 3
                    Layout.rightMargin: 24
                    realScale: 1
                    materialIcon: "mdi-checkbox-blank-outline"
                    materialIconColor: "white"
                }
            }
        }
    }

    MouseArea {
        // The face stands above the button's box; it takes clicks there too.
        anchors.fill: parent
        anchors.topMargin: -5
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.hovered = true
        onExited: root.hovered = false
        onClicked: {
            global.playClick()
            root.clicked()
        }
    }
}
