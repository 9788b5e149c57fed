import QtQuick

// The rounded white panel the screens stand on, inset from the window's edges
// but not from the header. Children fill the same inset area.
Item {
    id: root

    property alias panelColor: panel.color
    property alias panelOpacity: panel.opacity
    default property alias content: contentArea.data

    anchors.fill: parent

    Rectangle {
        id: panel

        anchors.fill: contentArea
        radius: 24
        color: "white"

        Behavior on color {
            ColorAnimation { duration: 250 }
        }
    }

    Item {
        id: contentArea

        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.bottomMargin: 24
    }
}
