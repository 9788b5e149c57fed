import QtQuick
import QtQuick.Layouts

// The ways to answer a question: its four options, or in the speed variant
// the host's two judgement buttons. Once the answer is judged, the options
// show which one was right and which one the family chose.
ColumnLayout {
    id: root

    property bool speedMode: false
    // The options' texts by letter, "A" to "D".
    property var options: ({})
    property string rightAnswer: ""
    // The letter the family chose; empty for a time-out or a judgement button.
    property string givenAnswer: ""
    property bool answered: false

    signal optionChosen(string letter)
    signal judged(bool right)

    function optionState(letter) {
        if (!root.answered)
            return ""
        if (letter.toLowerCase() === root.rightAnswer.toLowerCase())
            return "CorrectAnswer"
        if (letter === root.givenAnswer)
            return "WrongAnswer"
        return "NotAnswered"
    }

    spacing: 12

    Repeater {
        model: root.speedMode ? [] : [
            { "letter": "A", "color": "#3779FF" },
            { "letter": "B", "color": "#12D18E" },
            { "letter": "C", "color": "#FF981F" },
            { "letter": "D", "color": "#F75555" }
        ]

        delegate: TrivionQuestionOption {
            required property var modelData

            objectName: "option" + modelData.letter
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            title: root.options[modelData.letter] ?? ""
            answerColor: modelData.color
            revealed: root.answered
            state: root.optionState(modelData.letter)
            onClicked: root.optionChosen(modelData.letter)
        }
    }

    TrivionQuestionOption {
        objectName: "judgeRight"
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        visible: root.speedMode
        title: "پاسخ صحیح"
        answerColor: "#12D18E"
        state: "CorrectAnswer"
        onClicked: root.judged(true)
    }

    TrivionQuestionOption {
        objectName: "judgeWrong"
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        visible: root.speedMode
        title: "پاسخ غلط"
        answerColor: "#F75555"
        state: "WrongAnswer"
        onClicked: root.judged(false)
    }
}
