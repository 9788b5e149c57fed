import QtQuick

// Popups, dialogs and toasts are drawn in the window's overlay, outside the
// canvas: it gets the canvas's scale and size. The overlay follows the
// window's size by itself, so it is put back whenever that changes.
QtObject {
    id: root

    property Item overlay: null
    // The window, whose uiScale the canvas is drawn at.
    property var window: null
    readonly property real uiScale: root.window ? root.window.uiScale : 1

    readonly property Connections follower: Connections {
        target: root.overlay

        function onWidthChanged() {
            root.fit()
        }

        function onHeightChanged() {
            root.fit()
        }
    }

    function fit() {
        const overlay = root.overlay
        if (!overlay || !root.window)
            return
        overlay.transformOrigin = Item.TopLeft
        overlay.scale = root.uiScale
        overlay.width = root.window.width / root.uiScale
        overlay.height = root.window.height / root.uiScale
    }

    onUiScaleChanged: root.fit()
}
