import QtQuick
import QtMultimedia
import QtTest

// A test case that starts the whole game window over the test's own data and
// drives it the way a host would.
TestCase {
    id: root

    property var game: null
    readonly property Component gameComponent: Qt.createComponent("qrc:/qml/main.qml")

    // Puts the given records into the bridge (and so into the data files) and
    // opens a fresh game window on the home page.
    function startGame(data) {
        const seed = data ?? {}
        Bridge.selectedGroup = ""
        Bridge.selectedUser = ""
        Bridge.familyList = seed.families ?? []
        Bridge.groups = seed.groups ?? []
        Bridge.questionList = seed.questions ?? []
        compare(gameComponent.status, Component.Ready, gameComponent.errorString())
        game = createTemporaryObject(gameComponent, root)
        verify(game, "the game window could not be created")
        waitForPage("Home")
        waitForMusic(game)
        return game
    }

    // Closing a window while its music is still being set up can hang Qt
    // 6.4's GStreamer player, and every test closes its window: each one
    // waits for its music to be loaded (or found missing) first.
    function waitForMusic(window) {
        const sounds = findChild(window, "sounds")
        if (!sounds)
            return
        tryVerify(() => sounds.item && sounds.item.music.mediaStatus !== MediaPlayer.NoMedia
                  && sounds.item.music.mediaStatus !== MediaPlayer.LoadingMedia, 5000, "the music was not set up")
    }

    function pageLoader() {
        return findChild(game, "pageLoader")
    }

    function page() {
        return pageLoader().item
    }

    // Waits until the page of the key is loaded and fully faded in.
    function waitForPage(key) {
        tryCompare(game, "currentPage", key)
        const loader = pageLoader()
        tryVerify(() => loader.status === Loader.Ready && String(loader.source) === game.pages[key]
                  && loader.opacity === 1, 3000, "page " + key + " was not shown")
        return loader.item
    }

    function goTo(key) {
        game.currentPage = key
        return waitForPage(key)
    }

    // The item with the object name anywhere in the window, pages included.
    function find(objectName) {
        const item = findChild(game.contentItem, objectName) ?? findChild(game, objectName)
        verify(item, "no item named " + objectName)
        return item
    }

    // The toast cards on screen, oldest first, as {message, messageType, leaving}.
    function toasts() {
        const column = findChild(game, "messageColumn")
        const cards = []
        // The message center is built with the first toast.
        if (!column)
            return cards
        for (let i = 0; i < column.children.length; ++i) {
            const card = column.children[i]
            if (card.message !== undefined)
                cards.push(card)
        }
        return cards
    }

    function toastTexts() {
        return toasts().map(card => card.message)
    }

    function waitForToast(message, type) {
        tryVerify(() => toasts().some(card => card.message === message && (!type || card.messageType === type)),
                  3000, "no toast \"" + message + "\" (" + type + "); shown: " + JSON.stringify(toastTexts()))
    }

    when: windowShown
}
