import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import "qrc:/qml/General/"

// The baseline: an empty window with the game's imports, style and fonts.
ApplicationWindow {
    width: 1280
    height: 800
    visible: true
    font.family: "IRANSansXFaNum"
}
