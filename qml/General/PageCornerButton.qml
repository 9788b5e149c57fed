import QtQuick
import QtQuick.Controls

// A small white button in the top-left corner of a screen, where the question
// screen also shows its way back.
Rectangle {
    id: root

    property alias text: label.text

    signal clicked

    x: 36
    y: 12
    width: 160
    height: 48
    radius: 12
    color: "white"
    border.color: "#33000000"

    Label {
        id: label

        anchors.fill: parent
        anchors.margins: 4
        color: "black"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
