import QtQuick
import QtTest

GameTestCase {
    id: testCase

    name: "Shell"

    readonly property var families: [
        { "_id": "f-light", "name": "سفید", "color": "#ffffee", "group": "g1", "score": 7 },
        { "_id": "f-dark", "name": "<b>تیره</b>", "color": "#101060", "group": "g1", "score": 12 },
        { "_id": "f-other", "name": "دیگر", "color": "#ff0000", "group": "g2", "score": 1 }
    ]
    readonly property var groups: [
        { "_id": "g1", "name": "گروه یک" },
        { "_id": "g2", "name": "گروه دو" }
    ]

    SignalSpy {
        id: soundSpy

        signalName: "soundPlayed"
    }

    // The click sounds played since the test began (the music starts by itself).
    function clicks() {
        return soundSpy.signalArguments.filter(args => args[0] === "click").length
    }

    function init() {
        startGame({ "families": families, "groups": groups })
        soundSpy.target = game
        soundSpy.clear()
    }

    function test_textColor_data() {
        return [
            { tag: "white", color: "#ffffff", expected: "#000000" },
            { tag: "yellow", color: "#ffff00", expected: "#000000" },
            { tag: "black", color: "#000000", expected: "#ffffff" },
            { tag: "dark blue", color: "#00008b", expected: "#ffffff" },
            { tag: "pure red", color: "#ff0000", expected: "#ffffff" },
            { tag: "short white", color: "#fff", expected: "#000000" },
            { tag: "short yellow", color: "#ff0", expected: "#000000" },
            { tag: "short black", color: "#000", expected: "#ffffff" },
            { tag: "alpha in front", color: "#80ffffff", expected: "#000000" },
            { tag: "without hash", color: "ffff00", expected: "#000000" },
            { tag: "unparsable", color: "not a colour", expected: "#ffffff" },
            { tag: "empty", color: "", expected: "#ffffff" }
        ]
    }

    function test_textColor(data) {
        compare(game.getTextColor(data.color), data.expected)
    }

    function test_sameKeyDoesNotReload() {
        const home = page()
        game.currentPage = "Home"
        wait(400)
        compare(page(), home)
        compare(pageLoader().opacity, 1)
    }

    function test_twoQuickKeysShowOnlyTheSecond() {
        game.currentPage = "Leaderboard"
        wait(50)
        game.currentPage = "Settings"
        waitForPage("Settings")
        wait(300)
        compare(String(pageLoader().source), "qrc:/qml/Settings/Settings.qml")
    }

    function test_unknownKeyLeavesThePageAreaEmpty() {
        game.currentPage = "NoSuchPage"
        tryCompare(pageLoader(), "status", Loader.Null)
        compare(page(), null)
        tryCompare(pageLoader(), "opacity", 0)
        game.currentPage = "Home"
        waitForPage("Home")
    }

    // The home page shows no home button (it is built when first needed),
    // later pages do, except while the turn is locked; its place in the
    // header is kept throughout.
    function test_homeButtonVisibility() {
        const button = () => findChild(game, "homeButton")
        const logoX = find("logo").mapToItem(null, 0, 0).x
        verify(!button() || button().opacity === 0)
        goTo("Leaderboard")
        compare(button().enabled, true)
        compare(button().opacity, 1)
        compare(find("logo").mapToItem(null, 0, 0).x, logoX)
        game.switchUserLock = true
        compare(button().enabled, false)
        compare(button().opacity, 0)
        game.switchUserLock = false
        compare(button().enabled, true)
        goTo("Home")
        compare(button().enabled, false)
        compare(button().opacity, 0)
    }

    function test_homeButtonEndsTheGame() {
        Bridge.selectedGroup = "g1"
        goTo("Leaderboard")
        mouseClick(find("homeButton"))
        waitForPage("Home")
        compare(Bridge.selectedGroup, "")
        compare(Bridge.selectedUser, "")
        compare(clicks(), 1)
        tryCompare(find("groupViewer"), "opacity", 0)
    }

    function test_homePageResetsSpeedMode() {
        game.speedMode = true
        goTo("Leaderboard")
        goTo("Home")
        compare(game.speedMode, false)
    }

    function test_homeButtonDoubleClickActsOnce() {
        const entry = find("homeEntry_SelectGroup_speed")
        const switches = []
        const record = () => switches.push(game.currentPage)
        game.currentPageChanged.connect(record)
        mouseClick(entry)
        wait(80)
        mouseClick(entry)
        waitForPage("SelectGroup")
        wait(600)
        game.currentPageChanged.disconnect(record)
        compare(switches, ["SelectGroup"])
        compare(game.speedMode, true)
        compare(clicks(), 2)
    }

    function test_toastRepeatSuppression() {
        game.toast("الف", "info")
        game.toast("الف", "info")
        compare(toastTexts(), ["الف"])
        game.toast("ب", "success")
        game.toast("الف", "error")
        compare(toastTexts(), ["الف", "ب", "الف"])
        compare(toasts().map(card => card.messageType), ["info", "success", "error"])
    }

    function test_toastShownAgainAfterItsCardIsGone() {
        game.toast("پیام", "warning")
        const card = toasts()[0]
        wait(1100)
        mouseClick(card)
        tryCompare(testCase, "toastCount", 0, 4000)
        game.toast("پیام", "warning")
        compare(toastTexts(), ["پیام"])
    }

    function test_clickDuringArrivalOnlyPlaysTheSound() {
        game.toast("تازه", "info")
        const card = toasts()[0]
        mouseClick(card)
        compare(clicks(), 1)
        compare(card.leaving, false)
    }

    function test_toastLeavesByItself() {
        game.toast("خودکار", "success")
        tryCompare(testCase, "toastCount", 0, 9000)
    }

    readonly property int toastCount: game ? toasts().length : 0

    function test_scoreBarFollowsTheGroup() {
        // Until a group plays there is no bar to see (none is even built).
        const unseen = findChild(game, "groupViewer")
        verify(!unseen || unseen.opacity === 0)
        Bridge.selectedGroup = "g1"
        compare(Bridge.selectedUser, "f-light")
        const viewer = find("groupViewer")
        compare(viewer.opacity, 1)
        const light = find("scoreCell_f-light")
        const dark = find("scoreCell_f-dark")
        compare(findChild(light, "scoreText").text, "7")
        compare(findChild(light, "scoreText").color, "#000000")
        compare(findChild(dark, "scoreText").color, "#ffffff")
        compare(findChild(viewer, "scoreCell_f-other"), null)
    }

    function test_scoreBarShowsNamesAsPlainText() {
        Bridge.selectedGroup = "g1"
        const name = findChild(find("scoreCell_f-dark"), "familyName")
        compare(name.text, "<b>تیره</b>")
        compare(name.textFormat, Text.PlainText)
    }

    function test_scoreBarRefreshesOnUpdate() {
        Bridge.selectedGroup = "g1"
        Bridge.addScoreToFamily("f-dark", 5)
        compare(findChild(find("scoreCell_f-dark"), "scoreText").text, "12")
        Bridge.updateGroupList()
        compare(findChild(find("scoreCell_f-dark"), "scoreText").text, "17")
    }

    function test_scoreBarClickPassesTheTurn() {
        Bridge.selectedGroup = "g1"
        mouseClick(find("scoreCell_f-dark"))
        compare(Bridge.selectedUser, "f-dark")
        compare(clicks(), 1)
    }

    function test_scoreBarLockRefusesTheTurn() {
        Bridge.selectedGroup = "g1"
        game.switchUserLock = true
        mouseClick(find("scoreCell_f-dark"))
        compare(Bridge.selectedUser, "f-light")
        compare(clicks(), 1)
        waitForToast("تغییر کاربر هنگام پاسخ سوال مجاز نمی\u200Cباشد", "error")
        game.switchUserLock = false
    }

    function test_emptyGroupShowsAnEmptyBar() {
        Bridge.selectedUser = "f-other"
        Bridge.groups = groups.concat([{ "_id": "g-empty", "name": "خالی" }])
        Bridge.selectedGroup = "g-empty"
        compare(Bridge.selectedUser, "f-other")
        compare(findChild(find("groupViewer"), "scoreCell_f-light"), null)
    }
}
