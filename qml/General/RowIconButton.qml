import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import "qrc:/resources/JSFiles/IconLookup.js" as IconLookup
import "GlyphFit.js" as GlyphFit

// An icon button for the rows of long lists and for the window's header. It
// looks like an IconButton without a caption (the glyph in the middle of its
// 48-pixel square, at 0.4 of its size unless told otherwise) and answers the
// pointer alike, but is made of a few plain items: a page of rows builds
// dozens of these, a Quick Controls button each cost more than the rest of
// its row, and the first one on the home screen costs its type and style.
// Like IconButton it takes no keyboard focus; the host's keys reach the
// screens through their key maps.
Item {
    id: root

    property string materialIcon: ""
    property alias materialIconColor: glyph.color
    // The glyph's box as a part of the button, as IconButton's iconRealScale.
    property real glyphScale: 0.4
    property alias cursorShape: mouse.cursorShape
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

    // Also when the click comes from the host's keys.
    onClicked: {
        if (!pressAnimation.running)
            pressAnimation.start()
    }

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

    // The glyph as MaterialIcon draws it in its box.
    Text {
        id: glyph

        anchors.centerIn: parent
        width: root.width * root.glyphScale
        height: root.height * root.glyphScale
        color: "grey"
        text: IconLookup.glyph(root.materialIcon)
        textFormat: Text.PlainText
        font.family: "Material Design Icons"
        font.pixelSize: GlyphFit.fittedPixelSize(width, height)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: root.enabled ? 1 : 0.25
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    // Made the first time the pointer rests on the button.
    Loader {
        anchors.fill: parent
        active: root.toolTipText !== "" && (root.hovered || status === Loader.Ready)
        sourceComponent: Item {
            // The application's one shared tooltip, as IconButton uses it.
            ToolTip.visible: root.enabled && root.hovered && root.toolTipText !== ""
            ToolTip.text: root.toolTipText
            ToolTip.delay: 600
        }
    }

    // IconButton's press: the glyph gives way a little and comes back.
    SequentialAnimation {
        id: pressAnimation

        NumberAnimation { target: glyph; property: "scale"; from: 1; to: 0.9; duration: 100 }
        NumberAnimation { target: glyph; property: "scale"; from: 0.9; to: 1; duration: 100 }
    }
}
