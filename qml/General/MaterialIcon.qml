import QtQuick
import QtQuick.Controls
import "qrc:/resources/JSFiles/IconLookup.js" as IconLookup

// One glyph of the icon font, at the largest size that fits its box.
Label {
    id: root

    property string materialIcon: ""
    property alias colorAnimation: colorBehavior.enabled

    // The font's line is 453/512 em above the baseline and 66/512 em below,
    // each rounded to 1/64 pixel, and every glyph is 1 em wide. This is the
    // size that letting the text fit itself between 360 and 1 points would
    // settle on, found without laying the glyph out at a dozen trial sizes.
    function fittedPixelSize(boxWidth, boxHeight) {
        const lineHeight = (size) => (Math.round(size * 453 / 8) + Math.round(size * 66 / 8)) / 64
        // 480 pixels is 360 points on a 96 dpi screen, where fitting started.
        let size = Math.min(480, Math.floor(Math.min(boxWidth, boxHeight)))
        while (size > 1 && lineHeight(size) > boxHeight)
            --size
        return Math.max(1, size)
    }

    color: "grey"
    text: IconLookup.glyph(root.materialIcon)
    textFormat: Text.PlainText
    font.family: "Material Design Icons"
    font.pixelSize: fittedPixelSize(root.width, root.height)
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
