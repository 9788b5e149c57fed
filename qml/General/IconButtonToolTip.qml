import QtQuick
import QtQuick.Controls

// An icon button's tooltip, shown through the application's one shared
// tooltip. The button loads it the first time the pointer rests on it.
Item {
    id: root

    property bool shown: false
    property string text: ""

    anchors.fill: parent
    ToolTip.visible: root.shown
    ToolTip.text: root.text
    ToolTip.delay: 600
}
