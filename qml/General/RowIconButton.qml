import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// An icon button for the rows of long lists. It looks like an IconButton
// without a caption (the glyph at 0.4 of its 48-pixel square) and answers
// the mouse alike, but is made of a few plain items: a page of rows builds
// dozens of these, and a Quick Controls button each cost more than the rest
// of its row. Like IconButton it takes no keyboard focus; the host's keys
// reach the lists through the page's key map.
Item {
    id: root

    property string materialIcon: ""
    property alias materialIconColor: glyph.color
    property string toolTipText: ""
    readonly property alias hovered: mouse.containsMouse
    readonly property alias pressed: mouse.pressed

    signal clicked

    width: 48
    height: 48
    implicitWidth: 48
    implicitHeight: 48
    // The application's one shared tooltip, as IconButton uses it.
    ToolTip.visible: root.hovered && root.toolTipText !== ""
    ToolTip.text: root.toolTipText
    ToolTip.delay: 600

    // The shade a Material tool button shows under the pointer and while pressed.
    Rectangle {
        anchors.centerIn: parent
        width: 24
        height: 24
        radius: 12
        visible: root.enabled && (mouse.containsMouse || mouse.pressed)
        color: root.Material.rippleColor
    }

    MaterialIcon {
        id: glyph

        anchors.centerIn: parent
        width: root.width * 0.4
        height: root.height * 0.4
        materialIcon: root.materialIcon
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (!pressAnimation.running)
                pressAnimation.start()
            root.clicked()
        }
    }

    SequentialAnimation {
        id: pressAnimation

        NumberAnimation { target: glyph; property: "scale"; from: 1; to: 0.9; duration: 100 }
        NumberAnimation { target: glyph; property: "scale"; from: 0.9; to: 1; duration: 100 }
    }
}
