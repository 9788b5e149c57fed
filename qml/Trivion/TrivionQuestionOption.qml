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
    // After the judgement of a four-option question the states are drawn to
    // read across a room: the right option white with a large tick, the wrong
    // choice dark and crossed out. The speed variant's judgement buttons keep
    // their fixed looks.
    property bool revealed: false
    readonly property bool shownRight: root.revealed && root.state === "CorrectAnswer"
    readonly property bool shownWrong: root.revealed && root.state === "WrongAnswer"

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
            color: root.shownRight ? "white" : root.shownWrong ? "#37474F" : root.answerColor
            border.width: root.shownRight ? 4 : 0
            border.color: "#12D18E"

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
                    color: root.shownRight ? "#0B3D2E" : "white"
                    font.pointSize: global.fontMedium
                    font.weight: root.shownRight ? Font.DemiBold : Font.Normal
                    font.strikeout: root.shownWrong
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
                    visible: !root.shownRight && !root.shownWrong
                }

                // The judgement, large: a green tick or a red cross in a disc.
                Icon {
                    objectName: "optionVerdict"
                    Layout.preferredWidth: root.height * 0.8
                    Layout.preferredHeight: root.height * 0.8
                    Layout.rightMargin: 12
                    visible: root.shownRight || root.shownWrong
                    realScale: 1
                    materialIcon: root.shownRight ? "mdi-check-circle" : "mdi-close-circle"
                    materialIconColor: root.shownRight ? "#12A06E" : "#FF5252"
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
