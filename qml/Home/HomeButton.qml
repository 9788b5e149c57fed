import QtQuick
import QtQuick.Controls

// The large indigo button of the home page. A click shrinks it and only then
// emits clicked(), so quick double clicks run the action once.
Rectangle {
    id: root

    property string title: "Title"
    // Marked as the keyboard's choice.
    property bool highlighted: false

    signal clicked

    color: "indigo"
    radius: 24
    border.width: root.highlighted ? 4 : 0
    border.color: "#FFC107"

    Label {
        anchors.centerIn: parent
        text: root.title
        textFormat: Text.PlainText
        color: "white"
        font.pointSize: global.fontMedium
        font.family: "IRANSansXFaNum DemiBold"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            global.playClick()
            pressAnimation.restart()
        }
    }

    SequentialAnimation {
        id: pressAnimation

        NumberAnimation { target: root; property: "scale"; to: 0.9; duration: 250 }
        ScriptAction { script: root.clicked() }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 250 }
    }
}
