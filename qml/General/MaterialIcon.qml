import QtQuick
import QtQuick.Controls
import "qrc:/resources/JSFiles/IconLookup.js" as IconLookup
import "GlyphFit.js" as GlyphFit

// One glyph of the icon font, at the largest size that fits its box.
Label {
    id: root

    property string materialIcon: ""
    property alias colorAnimation: colorBehavior.enabled

    color: "grey"
    text: IconLookup.glyph(root.materialIcon)
    textFormat: Text.PlainText
    font.family: "Material Design Icons"
    font.pixelSize: GlyphFit.fittedPixelSize(root.width, root.height)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    opacity: root.enabled ? 1 : 0.25

    Behavior on color {
        id: colorBehavior

        ColorAnimation { duration: 200 }
    }

    Behavior on scale {
        NumberAnimation { duration: 200 }
    }
}
