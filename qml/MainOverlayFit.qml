import QtQuick

// Popups, dialogs and toasts are drawn in the window's overlay (the target),
// outside the canvas: it gets the canvas's scale and size. The overlay follows
// the window's size by itself, so it is put back whenever that changes.
Connections {
    id: root

    // The window, whose uiScale the canvas is drawn at.
    property var window: null
    readonly property real uiScale: root.window ? root.window.uiScale : 1

    function fit() {
        const overlay = root.target
        if (!overlay || !root.window)
            return
        overlay.transformOrigin = Item.TopLeft
        overlay.scale = root.uiScale
        overlay.width = root.window.width / root.uiScale
        overlay.height = root.window.height / root.uiScale
    }

    function onWidthChanged() {
        root.fit()
    }

    function onHeightChanged() {
        root.fit()
    }

    onUiScaleChanged: root.fit()
}
