import QtQuick
import QtQuick.Controls

// The seconds left as large digits in a disc. For the last seconds the disc
// turns red and beats once a second; once the answer is in it stands still.
Rectangle {
    id: root

    property int secondsLeft: 10
    property bool running: true
    readonly property bool warning: root.running && root.secondsLeft <= 3

    implicitWidth: 88
    implicitHeight: 88
    width: implicitWidth
    height: implicitHeight
    radius: width / 2
    color: root.warning ? "#D32F2F" : "white"
    border.width: 4
    border.color: root.warning ? "white" : "indigo"
    opacity: root.running ? 1 : 0.6

    onSecondsLeftChanged: {
        if (root.warning)
            beat.restart()
    }

    Label {
        objectName: "secondsLeftText"
        anchors.centerIn: parent
        text: String(root.secondsLeft)
        color: root.warning ? "white" : "indigo"
        font.pointSize: global.fontXLarge * 1.6
        font.weight: Font.Bold
    }

    SequentialAnimation {
        id: beat

        NumberAnimation { target: root; property: "scale"; to: 1.2; duration: 120; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 380; easing.type: Easing.InOutQuad }
    }
}
