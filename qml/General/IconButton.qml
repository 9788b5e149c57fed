import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A tool button built around an Icon, with a short press animation, an
// optional caption and an optional tooltip.
ToolButton {
    id: root

    property string materialIcon: ""
    property string imageIcon: ""
    property alias iconRealScale: icon.realScale
    property alias materialIconColor: icon.materialIconColor
    property alias backgroundColor: frame.color
    property bool toolTipEnabled: false
    property string toolTipText: ""
    property alias title: caption.text
    readonly property bool toolTipShown: root.hovered && root.toolTipEnabled && root.toolTipText !== ""

    width: 48
    height: 48
    implicitWidth: 48
    implicitHeight: 48
    // A click leaves the keyboard with the host's keys: a focused button
    // would take the next Space or Enter as another click.
    focusPolicy: Qt.NoFocus

    onClicked: {
        if (!pressAnimation.running)
            pressAnimation.start()
    }

    Rectangle {
        id: frame

        anchors.fill: parent
        color: "transparent"
        border.color: root.highlighted ? "#2B3F46" : "transparent"
        radius: height / 4
        scale: icon.realScale + 0.2
    }

    RowLayout {
        anchors.fill: parent

        Icon {
            id: icon

            Layout.fillHeight: true
            Layout.preferredWidth: height
            realScale: 0.4
            materialIcon: root.materialIcon
            imageIcon: root.imageIcon
        }

        Label {
            id: caption

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: text !== ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            topPadding: 5
        }
    }

    // The application's one shared tooltip, read by address the first time it
    // is wanted: a tooltip of its own per button would be a popup built with
    // every button, and even the shared one's type takes a while to read.
    Loader {
        anchors.fill: parent
        active: root.toolTipShown || status === Loader.Ready
        source: "qrc:/qml/General/IconButtonToolTip.qml"
        onLoaded: {
            item.text = Qt.binding(() => root.toolTipText)
            item.shown = Qt.binding(() => root.toolTipShown)
        }
    }

    SequentialAnimation {
        id: pressAnimation

        NumberAnimation { target: icon; property: "scale"; from: 1; to: 0.9; duration: 100 }
        NumberAnimation { target: icon; property: "scale"; from: 0.9; to: 1; duration: 100 }
    }
}
