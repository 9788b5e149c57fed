import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import "qrc:/qml/General/"

// The baseline the start-up targets are set against: the bare window with
// one Persian label, so that a text face is loaded, shaped and drawn.
ApplicationWindow {
    width: 1280
    height: 800
    visible: true
    font.family: "IRANSansXFaNum"

    Label {
        anchors.centerIn: parent
        text: "تریویون"
        textFormat: Text.PlainText
    }
}
