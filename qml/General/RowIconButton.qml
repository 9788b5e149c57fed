import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "qrc:/resources/JSFiles/IconLookup.js" as IconLookup

// An icon button for the rows of long lists. It looks like an IconButton
// without a caption (the glyph in the middle of its 48-pixel square at 0.4 of
// its size) and answers the mouse alike, but is made of a few plain items: a
// page of rows builds dozens of these, and a Quick Controls button each cost
// more than the rest of its row. Like IconButton it takes no keyboard focus;
// the host's keys reach the lists through the page's key map.
Item {
    id: root

    property string materialIcon: ""
    property alias materialIconColor: glyph.color
    // Shown under the pointer when set; the tooltip is made only then.
    property string toolTipText: ""
    readonly property alias hovered: mouse.containsMouse
    readonly property alias pressed: mouse.pressed

    signal clicked

    // Of one size only, which the glyph is fitted to.
    width: 48
    height: 48
    implicitWidth: 48
    implicitHeight: 48

    // The shade a Material tool button shows under the pointer and while
    // pressed; the theme is asked for its colour only when it is shown.
    Rectangle {
        anchors.centerIn: parent
        width: 24
        height: 24
        radius: 12
        visible: root.enabled && (mouse.containsMouse || mouse.pressed)
        color: visible ? root.Material.rippleColor : "transparent"
    }

    // The glyph as MaterialIcon draws it in a box of 0.4 of the button:
    // 18 pixels is the size it fits to a 19.2-pixel box.
    Text {
        id: glyph

        anchors.centerIn: parent
        width: 19.2
        height: 19.2
        color: "grey"
        text: IconLookup.glyph(root.materialIcon)
        textFormat: Text.PlainText
        font.family: "Material Design Icons"
        font.pixelSize: 18
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: root.enabled ? 1 : 0.25
        scale: mouse.pressed ? 0.9 : 1

        Behavior on scale {
            NumberAnimation { duration: 100 }
        }
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    Loader {
        anchors.fill: parent
        active: root.toolTipText !== ""
        sourceComponent: Item {
            // The application's one shared tooltip, as IconButton uses it.
            ToolTip.visible: root.hovered
            ToolTip.text: root.toolTipText
            ToolTip.delay: 600
        }
    }
}
