import QtQuick
import QtQuick.Window
import QtTest

// The game on windows of other sizes than the one it is laid out for: one
// scale for everything, nothing cut off, and what a room needs to read from
// afar (whose turn, the seconds left, the right answer, every family).
GameTestCase {
    id: testCase

    name: "LivingRoom"

    readonly property string category: "بهره وری در کار و صنعت"
    readonly property var families: [
        { "_id": "f1", "name": "آبی", "color": "#3779FF", "group": "g1", "score": 0 },
        { "_id": "f2", "name": "زرد", "color": "#FFEB3B", "group": "g1", "score": 4 }
    ]
    readonly property var groups: [{ "_id": "g1", "name": "گروه یک" }]
    // The three sizes every screen is checked at: the layout's own, a TV and a small laptop.
    readonly property var sizes: [
        { tag: "1280x800", width: 1280, height: 800, scale: 1 },
        { tag: "1920x1080", width: 1920, height: 1080, scale: 1.35 },
        { tag: "1280x720", width: 1280, height: 720, scale: 0.9 }
    ]

    SignalSpy {
        id: soundSpy

        signalName: "soundPlayed"
    }

    function question(right) {
        const record = { "_id": "q1", "سوال": "کدام؟", "A": "گزینهٔ یک", "B": "گزینهٔ دو",
                         "C": "گزینهٔ سه", "D": "گزینهٔ چهار", "گزینه صحیح": right ?? "B", "امتیاز": 5 }
        record["دسته بندی"] = category
        return record
    }

    function resize(width, height) {
        game.width = width
        game.height = height
        tryVerify(() => game.width === width && game.height === height
                  && Math.abs(game.uiScale - Math.min(width / 1280, height / 800)) < 1e-9, 3000,
                  "the window did not take the size " + width + "x" + height)
    }

    // Starts a game of g1 at the given size and opens the page of the key.
    function openPage(key, size, options) {
        const opts = options ?? {}
        Bridge.answersList = []
        startGame({ "families": opts.families ?? families, "groups": groups,
                    "questions": [question(opts.right)] })
        if (size)
            resize(size.width, size.height)
        game.speedMode = opts.speed ?? false
        Bridge.selectedGroup = "g1"
        if (key === "Question")
            Bridge.selectedQuestion = question(opts.right)
        soundSpy.target = game
        soundSpy.clear()
        return goTo(key)
    }

    function sceneRect(item) {
        const topLeft = item.mapToItem(null, 0, 0)
        const bottomRight = item.mapToItem(null, item.width, item.height)
        return Qt.rect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y)
    }

    function intersects(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
    }

    // Every item drawn on screen that reaches past the window's edges. The
    // children of a clipping item are cut to it, so only the item itself counts.
    function itemsOutside(item, found) {
        // The score bar's backdrop reaches above the window by design: only its lower corners are rounded.
        if (!item.visible || item.opacity === 0 || item.objectName === "barBackdrop")
            return found
        if (item.width > 0 && item.height > 0) {
            const rect = sceneRect(item)
            if (rect.x < -1 || rect.y < -1 || rect.x + rect.width > game.width + 1
                    || rect.y + rect.height > game.height + 1)
                found.push((item.objectName || String(item)) + " at " + JSON.stringify(rect))
        }
        if (!item.clip) {
            for (let i = 0; i < item.children.length; ++i)
                itemsOutside(item.children[i], found)
        }
        return found
    }

    function sounds(name) {
        return soundSpy.signalArguments.filter(args => args[0] === name).length
    }

    function cleanup() {
        soundSpy.target = null
        // Windows made here without startGame() are closed the same careful way.
        if (game)
            waitForMusic(game)
    }

    function test_minimumSize() {
        startGame()
        compare(game.minimumWidth, 960)
        compare(game.minimumHeight, 600)
        resize(960, 600)
        compare(game.uiScale, 0.75)
    }

    function test_oneScaleForEverything_data() {
        return sizes.concat([
            { tag: "3840x2160", width: 3840, height: 2160, scale: 2.7 },
            { tag: "960x600", width: 960, height: 600, scale: 0.75 }
        ])
    }

    // The canvas and the overlay of dialogs and toasts cover the window exactly,
    // at the same scale.
    function test_oneScaleForEverything(data) {
        openPage("Question", data)
        fuzzyCompare(game.uiScale, data.scale, 1e-9)
        const canvas = sceneRect(find("canvas"))
        fuzzyCompare(canvas.x, 0, 0.01)
        fuzzyCompare(canvas.y, 0, 0.01)
        fuzzyCompare(canvas.width, data.width, 0.01)
        fuzzyCompare(canvas.height, data.height, 0.01)
        const overlay = sceneRect(game.popupLayer)
        fuzzyCompare(overlay.width, data.width, 0.01)
        fuzzyCompare(overlay.height, data.height, 0.01)
        fuzzyCompare(game.popupLayer.scale, data.scale, 1e-9)
        // The page area takes what the window has over 1280 x 800.
        // Layouts keep whole units: within one of the window's edges.
        const page = sceneRect(pageLoader())
        fuzzyCompare(page.x + page.width, data.width, data.scale + 0.01)
        fuzzyCompare(page.y + page.height, data.height, data.scale + 0.01)
    }

    function test_picturesFollowTheWindow_data() {
        return [
            { tag: "960x600", width: 960, height: 600, mipmap: false,
              background: "1280x800", logo: "sizes/Logo.png-216x72" },
            { tag: "1280x720", width: 1280, height: 720, mipmap: false,
              background: "1280x800", logo: "sizes/Logo.png-216x72" },
            { tag: "1280x800", width: 1280, height: 800, mipmap: false,
              background: "1280x800", logo: "sizes/Logo.png-240x80" },
            { tag: "1366x768", width: 1366, height: 768, mipmap: true,
              background: "1920x1200", logo: "sizes/Logo.png-231x77" },
            { tag: "1920x1080", width: 1920, height: 1080, mipmap: false,
              background: "1920x1200", logo: "sizes/Logo.png-324x108" },
            { tag: "4000x2500", width: 4000, height: 2500, mipmap: false,
              background: "2560x1600", logo: "Logo.png" },
            { tag: "3840x2160", width: 3840, height: 2160, mipmap: false,
              background: "2560x1600", logo: "sizes/Logo.png-648x216" }
        ]
    }

    // The background and the logo are read at the smallest prepared size that
    // covers the window, and a window that grows (full screen on a TV) has the
    // larger one before its next frame: never a frame without them. A
    // background drawn much smaller than it is is filtered through mipmaps.
    function test_picturesFollowTheWindow(data) {
        startGame()
        const background = find("background")
        const logo = find("logo")
        const grown = () => {
            compare(background.status, Image.Ready)
            compare(logo.status, Image.Ready)
        }
        background.statusChanged.connect(grown)
        logo.statusChanged.connect(grown)
        resize(data.width, data.height)
        background.statusChanged.disconnect(grown)
        logo.statusChanged.disconnect(grown)
        const images = Bridge.fileUrl(AppDir) + "/resources/images/"
        // The background comes through the game's picture provider: its
        // size tells which of its files was read.
        compare(background.implicitWidth + "x" + background.implicitHeight, data.background)
        compare(String(logo.source), images + data.logo)
        compare(background.status, Image.Ready)
        compare(logo.status, Image.Ready)
        compare(logo.sourceSize.height, Math.ceil(80 * game.uiScale))
        compare(background.mipmap, data.mipmap)
    }

    function test_optionTextGrows_data() {
        return [
            { tag: "1920x1080", width: 1920, height: 1080, atLeast: 1.3 },
            { tag: "3840x2160", width: 3840, height: 2160, atLeast: 2.6 },
            { tag: "1280x720", width: 1280, height: 720, atLeast: 0.85 }
        ]
    }

    // The height of the option text as drawn, against its height at 1280 x 800.
    function test_optionTextGrows(data) {
        openPage("Question", { width: 1280, height: 800 })
        const title = findChild(find("optionA"), "optionTitle")
        const base = sceneRect(title).height
        verify(base > 10, "option text is " + base + " px high")
        resize(data.width, data.height)
        const ratio = sceneRect(title).height / base
        verify(ratio >= data.atLeast, "option text grew " + ratio + " times")
    }

    function test_nothingOutsideTheWindow_data() {
        const rows = []
        for (const size of sizes) {
            for (const key of ["Home", "SelectGroup", "SelectCategory", "Question", "Pantomime", "Leaderboard",
                               "Settings"])
                rows.push({ tag: key + " " + size.tag, key: key, width: size.width, height: size.height })
        }
        return rows
    }

    function test_nothingOutsideTheWindow(data) {
        openPage(data.key, data)
        wait(50)
        const outside = itemsOutside(game.contentItem, [])
        compare(outside, [], "items outside the window")
    }

    function test_dialogIsScaledAndInside_data() {
        return sizes
    }

    function test_dialogIsScaledAndInside(data) {
        openPage("Settings", data)
        // Made when first opened.
        mouseClick(find("addFamilyButton"))
        const dialog = find("familyDialog")
        verify(dialog, "no family dialog")
        tryCompare(dialog, "opened", true)
        const rect = sceneRect(dialog.contentItem)
        fuzzyCompare(rect.width / dialog.contentItem.width, data.scale, 0.01)
        const frame = sceneRect(dialog.background)
        verify(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= data.width
               && frame.y + frame.height <= data.height, "dialog at " + JSON.stringify(frame))
        // Centred in the window.
        fuzzyCompare(frame.x + frame.width / 2, data.width / 2, 2)
        // Behind it, the whole window is dimmed: no bright strip at any size.
        const dim = sceneRect(findChild(game.popupLayer, "dimLayer"))
        fuzzyCompare(dim.x, 0, 0.5)
        fuzzyCompare(dim.y, 0, 0.5)
        fuzzyCompare(dim.width, data.width, 0.5)
        fuzzyCompare(dim.height, data.height, 0.5)
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function test_fullScreenIsToggledAndRemembered() {
        startGame()
        verify(!Bridge.savedFullScreen())
        keyClick(Qt.Key_F11)
        tryCompare(game, "visibility", Window.FullScreen)
        tryVerify(() => Bridge.savedFullScreen())
        compare(find("fullScreenButton").materialIcon, "mdi-fullscreen-exit")
        mouseClick(find("fullScreenButton"))
        tryVerify(() => game.visibility !== Window.FullScreen)
        // The window system reports the change a moment later.
        tryVerify(() => !Bridge.savedFullScreen())
        compare(find("fullScreenButton").materialIcon, "mdi-fullscreen")

        // The next start opens the way the last one was left. (The first
        // window stays open: with two, F11 is ambiguous, so the button is used.)
        Bridge.saveFullScreen(true)
        startGame()
        tryCompare(game, "visibility", Window.FullScreen)
        mouseClick(find("fullScreenButton"))
        tryVerify(() => game.visibility === Window.Windowed && !Bridge.savedFullScreen(), 3000,
                  "visibility " + game.visibility + ", saved " + Bridge.savedFullScreen())
    }

    function test_turnNameOnEveryTurnScreen_data() {
        const rows = []
        for (const size of sizes) {
            for (const key of ["SelectCategory", "Question", "Pantomime"])
                rows.push({ tag: key + " " + size.tag, key: key, width: size.width, height: size.height })
        }
        return rows
    }

    function test_turnNameOnEveryTurnScreen(data) {
        openPage(data.key, data)
        const badge = findChild(page(), "turnBadge")
        verify(badge && badge.visible, "no turn badge")
        const name = findChild(badge, "familyInTurnName")
        compare(name.text, "آبی")
        compare(name.textFormat, Text.PlainText)
        compare(badge.color, "#3779ff")
        compare(name.color, "#ffffff")
        // Large: at least the large font, drawn at the window's scale.
        verify(name.font.pointSize >= game.fontLarge)
        verify(sceneRect(name).height >= 20 * game.uiScale, "name is " + sceneRect(name).height + " px high")
        // A yellow family reads in black.
        Bridge.selectedUser = "f2"
        compare(name.text, "زرد")
        compare(name.color, "#000000")
    }

    function test_secondsLeft_data() {
        return sizes
    }

    // The clock counts down with the bar; the last three seconds tick.
    function test_secondsLeft(data) {
        const page = openPage("Question", data)
        page.clock.stop()
        const digits = find("secondsLeftText")
        const face = find("questionClockFace")
        compare(digits.text, "10")
        verify(face.visible)
        verify(sceneRect(digits).height >= 30 * game.uiScale, "digits are " + sceneRect(digits).height + " px high")
        const shown = []
        const warned = []
        for (let tick = 1; tick <= 10; ++tick) {
            page.tick()
            shown.push(digits.text)
            warned.push(face.warning)
        }
        compare(shown, ["10", "9", "8", "7", "6", "5", "4", "3", "2", "1"])
        compare(warned, [false, false, false, false, false, false, false, true, true, true])
        compare(sounds("tick"), 3)
        compare(page.userAnswerState, "")
        page.tick()
        compare(page.userAnswerState, "WrongAnswer")
        compare(digits.text, "0")
        compare(sounds("tick"), 3)
        compare(sounds("lose"), 1)
        verify(!face.warning, "the warning stops with the clock")
        // Beside the bar and inside the window.
        const bar = sceneRect(find("timeProgress"))
        const clock = sceneRect(face)
        verify(clock.x >= bar.x + bar.width, "the clock is not beside the bar")
        verify(clock.x + clock.width <= data.width)
    }

    function test_fourOptionsRevealed_data() {
        return [
            { tag: "right", click: "optionB", wrong: "" },
            { tag: "wrong", click: "optionD", wrong: "optionD" },
            { tag: "time-out", click: "", wrong: "" }
        ]
    }

    function test_fourOptionsRevealed(data) {
        const page = openPage("Question", sizes[1])
        for (const letter of ["A", "B", "C", "D"])
            verify(!findChild(find("option" + letter), "optionVerdict").visible, letter + " judged too early")
        if (data.click !== "") {
            mouseClick(find(data.click))
        } else {
            page.elapsedSec = page.maxSecToAnswer
            page.tick()
        }
        verify(page.answered)
        const right = find("optionB")
        const rightVerdict = findChild(right, "optionVerdict")
        verify(rightVerdict.visible)
        compare(rightVerdict.materialIcon, "mdi-check-circle")
        verify(right.shownRight)
        for (const letter of ["A", "C", "D"]) {
            const option = find("option" + letter)
            const verdict = findChild(option, "optionVerdict")
            if ("option" + letter === data.wrong) {
                verify(option.shownWrong)
                verify(verdict.visible)
                compare(verdict.materialIcon, "mdi-close-circle")
                verify(findChild(option, "optionTitle").font.strikeout)
            } else {
                verify(!verdict.visible, letter + " is marked")
                tryCompare(findChild(option, "optionBase"), "opacity", 0.35)
            }
        }
        verify(!find("answerReveal").visible, "the four-option game needs no written answer")
    }

    function test_speedAnswerRevealed_data() {
        return [
            { tag: "right", click: "judgeRight", right: "C", text: "گزینهٔ سه" },
            { tag: "wrong", click: "judgeWrong", right: "a", text: "گزینهٔ یک" },
            { tag: "time-out", click: "", right: "D", text: "گزینهٔ چهار" }
        ]
    }

    function test_speedAnswerRevealed(data) {
        const page = openPage("Question", sizes[1], { "speed": true, "right": data.right })
        const reveal = find("answerReveal")
        verify(!reveal.visible, "the answer shows before the judgement")
        if (data.click !== "") {
            mouseClick(find(data.click))
        } else {
            page.elapsedSec = page.maxSecToAnswer
            page.tick()
        }
        verify(reveal.visible)
        const text = findChild(reveal, "revealedAnswer")
        compare(text.text, data.text)
        compare(text.textFormat, Text.PlainText)
        verify(text.font.pointSize > game.fontLarge)
        // The judgement buttons keep their fixed looks.
        verify(!find("judgeRight").shownRight)
        verify(!find("judgeWrong").shownWrong)
    }

    function manyFamilies(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push({ "_id": "m" + i, "name": "خانواده " + i, "color": i % 2 ? "#FFEB3B" : "#303F9F",
                        "group": "g1", "score": i })
        return list
    }

    function test_scoreBarKeepsTheHeader_data() {
        const rows = []
        for (const size of sizes) {
            for (const count of [1, 13, 14, 30, 200])
                rows.push({ tag: count + " families " + size.tag, count: count, width: size.width,
                            height: size.height })
        }
        return rows
    }

    // However many families, the bar stays between the home button and the
    // logo, the home button still works, and the last family can be reached.
    function test_scoreBarKeepsTheHeader(data) {
        openPage("SelectCategory", data, { "families": manyFamilies(data.count) })
        const viewer = find("groupViewer")
        const list = find("memberList")
        const home = find("homeButton")
        const logo = find("logo")
        tryCompare(list, "count", data.count)
        const bar = sceneRect(viewer)
        const shown = sceneRect(list)
        verify(shown.x >= bar.x - 0.5 && shown.x + shown.width <= bar.x + bar.width + 0.5,
               "the families reach past the bar")
        verify(!intersects(shown, sceneRect(home)), "the families cover the home button")
        verify(!intersects(shown, sceneRect(logo)), "the families cover the logo")
        verify(list.clip)
        // Only the families in view are built.
        verify(list.contentItem.children.length <= 40, list.contentItem.children.length + " cells built")

        const lastId = "m" + (data.count - 1)
        if (list.overflowing) {
            const right = find("scrollRight")
            verify(right.visible)
            for (let i = 0; i < data.count && !list.atXEnd; ++i) {
                mouseClick(right)
                tryVerify(() => !list.moving && !list.flicking, 1000)
                wait(300)
            }
            verify(list.atXEnd)
        }
        const last = find("scoreCell_" + lastId)
        mouseClick(last)
        compare(Bridge.selectedUser, lastId)
        // The marker is drawn in the colour that reads on the disc.
        const marker = findChild(last, "turnMarker")
        verify(marker.visible)
        compare(marker.materialIconColor, game.getTextColor(data.count % 2 ? "#303F9F" : "#FFEB3B"))

        // The home button is where it was and ends the game.
        mouseClick(home)
        waitForPage("Home")
        compare(Bridge.selectedGroup, "")
    }

    // A group of ten thousand families builds only the cells in view, which
    // is what keeps the window from freezing; the timings are only reported,
    // the benchmark judges them.
    function test_hugeGroupStaysResponsive() {
        startGame({ "families": manyFamilies(10000), "groups": groups })
        const started = Date.now()
        // The bar itself is built with the first group that plays.
        Bridge.selectedGroup = "g1"
        const loadMillis = Date.now() - started
        const list = find("memberList")
        compare(list.count, 10000)
        verify(list.contentItem.children.length <= 40, list.contentItem.children.length + " cells built")

        const awardStarted = Date.now()
        Bridge.addScoreToFamily("m0", 5)
        Bridge.updateGroupList()
        console.info("10,000 families: group loaded in " + loadMillis + " ms, award in "
                     + (Date.now() - awardStarted) + " ms")
        compare(findChild(find("scoreCell_m0"), "scoreText").text, "5")

        // A family far along the row shows its score as it is now.
        Bridge.addScoreToFamily("m9999", 1)
        Bridge.updateGroupList()
        Bridge.selectedUser = "m9999"
        tryVerify(() => findChild(game.contentItem, "scoreCell_m9999") !== null, 3000)
        compare(findChild(find("scoreCell_m9999"), "scoreText").text, "10000")
    }

    function test_toastsAreReadableAndClearOfTheScoreBar_data() {
        return sizes
    }

    function test_toastsAreReadableAndClearOfTheScoreBar(data) {
        openPage("SelectCategory", data)
        game.toast("پیامی برای همه", "info")
        tryVerify(() => toasts().length === 1, 3000)
        // Slid in after a second.
        wait(1200)
        const card = toasts()[0]
        const rect = sceneRect(card)
        verify(!intersects(rect, sceneRect(find("groupViewer"))), "the toast covers the score bar")
        verify(rect.x + rect.width <= data.width && rect.y + rect.height <= data.height)
        const label = findChild(card, "toastText")
        const colour = Qt.color(label.color)
        verify(colour.r < 0.2 && colour.g < 0.2 && colour.b < 0.2 && colour.a > 0.9, "toast text is " + label.color)
        verify(label.font.pointSize > game.fontNormal)
    }
}
