import QtQuick
import QtQuick.Controls.Material

// The dim layer behind a modal popup, for Overlay.modal. Qt 6.4 gives it the
// window's size, in the overlay that is drawn at the game's scale: below
// scale 1 it left a bright strip at the right and bottom. Scaled back to the
// overlay's size, it covers the window exactly (newer Qt sizes it to the
// overlay already, and the scale is 1).
Rectangle {
    id: root

    objectName: "dimLayer"
    transformOrigin: Item.TopLeft
    scale: root.parent && root.width > 0 ? root.parent.width / root.width : 1
    color: Material.backgroundDimColor

    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }
}
