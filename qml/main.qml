import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtMultimedia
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

    function toast(message, type) {
        messageCenter.createMessage(message, type, true)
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

    function loadSounds() {
        sounds.active = true
    }

    function playMusic() {
        sounds.item?.music.play()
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

    width: 1280
    height: 800
    minimumWidth: 1000
    minimumHeight: 800
    visible: true
    title: qsTr("تریویون")
    font.family: "IRANSansXFaNum"
    // Tabs, sliders, spin boxes and the question clock share the buttons' indigo.
    Material.accent: Material.Indigo

    // A data file that could not be read at start-up is announced once.
    Component.onCompleted: {
        for (const problem of Bridge.storage.startupProblems)
            global.toast(problem, "warning")
    }
    onCurrentPageChanged: {
        fadeIn.stop()
        switchPage.restart()
    }

    Image {
        anchors.fill: parent
        source: global.brURL + "/resources/images/MainBackground"
        fillMode: Image.Stretch
        // Read before the first frame, so that the window never shows without
        // it: stored uncompressed, it decodes in a few milliseconds, less than
        // the extra frame that loading it on the side would cost.
        asynchronous: false
    }

    ColumnLayout {
        anchors.fill: parent

        RowLayout {
            Layout.fillWidth: true

            IconButton {
                id: homeButton

                objectName: "homeButton"
                Layout.margins: 6
                materialIcon: "mdi-home"
                materialIconColor: "white"
                enabled: global.currentPage !== "Home" && !global.switchUserLock
                opacity: enabled ? 1 : 0
                onClicked: {
                    global.currentPage = "Home"
                    Bridge.selectedGroup = ""
                    Bridge.selectedUser = ""
                    global.playClick()
                }
            }

            MainGroupViewer {
                objectName: "groupViewer"
                Layout.fillWidth: true
                Layout.leftMargin: 86
                Layout.preferredHeight: 86
            }

            Image {
                Layout.margins: 12
                source: global.brURL + "/resources/images/Logo.png"
                fillMode: Image.PreserveAspectFit
                // Small: read before the first frame, like the background.
                asynchronous: false
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                id: mainLoader

                objectName: "pageLoader"
                anchors.fill: parent
                source: "qrc:/qml/Home/Home.qml"
                onStatusChanged: {
                    if (status === Loader.Ready)
                        fadeIn.restart()
                }
            }
        }
    }

    MessageCenter {
        id: messageCenter

        objectName: "messageCenter"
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

    // Music and sound effects are set up right after the first frame, which
    // is the complete home screen (the pictures are read before it): the
    // multimedia back end is slow to start and the window should not wait for it.
    Connections {
        target: global
        enabled: sounds.status === Loader.Null

        function onFrameSwapped() {
            Qt.callLater(global.loadSounds)
        }
    }

    Loader {
        id: sounds

        active: false
        sourceComponent: Item {
            property alias click: clickSound
            property alias win: winSound
            property alias lose: loseSound
            property alias music: music

            MediaPlayer {
                id: music

                source: global.brURL + "/resources/audio/music.mp3"
                audioOutput: AudioOutput {}
                Component.onCompleted: global.playMusic()
            }

            SoundEffect {
                id: clickSound

                source: global.brURL + "/resources/audio/clickSoundEffect.wav"
            }

            SoundEffect {
                id: winSound

                source: global.brURL + "/resources/audio/win.wav"
            }

            SoundEffect {
                id: loseSound

                source: global.brURL + "/resources/audio/lose.wav"
            }
        }
    }
}
