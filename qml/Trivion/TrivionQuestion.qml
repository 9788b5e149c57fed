import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/"
import "qrc:/qml/General/Records.js" as Records

// The family in turn answers one question against a ten-second clock: by one
// of four options, or, in the speed variant, by the host's right or wrong
// judgement. The answer is judged once; then the only way on is the back
// button, which passes the turn.
Item {
    id: root

    property string category: ""
    property string question: ""
    property string optionA: ""
    property string optionB: ""
    property string optionC: ""
    property string optionD: ""
    property string rightAnswer: ""
    property int score: 0
    property string questionId: ""
    property int maxSecToAnswer: 10
    property int elapsedSec: 0
    // "", then "RightAnswer" or "WrongAnswer".
    property string userAnswerState: ""
    // The letter the family clicked; empty for a time-out or a judgement button.
    property string givenAnswer: ""
    property bool leaving: false
    readonly property bool answered: userAnswerState !== ""
    // Counts down with the progress bar, which trails the clock by a second:
    // it reaches 0 on the eleventh tick, with the time-out.
    readonly property int secondsLeft: Math.max(0, Math.min(maxSecToAnswer, maxSecToAnswer + 1 - elapsedSec))
    readonly property string rightOptionText: ({ "a": optionA, "b": optionB, "c": optionC,
                                                 "d": optionD })[rightAnswer.toLowerCase()] ?? ""
    readonly property alias clock: clock

    // A hand-edited bank may lack keys: show nothing rather than "undefined".
    function load() {
        const record = Bridge.selectedQuestion
        root.category = Bridge.categoryTitle(Records.text(record, "دسته بندی"))
        root.question = Records.text(record, "سوال")
        root.optionA = Records.text(record, "A")
        root.optionB = Records.text(record, "B")
        root.optionC = Records.text(record, "C")
        root.optionD = Records.text(record, "D")
        root.rightAnswer = Records.text(record, "گزینه صحیح")
        root.score = Records.points(record)
        root.questionId = Records.text(record, "_id")
    }

    // The time-out falls on the eleventh tick, when the progress bar, which
    // trails the clock by a second, has just reached its end.
    function tick() {
        if (root.answered)
            return
        root.elapsedSec += 1
        if (root.elapsedSec >= root.maxSecToAnswer + 1) {
            console.debug("Reached end of time to answer")
            root.processAnswer("")
        } else if (root.secondsLeft <= 3) {
            global.playTick()
        }
    }

    // Letters compare without regard to case. An empty answer (the time-out)
    // is never right, even for a question whose right letter is missing.
    function processAnswer(answer) {
        const right = answer !== "" && answer.toLowerCase() === root.rightAnswer.toLowerCase()
        root.judge(answer, right)
    }

    function judge(answer, right) {
        if (root.answered)
            return
        clock.stop()
        root.givenAnswer = answer
        if (right) {
            global.playWin()
            root.userAnswerState = "RightAnswer"
        } else {
            global.playLose()
            root.userAnswerState = "WrongAnswer"
        }
        // Points, the question leaving the bank and the answer record are one
        // step for the host's undo.
        Bridge.judgeQuestion(root.questionId, right, answer, root.score)
        if (right)
            Bridge.updateGroupList()
    }

    // The page stays on screen while it fades out: a second click must not
    // pass the turn twice.
    function goBack() {
        if (root.leaving)
            return
        root.leaving = true
        global.playClick()
        Bridge.passTurn()
        global.currentPage = "SelectCategory"
    }

    // An open question is set aside unanswered: it stays in the bank, no
    // score changes and the same family chooses again.
    function skip() {
        if (root.answered || root.leaving)
            return
        root.leaving = true
        clock.stop()
        global.playClick()
        global.toast("سؤال کنار گذاشته شد؛ نوبت با همین خانواده می‌ماند", "info")
        global.currentPage = "SelectCategory"
    }

    Component.onCompleted: {
        load()
        global.switchUserLock = true
    }
    Component.onDestruction: global.switchUserLock = false

    Timer {
        id: clock

        objectName: "questionClock"
        interval: 1000
        repeat: true
        running: true
        onTriggered: root.tick()
    }

    PagePanel {
        id: panel

        panelOpacity: 0.75
        panelColor: root.userAnswerState === "RightAnswer" ? "#008000"
                  : root.userAnswerState === "WrongAnswer" ? "#FF4433" : "white"

        Item {
            id: area

            anchors.fill: parent

            TurnBadge {
                objectName: "turnBadge"
                anchors.top: parent.top
                anchors.topMargin: 12
                anchors.right: parent.right
                anchors.rightMargin: 24
                maximumWidth: Math.max(0, (parent.width - content.width) / 2 - 48)
            }

            ColumnLayout {
                id: content

                // The banner gives way when the window is too low for everything.
                readonly property real others: heading.implicitHeight + heading.Layout.topMargin
                                               + questionText.implicitHeight + answers.implicitHeight
                                               + progress.implicitHeight + 4 * spacing

                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(400, parent.width)
                spacing: 12

                Label {
                    id: heading

                    objectName: "categoryHeading"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    text: root.category
                    textFormat: Text.PlainText
                    color: root.answered ? "white" : "black"
                    font.pointSize: global.fontLarge
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }

                Image {
                    id: banner

                    Layout.preferredWidth: content.width
                    Layout.preferredHeight: Math.max(0, Math.min(content.width * 0.55, area.height - content.others))
                    source: global.brURL + "/resources/images/QuestionBanner.png"
                    sourceSize.width: Math.max(800, Math.ceil(content.width * global.uiScale))
                    asynchronous: true
                    fillMode: Image.PreserveAspectFit

                    // The speed variant shows no options: the answer takes the banner's place.
                    TrivionQuestionReveal {
                        objectName: "answerReveal"
                        anchors.fill: parent
                        visible: global.speedMode && root.answered && root.rightOptionText !== ""
                        answer: root.rightOptionText
                    }
                }

                Label {
                    id: questionText

                    objectName: "questionText"
                    Layout.fillWidth: true
                    text: root.question
                    textFormat: Text.PlainText
                    color: root.answered ? "white" : "black"
                    font.pointSize: global.fontMedium
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                }

                TrivionQuestionAnswers {
                    id: answers

                    Layout.fillWidth: true
                    speedMode: global.speedMode
                    options: ({ "A": root.optionA, "B": root.optionB, "C": root.optionC, "D": root.optionD })
                    rightAnswer: root.rightAnswer
                    givenAnswer: root.givenAnswer
                    answered: root.answered
                    onOptionChosen: (letter) => root.processAnswer(letter)
                    onJudged: (right) => root.judge(right ? root.rightAnswer : "", right)
                }

                ProgressBar {
                    id: progress

                    // Beside the bar, out in the panel's free side, standing on the
                    // bar's line so that it stays inside the panel.
                    TrivionQuestionClock {
                        objectName: "questionClockFace"
                        x: parent.width + 32
                        y: parent.height - height
                        secondsLeft: root.secondsLeft
                        running: !root.answered
                    }

                    objectName: "timeProgress"
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    value: Math.min(root.elapsedSec / root.maxSecToAnswer, 1)

                    Behavior on value {
                        NumberAnimation { duration: 1000; easing.type: Easing.Linear }
                    }
                }
            }
        }
    }

    // Once the answer is judged nothing on the page but the back button reacts.
    MouseArea {
        objectName: "answerLock"
        anchors.fill: parent
        visible: root.answered
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    PageCornerButton {
        objectName: "skipButton"
        visible: !root.answered
        text: "رد کردن سؤال"
        onClicked: root.skip()
    }

    PageCornerButton {
        objectName: "backButton"
        visible: root.answered
        border.width: 0
        text: "بازگشت به دسته\u200Cبندی"
        onClicked: root.goBack()
    }
}
