import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trivion.Pictures
import "qrc:/qml/General/"

// The window's header row: home button, full-screen button, undo button, the
// playing group's score bar and the logo. The home and undo buttons and the
// score bar are built the first time they are needed: a window that opens on
// the home page shows none of them.
// The buttons are the light kind the list rows use: the full-screen button is
// the home screen's only button of that look, and a Quick Controls one would
// load its type and style for itself alone before the first complete frame.
// They keep the arrow pointer a tool button shows.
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

        sourceComponent: RowIconButton {
            objectName: "homeButton"
            cursorShape: Qt.ArrowCursor
            materialIcon: "mdi-home"
            materialIconColor: "white"
            enabled: root.homeEnabled
            opacity: enabled ? 1 : 0
            onClicked: root.homeClicked()
        }
    }

    // Sits in the gap before the score bar, which keeps its place.
    RowIconButton {
        objectName: "fullScreenButton"
        Layout.margins: 6
        glyphScale: 0.6
        cursorShape: Qt.ArrowCursor
        materialIcon: global.visibility === Window.FullScreen ? "mdi-fullscreen-exit" : "mdi-fullscreen"
        materialIconColor: "white"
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

        sourceComponent: RowIconButton {
            objectName: "undoButton"
            cursorShape: Qt.ArrowCursor
            materialIcon: "mdi-undo"
            materialIconColor: "white"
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
