import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import "qrc:/qml/General/"

// The one window: background, header with the playing group's score bar, and
// a page area that fades from one screen to the next. Screens reach the shared
// services below through the id global.
ApplicationWindow {
    id: global

    // The application directory as a file URL, encoded by Qt: folder names
    // may hold spaces, "#", "%" or Persian letters.
    property string brURL: Bridge.fileUrl(AppDir)
    property real fontNormal: Qt.application.font.pointSize
    property real fontSmall: fontNormal - 2
    property real fontMedium: fontNormal + 2
    property real fontLarge: fontNormal + 5
    property real fontXLarge: fontNormal + 8
    property string currentPage: "Home"
    property bool switchUserLock: false
    property bool speedMode: false
    // Every screen is laid out for a 1280 x 800 canvas and drawn at this one
    // scale; the canvas takes whatever the window has over that aspect ratio.
    readonly property real uiScale: Math.min(width / 1280, height / 800)
    // The layer popups, dialogs and toasts are drawn in.
    readonly property var popupLayer: Overlay.overlay
    // What leaving full screen returns to.
    property int windowedVisibility: Window.Windowed
    // The first frame shows the window with its background alone; the header
    // and the home page are made right after it is synchronised (buildHome()).
    property bool homeBuilt: false

    readonly property var pages: ({
        "Home": "qrc:/qml/Home/Home.qml",
        "Settings": "qrc:/qml/Settings/Settings.qml",
        "SelectGroup": "qrc:/qml/Trivion/TrivionSelectGroup.qml",
        "SelectCategory": "qrc:/qml/Trivion/TrivionSelectCategory.qml",
        "Question": "qrc:/qml/Trivion/TrivionQuestion.qml",
        "Leaderboard": "qrc:/qml/Leaderboard/Leaderboard.qml",
        "PantomimeSelectGroup": "qrc:/qml/Pantomime/PantomimeSelectGroup.qml",
        "Pantomime": "qrc:/qml/Pantomime/Pantomime.qml"
    })

    // Every sound the game makes, as it is played.
    signal soundPlayed(string sound)

    // A repeatable message is shown again even while the same text is on
    // screen: each of several equal awards is announced.
    function toast(message, type, repeatable) {
        if (!messageCenter.item)
            messageCenter.setSource("qrc:/qml/General/MessageCenter.qml", { "objectName": "messageCenter" })
        messageCenter.item.createMessage(message, type, true, repeatable === true)
    }

    // Black or white, whichever reads better on the given "#rgb" or "#rrggbb" colour.
    function getTextColor(bgHexColor) {
        let hex = String(bgHexColor).replace("#", "")
        if (hex.length === 3)
            hex = hex[0] + hex[0] + hex[1] + hex[1] + hex[2] + hex[2]
        const parsed = parseInt(hex, 16)
        const rgb = isNaN(parsed) ? 0 : parsed
        const red = (rgb >> 16) & 0xff
        const green = (rgb >> 8) & 0xff
        const blue = rgb & 0xff
        const luminance = (0.299 * red + 0.587 * green + 0.114 * blue) / 255
        return luminance > 0.5 ? "#000000" : "#ffffff"
    }

    function toggleFullScreen() {
        global.visibility = global.visibility === Window.FullScreen ? global.windowedVisibility
                                                                     : Window.FullScreen
    }

    // Minimising or closing is no choice between full screen and a window.
    function rememberFullScreen() {
        if (global.visibility === Window.Windowed || global.visibility === Window.Maximized)
            global.windowedVisibility = global.visibility
        if (global.visibility === Window.FullScreen || global.visibility === global.windowedVisibility)
            Bridge.saveFullScreen(global.visibility === Window.FullScreen)
    }

    function buildHome() {
        global.homeBuilt = true
    }

    // By address, so that the multimedia module is not even imported before.
    function loadSounds() {
        sounds.setSource("qrc:/qml/MainSounds.qml", { "folder": global.brURL + "/resources/audio" })
    }

    function playMusic() {
        sounds.item?.playMusic()
        global.soundPlayed("music")
    }

    function playClick() {
        sounds.item?.click.play()
        global.soundPlayed("click")
    }

    function playWin() {
        sounds.item?.win.play()
        global.soundPlayed("win")
    }

    function playLose() {
        sounds.item?.lose.play()
        global.soundPlayed("lose")
    }

    function playTick() {
        sounds.item?.tick.play()
        global.soundPlayed("tick")
    }

    width: 1280
    height: 800
    minimumWidth: 960
    minimumHeight: 600
    visible: true
    visibility: Bridge.savedFullScreen() ? Window.FullScreen : Window.Windowed
    title: qsTr("تریویون")
    font.family: "IRANSansXFaNum"
    // Tabs, sliders, spin boxes and the question clock share the buttons' indigo.
    Material.accent: Material.Indigo

    // Focus that falls to nothing (a closed dialog, a control that went with
    // its screen) goes back to the host's key handling.
    function focusLost() {
        const item = global.activeFocusItem
        return item === null || item === global.contentItem || item.parent === null
    }

    function restoreFocus() {
        if (global.visible && global.focusLost())
            canvas.forceActiveFocus()
    }

    onActiveFocusItemChanged: {
        if (global.focusLost())
            Qt.callLater(global.restoreFocus)
    }

    // A data file that could not be read at start-up is announced once, in an
    // overlay already fitted to the window.
    Component.onCompleted: {
        overlayFit.fit()
        for (const problem of Bridge.storage.startupProblems)
            global.toast(problem, "warning")
    }

    onCurrentPageChanged: {
        fadeIn.stop()
        switchPage.restart()
    }
    onVisibilityChanged: global.rememberFullScreen()

    MainOverlayFit {
        id: overlayFit

        overlay: global.popupLayer
        window: global
    }

    Shortcut {
        sequence: "F11"
        context: Qt.ApplicationShortcut
        onActivated: global.toggleFullScreen()
    }

    MainBackdrop {
        objectName: "background"
        anchors.fill: parent
        pixelWidth: global.width * Screen.devicePixelRatio
        pixelHeight: global.height * Screen.devicePixelRatio
    }

    ColumnLayout {
        id: canvas

        objectName: "canvas"
        width: global.width / global.uiScale
        height: global.height / global.uiScale
        scale: global.uiScale
        transformOrigin: Item.TopLeft
        // Keys that no control on the screen took go to the host's key handling.
        focus: true
        Keys.onPressed: (event) => hostKeys.handle(event)

        // Made with the home page, after the first frame (buildHome()).
        Loader {
            id: header

            readonly property bool homeEnabled: header.item ? header.item.homeEnabled : false

            Layout.fillWidth: true
            active: global.homeBuilt

            sourceComponent: MainHeader {
                canUndo: hostKeys.canUndo
                onHomeClicked: {
                    global.currentPage = "Home"
                    Bridge.selectedGroup = ""
                    Bridge.selectedUser = ""
                    global.playClick()
                }
                onUndoClicked: hostKeys.undo()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                id: mainLoader

                objectName: "pageLoader"
                anchors.fill: parent
                active: global.homeBuilt
                source: "qrc:/qml/Home/Home.qml"
                onStatusChanged: {
                    if (status === Loader.Ready) {
                        fadeIn.restart()
                        canvas.forceActiveFocus()
                    }
                }
            }
        }
    }

    HostKeys {
        id: hostKeys

        objectName: "hostKeys"
        page: mainLoader.item
        pageKey: global.currentPage
        switching: switchPage.running
        homeEnabled: header.homeEnabled
        onHomeRequested: header.item.clickHome()
    }

    // Built with the first toast.
    Loader {
        id: messageCenter

        onLoaded: item.topInset = Qt.binding(() => header.y + header.height + 12)
    }

    // Saves that failed and files that could not be read are told on screen,
    // not only in the log.
    Connections {
        target: Bridge.storage

        function onSaveFailed(fileName, message) {
            global.toast(message, "error")
        }

        function onOutsideEditTakenIn(fileName, message) {
            global.toast(message, "info")
        }
    }

    SequentialAnimation {
        id: switchPage

        PropertyAnimation { target: mainLoader; property: "opacity"; to: 0 }
        ScriptAction {
            script: {
                // The old screen goes first, so its clean-up runs before the new one starts.
                mainLoader.source = ""
                mainLoader.source = global.pages[global.currentPage] ?? ""
            }
        }
    }

    PropertyAnimation {
        id: fadeIn

        target: mainLoader
        property: "opacity"
        to: 1
    }

    // The first frame shows the window with its background (read before
    // it). The header and the home page are made together as soon as that
    // frame is synchronised, while it is drawn where a render thread draws
    // it, and appear in the next frame, the logo and all the buttons at once.
    // Music and sound effects are set up after that complete frame: the
    // multimedia back end is slow to start and the window should not wait for it.
    Connections {
        id: startUp

        property bool homeSynchronized: false

        target: global
        enabled: sounds.status === Loader.Null

        function onAfterSynchronizing() {
            if (global.homeBuilt)
                startUp.homeSynchronized = true
            else
                Qt.callLater(global.buildHome)
        }

        function onFrameSwapped() {
            if (startUp.homeSynchronized)
                Qt.callLater(global.loadSounds)
        }
    }

    Loader {
        id: sounds

        objectName: "sounds"
        onLoaded: global.playMusic()
    }
}
