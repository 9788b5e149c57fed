import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trivion.Pictures
import "qrc:/qml/General/"

// The window's header row: home button, full-screen button, undo button, the
// playing group's score bar and the logo. The home and undo buttons and the
// score bar are built the first time they are needed: a window that opens on
// the home page shows none of them.
RowLayout {
    id: root

    // Whether the home button can be used now.
    readonly property bool homeEnabled: global.currentPage !== "Home" && !global.switchUserLock
    property bool canUndo: false

    signal homeClicked
    signal undoClicked

    // The home button's click, from the host's keys.
    function clickHome() {
        if (homeButton.item)
            homeButton.item.clicked()
    }

    Loader {
        id: homeButton

        Layout.margins: 6
        Layout.preferredWidth: 48
        Layout.preferredHeight: 48
        active: root.homeEnabled || homeButton.status === Loader.Ready

        sourceComponent: IconButton {
            objectName: "homeButton"
            materialIcon: "mdi-home"
            materialIconColor: "white"
            enabled: root.homeEnabled
            opacity: enabled ? 1 : 0
            onClicked: root.homeClicked()
        }
    }

    // Sits in the gap before the score bar, which keeps its place.
    IconButton {
        objectName: "fullScreenButton"
        Layout.margins: 6
        iconRealScale: 0.6
        materialIcon: global.visibility === Window.FullScreen ? "mdi-fullscreen-exit" : "mdi-fullscreen"
        materialIconColor: "white"
        toolTipEnabled: true
        toolTipText: global.visibility === Window.FullScreen ? "خروج از تمام‌صفحه (F11)"
                                                            : "تمام‌صفحه (F11)"
        onClicked: {
            global.playClick()
            global.toggleFullScreen()
        }
    }

    Loader {
        id: undoButton

        visible: Bridge.undoJournal.count > 0
        active: undoButton.visible || undoButton.status === Loader.Ready

        sourceComponent: IconButton {
            objectName: "undoButton"
            materialIcon: "mdi-undo"
            materialIconColor: "white"
            toolTipEnabled: true
            toolTipText: "برگرداندن آخرین امتیاز، داوری یا نوبت (Ctrl+Z)"
            visible: undoButton.visible
            enabled: root.canUndo
            onClicked: root.undoClicked()
        }
    }

    // Built when a group first plays; its place is kept from the start.
    Loader {
        Layout.fillWidth: true
        // The undo button, while there is something to undo, takes what it needs of the gap.
        Layout.leftMargin: Math.max(0, 86 - 60 - root.spacing
                                    - (undoButton.visible ? undoButton.width + root.spacing : 0))
        Layout.preferredHeight: 86
        active: Bridge.selectedGroup !== "" || status === Loader.Ready
        // By address, so that not even its document is read before it is needed.
        source: "qrc:/qml/MainGroupViewer.qml"
        onLoaded: {
            item.objectName = "groupViewer"
            item.rebuild()
        }
    }

    // 80 high as the bundled logo, decoded at the size it is drawn, from the
    // smallest of its prepared sizes that is high enough.
    Image {
        objectName: "logo"
        Layout.margins: 12
        Layout.preferredHeight: 80
        Layout.preferredWidth: implicitHeight > 0 ? 80 * implicitWidth / implicitHeight : 0
        source: PictureSizes.sized(AppDir + "/resources/images/Logo.png", 0,
                                   Math.ceil(Math.ceil(80 * global.uiScale) * Screen.devicePixelRatio))
        sourceSize.height: Math.ceil(80 * global.uiScale)
        fillMode: Image.PreserveAspectFit
        // Small: read before the first frame, like the background.
        asynchronous: false
    }
}
