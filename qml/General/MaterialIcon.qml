import QtQuick
import QtQuick.Controls
import "qrc:/resources/JSFiles/Icon.js" as MaterialIcons

// One glyph of the icon font, scaled to the largest size that fits its box.
Label {
    id: root

    property string materialIcon: ""
    property alias colorAnimation: colorBehavior.enabled

    color: "grey"
    text: root.materialIcon !== "" ? (MaterialIcons.icons[root.materialIcon] ?? "") : ""
    textFormat: Text.PlainText
    font.family: "Material Design Icons"
    font.pointSize: 360
    fontSizeMode: Text.Fit
    minimumPointSize: 1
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
