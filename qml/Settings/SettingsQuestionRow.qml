import QtQuick
import "qrc:/qml/General/"

// One question of the bank: its text and category on the right, the right
// option and the points on the left, and a trash button. A click anywhere
// else asks for it to be edited.
//
// A page shows about eight rows at once and builds them all before its first
// frame, so the row places its parts itself instead of through layouts, where
// a row layout would put them: the button, the points and the right option
// at fixed places from the left, the question and its category filling the
// rest up to a 12-pixel margin, each centred vertically on a whole pixel.
Rectangle {
    id: root

    required property string questionId
    required property string category
    required property string question
    // The right option with a check mark, or the answer as stored.
    required property string answerText
    required property string points

    // Where the question's column starts.
    readonly property real textX: Math.round(answer.x + answer.width + 8)

    signal editRequested
    signal removeRequested(string questionId, string question)

    function centredY(contentHeight) {
        return Math.round((root.height - contentHeight) / 2)
    }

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

    RowIconButton {
        objectName: "questionDelete_" + root.questionId
        y: root.centredY(height)
        materialIcon: "mdi-trash-can"
        materialIconColor: "red"
        onClicked: {
            global.playClick()
            root.removeRequested(root.questionId, root.question)
        }
    }

    // Centred in its 56 pixels by its place rather than by alignment: a
    // text aligned within a width it was laid out without draws its glyphs
    // at a slightly different fraction of a pixel.
    RowText {
        x: 56 + (56 - implicitWidth) / 2
        y: root.centredY(height)
        text: root.points
        font.pointSize: global.fontMedium
        color: "#3949ab"
    }

    RowText {
        id: answer

        objectName: "questionAnswer_" + root.questionId
        x: 120
        y: root.centredY(height)
        width: (root.width - 12) * 0.25
        text: root.answerText
        font.pointSize: global.fontNormal
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        color: "#2e7d32"
    }

    RowText {
        id: questionText

        objectName: "questionText_" + root.questionId
        x: root.textX
        y: root.centredY(height + categoryText.height)
        width: root.width - 12 - root.textX
        text: root.question
        font.pointSize: global.fontMedium
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        maximumLineCount: 1
    }

    RowText {
        id: categoryText

        x: root.textX
        y: questionText.y + questionText.height
        width: root.width - 12 - root.textX
        text: root.category
        font.pointSize: global.fontSmall
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        color: "#757575"
    }
}
