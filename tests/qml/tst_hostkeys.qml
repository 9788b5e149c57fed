import QtQuick
import QtTest

// The host's hands: whole turns from the keyboard and the presenter clicker,
// undo of every kind of action, skipping a question, the cheat sheet, and the
// guard against starting a group without families.
GameTestCase {
    id: testCase

    name: "HostKeys"

    readonly property var titles: [
        "بهره وری در کار و صنعت",
        "علم، طبیعت و دانش عمومی",
        "هنری و ورزشی",
        "ایران شناسی و هویت ملی",
        "کتاب شناسی و فرهنگ مطالعه",
        "خانواده، تربیت و سبک زندگی فرهنگی",
        "مذهبی، اخلاقی و احکام روزمره",
        "تاریخ ایران و جهان"
    ]
    // Members of g1 in turn order: f1, f2, f3.
    readonly property var families: [
        { "_id": "f1", "name": "آبی", "color": "#3779FF", "group": "g1", "score": 0 },
        { "_id": "f2", "name": "سبز", "color": "#12D18E", "group": "g1", "score": 10 },
        { "_id": "f3", "name": "نارنجی", "color": "#FF981F", "group": "g1", "score": 3 }
    ]
    readonly property var groups: [
        { "_id": "g1", "name": "گروه یک" },
        { "_id": "g-empty", "name": "گروه خالی" }
    ]
    readonly property string emptyGroupToast: "این گروه هیچ خانواده‌ای ندارد؛ اول در تنظیمات خانواده‌ها را به آن اضافه کنید"

    // Two questions in the first category (q0a before q0b), one in each other;
    // the right letter is B throughout.
    function questions() {
        const bank = []
        const add = (id, category, points) => {
            const record = { "_id": id, "سوال": "متن " + id, "A": "الف", "B": "ب", "C": "ج", "D": "د",
                             "گزینه صحیح": "B", "امتیاز": points }
            record["دسته بندی"] = titles[category]
            bank.push(record)
        }
        add("q0a", 0, 7)
        titles.forEach((title, i) => add("q" + (i + 1), i, 20 + i))
        add("q0b", 0, 8)
        return bank
    }

    function begin() {
        Bridge.answersList = []
        Bridge.selectedQuestion = {}
        // Undo entries of an earlier test refer to records that are gone.
        while (Bridge.undoJournal.count > 0)
            Bridge.undoLastAction()
        startGame({ "families": families, "groups": groups, "questions": questions() })
        // Keys reach the game once its window has handed out the focus.
        tryVerify(() => game.active && game.activeFocusItem !== null)
        wait(50)
    }

    function press(key, modifiers) {
        keyClick(key, modifiers === undefined ? Qt.NoModifier : modifiers)
    }

    // A key as another keyboard layout delivers it: only what the key event
    // carries, handed to the window's key handling as the window would.
    function pressLike(key, text, scanCode) {
        const event = { "key": key, "text": text, "nativeScanCode": scanCode, "modifiers": Qt.NoModifier,
                        "isAutoRepeat": false, "accepted": false }
        find("hostKeys").handle(event)
        return event.accepted
    }

    function scores() {
        return TestData.readArray("families.json").map(f => f.score)
    }

    // The bank in memory; its file is written only when a question leaves or returns.
    function bankIds() {
        return Bridge.questionList.map(q => q._id)
    }

    function filedBankIds() {
        return TestData.readArray("questions.json").map(q => q._id)
    }

    function waitForQuestion() {
        const page = waitForPage("Question")
        tryVerify(() => page.clock.running)
        return page
    }

    function test_fourOptionTurnByKeys() {
        begin()
        press(Qt.Key_1)
        waitForPage("SelectGroup")
        compare(game.speedMode, false)
        press(Qt.Key_1)
        waitForPage("SelectCategory")
        compare(Bridge.selectedUser, "f1")
        // The third tile by its number, the Persian way.
        verify(pressLike(0x06F3, "۳", 0))
        const page = waitForQuestion()
        compare(page.questionId, "q3")
        press(Qt.Key_B)
        compare(page.userAnswerState, "RightAnswer")
        compare(scores(), [22, 10, 3])
        // Another option key does nothing once the answer is judged.
        press(Qt.Key_C)
        compare(TestData.readArray("answers.json").length, 1)
        press(Qt.Key_Return)
        waitForPage("SelectCategory")
        compare(Bridge.selectedUser, "f2")

        // The second family answers by letter with the Persian layout on.
        press(Qt.Key_2)
        const second = waitForQuestion()
        verify(pressLike(0x0632, "ز", 0))
        compare(second.userAnswerState, "WrongAnswer")
        compare(TestData.readArray("answers.json").map(a => a.userAnswer), ["B", "C"])
    }

    // Only the clicker: forward, back and the blank-screen key.
    function test_speedTurnByClicker() {
        begin()
        for (let i = 0; i < 3; ++i)
            press(Qt.Key_PageDown)
        compare(page().keyIndex, 2)
        press(Qt.Key_Period)
        waitForPage("SelectGroup")
        compare(game.speedMode, true)
        press(Qt.Key_PageDown)
        press(Qt.Key_B)
        waitForPage("SelectCategory")
        press(Qt.Key_PageDown)
        press(Qt.Key_PageDown)
        press(Qt.Key_Period)
        const question = waitForQuestion()
        compare(question.questionId, "q2")
        press(Qt.Key_PageDown)
        compare(question.userAnswerState, "RightAnswer")
        compare(scores(), [21, 10, 3])
        press(Qt.Key_PageDown)
        waitForPage("SelectCategory")
        compare(Bridge.selectedUser, "f2")
        press(Qt.Key_PageDown)
        press(Qt.Key_Period)
        const next = waitForQuestion()
        press(Qt.Key_PageUp)
        compare(next.userAnswerState, "WrongAnswer")
        compare(TestData.readArray("answers.json").map(a => [a.user, a.userWasRight]), [["f1", true], ["f2", false]])
    }

    function test_pantomimeByKeys() {
        begin()
        press(Qt.Key_2)
        waitForPage("PantomimeSelectGroup")
        press(Qt.Key_Return)
        compare(game.currentPage, "PantomimeSelectGroup")
        press(Qt.Key_1)
        const screen = waitForPage("Pantomime")
        // Any value in two actions: type it, then Enter.
        press(Qt.Key_7)
        press(Qt.Key_5)
        press(Qt.Key_0)
        compare(screen.points, 750)
        press(Qt.Key_Return)
        waitForToast("\"750\" امتیاز با موفقیت به خانواده \"آبی\" تعلق گرفت", "success")
        compare(scores(), [750, 10, 3])
        // The clicker passes the turn; a held key awards nothing more.
        press(Qt.Key_PageUp)
        compare(Bridge.selectedUser, "f2")
        press(Qt.Key_Up, Qt.ShiftModifier)
        press(Qt.Key_Down)
        compare(screen.points, 759)
        wait(1100)
        press(Qt.Key_PageDown)
        compare(scores(), [750, 769, 3])
        // Presets set the value in one click.
        mouseClick(find("quickPoints_50"))
        compare(screen.points, 50)
    }

    function test_keysLockedLikeTheMouse() {
        begin()
        goTo("SelectGroup")
        press(Qt.Key_1)
        waitForPage("SelectCategory")
        press(Qt.Key_1)
        const page = waitForQuestion()
        press(Qt.Key_Home)
        press(Qt.Key_H)
        wait(300)
        compare(game.currentPage, "Question")
        press(Qt.Key_Z, Qt.ControlModifier)
        press(Qt.Key_A)
        press(Qt.Key_Home)
        wait(300)
        compare(game.currentPage, "Question")
        press(Qt.Key_Return)
        waitForPage("SelectCategory")
        press(Qt.Key_Home)
        waitForPage("Home")
        compare(Bridge.selectedGroup, "")
        // On the home page there is no home to go to, and keys that mean
        // nothing here are left alone.
        verify(!pressLike(Qt.Key_Home, "", 0))
        verify(!pressLike(Qt.Key_X, "x", 0))
    }

    // Every kind of action, undone by Ctrl+Z or by the header's button.
    function test_undo_data() {
        return [
            { tag: "right answer by key", action: "right", by: "key",
              toast: "پاسخ خانوادهٔ «آبی» برگردانده شد: «۲۱» امتیاز پس گرفته شد و سؤال به بانک برگشت" },
            { tag: "wrong answer by button", action: "wrong", by: "button",
              toast: "پاسخ خانوادهٔ «آبی» برگردانده شد و سؤال به بانک برگشت" },
            { tag: "time-out by key", action: "timeout", by: "key",
              toast: "پاسخ خانوادهٔ «آبی» برگردانده شد و سؤال به بانک برگشت" },
            { tag: "turn pass by key", action: "turn", by: "key", toast: "نوبت به خانوادهٔ «آبی» برگشت" },
            { tag: "turn chosen on the score bar, undone by button", action: "bar", by: "button",
              toast: "نوبت به خانوادهٔ «آبی» برگشت" },
            { tag: "pantomime award by button", action: "award", by: "button",
              toast: "امتیاز «۱۰» از خانوادهٔ «آبی» پس گرفته شد" }
        ]
    }

    function test_undo(data) {
        begin()
        const bankBefore = bankIds()
        const scoresBefore = scores()
        if (data.action === "award") {
            goTo("PantomimeSelectGroup")
            press(Qt.Key_1)
            waitForPage("Pantomime")
            press(Qt.Key_Return)
            tryCompare(Bridge.undoJournal, "count", 1)
        } else if (data.action === "turn") {
            goTo("SelectGroup")
            press(Qt.Key_1)
            waitForPage("SelectCategory")
            press(Qt.Key_N)
            compare(Bridge.selectedUser, "f2")
        } else if (data.action === "bar") {
            goTo("SelectGroup")
            press(Qt.Key_1)
            waitForPage("SelectCategory")
            mouseClick(find("scoreCell_f3"))
            compare(Bridge.selectedUser, "f3")
        } else {
            goTo("SelectGroup")
            press(Qt.Key_1)
            waitForPage("SelectCategory")
            press(Qt.Key_2)
            const page = waitForQuestion()
            if (data.action === "timeout")
                page.elapsedSec = page.maxSecToAnswer
            if (data.action === "right")
                press(Qt.Key_B)
            else if (data.action === "wrong")
                press(Qt.Key_D)
            tryVerify(() => page.answered, 3000)
            compare(bankIds().length, bankBefore.length - 1)
            compare(TestData.readArray("answers.json").length, 1)
        }
        verify(find("undoButton").visible)
        if (data.by === "key") {
            press(Qt.Key_Z, Qt.ControlModifier)
        } else {
            mouseClick(find("undoButton"))
            // The button keeps no focus: Space after it is the host's key, not a second undo.
            verify(!find("undoButton").activeFocus)
        }
        waitForToast(data.toast, "success")
        compare(scores(), scoresBefore)
        compare(findChild(find("scoreCell_f1"), "scoreText").text, "0")
        compare(bankIds(), bankBefore)
        const judged = data.action !== "award" && data.action !== "turn" && data.action !== "bar"
        if (judged)
            compare(filedBankIds(), bankBefore)
        compare(TestData.readArray("answers.json"), [])
        compare(Bridge.selectedUser, "f1")
        compare(Bridge.undoJournal.count, 0)
        tryCompare(find("undoButton"), "visible", false)
        // An undone judgement leaves the question screen for the categories,
        // the same family still in turn.
        if (judged)
            waitForPage("SelectCategory")
    }

    function test_severalUndosNewestFirst() {
        begin()
        goTo("SelectGroup")
        press(Qt.Key_1)
        waitForPage("SelectCategory")
        press(Qt.Key_2)
        waitForQuestion()
        press(Qt.Key_2)
        press(Qt.Key_Return)
        waitForPage("SelectCategory")
        press(Qt.Key_3)
        waitForQuestion()
        press(Qt.Key_1)
        press(Qt.Key_Return)
        waitForPage("SelectCategory")
        compare(Bridge.selectedUser, "f3")
        compare(scores(), [21, 10, 3])
        compare(Bridge.undoJournal.count, 4)

        const expected = [
            ["نوبت به خانوادهٔ «سبز» برگشت", "f2", [21, 10, 3], 1],
            ["پاسخ خانوادهٔ «سبز» برگردانده شد و سؤال به بانک برگشت", "f2", [21, 10, 3], 0],
            ["نوبت به خانوادهٔ «آبی» برگشت", "f1", [21, 10, 3], 0],
            ["پاسخ خانوادهٔ «آبی» برگردانده شد: «۲۱» امتیاز پس گرفته شد و سؤال به بانک برگشت", "f1", [0, 10, 3], -1]
        ]
        for (const [toast, user, after, answers] of expected) {
            press(Qt.Key_Z, Qt.ControlModifier)
            waitForToast(toast, "success")
            compare(Bridge.selectedUser, user)
            compare(scores(), after)
            compare(TestData.readArray("answers.json").length, answers + 1)
        }
        // Both questions are back where they were in the bank.
        compare(bankIds(), questions().map(q => q._id))
        compare(filedBankIds(), questions().map(q => q._id))
        press(Qt.Key_Z, Qt.ControlModifier)
        waitForToast("کاری برای برگرداندن نمانده است", "info")
    }

    // Pages that list scores show them as they are after an undo.
    function test_undoRefreshesListedScores_data() {
        return [
            { tag: "settings", page: "Settings", label: "familyScore_f1" },
            { tag: "leaderboard", page: "Leaderboard", label: "firstPlace" }
        ]
    }

    function test_undoRefreshesListedScores(data) {
        begin()
        verify(Bridge.awardPoints("f1", 90))
        const page = goTo(data.page)
        const shown = () => data.page === "Settings" ? find(data.label).text : find(data.label).caption
        verify(shown().indexOf("90") >= 0, shown())
        press(Qt.Key_Z, Qt.ControlModifier)
        tryVerify(() => shown().indexOf("90") < 0, 3000, shown())
        compare(Bridge.getFamilyScore("f1"), 0)
    }

    function test_skip_data() {
        return [
            { tag: "by key", key: true },
            { tag: "by its button", key: false }
        ]
    }

    function test_skip(data) {
        begin()
        goTo("SelectGroup")
        press(Qt.Key_1)
        waitForPage("SelectCategory")
        press(Qt.Key_2)
        waitForQuestion()
        if (data.key)
            press(Qt.Key_S)
        else
            mouseClick(find("skipButton"))
        waitForPage("SelectCategory")
        waitForToast("سؤال کنار گذاشته شد؛ نوبت با همین خانواده می‌ماند", "info")
        compare(Bridge.selectedUser, "f1")
        compare(scores(), [0, 10, 3])
        compare(bankIds(), questions().map(q => q._id))
        compare(TestData.readArray("answers.json"), [])
        compare(Bridge.undoJournal.count, 0)
    }

    function test_emptyGroupCannotStart_data() {
        return [
            { tag: "quiz", page: "SelectGroup" },
            { tag: "pantomime", page: "PantomimeSelectGroup" }
        ]
    }

    function test_emptyGroupCannotStart(data) {
        begin()
        goTo(data.page)
        press(Qt.Key_2)
        waitForToast(emptyGroupToast, "error")
        wait(400)
        compare(game.currentPage, data.page)
        compare(Bridge.selectedGroup, "")
        compare(bankIds().length, questions().length)
    }

    // Each entry's key caps and joining words on the open sheet, as items.
    function capRows(sheet) {
        const rows = []
        const column = sheet.contentItem
        for (let i = 0; i < column.children.length; ++i) {
            const caps = findChild(column.children[i], "keyCaps")
            if (!caps)
                continue
            const row = []
            for (let j = 0; j < caps.children.length; ++j) {
                if (caps.children[j].modelData !== undefined)
                    row.push(caps.children[j])
            }
            rows.push(row)
        }
        return rows
    }

    // Key names split into key caps, digit keys with their Latin legends.
    function test_keyCaps_data() {
        return [
            { tag: "function key", label: "F1 یا ؟", words: ["F1", "یا", "؟"], caps: [true, false, true] },
            { tag: "Persian digit ranges", label: "۱ تا ۴ یا A تا D", words: ["1", "تا", "4", "یا", "A", "تا", "D"],
              caps: [true, false, true, false, true, false, true] },
            { tag: "zero to nine", label: "۰ تا ۹", words: ["0", "تا", "9"], caps: [true, false, true] },
            { tag: "combination", label: "Ctrl+Z", words: ["Ctrl+Z"], caps: [true] },
            { tag: "arrows and punctuation", label: "↓ یا -", words: ["↓", "یا", "-"], caps: [true, false, true] },
            { tag: "four keys", label: "Enter یا PageDown یا B یا .",
              words: ["Enter", "یا", "PageDown", "یا", "B", "یا", "."],
              caps: [true, false, true, false, true, false, true] }
        ]
    }

    function test_keyCaps(data) {
        begin()
        const parts = find("hostKeys").keySheet().keyCaps(data.label)
        compare(parts.map(part => part.text), data.words)
        compare(parts.map(part => part.cap), data.caps)
    }

    function test_cheatSheet_data() {
        return [
            { tag: "home", page: "Home", entry: "باز کردن گزینهٔ همان شماره، از بالا" },
            { tag: "categories", page: "SelectCategory", entry: "دادن نوبت به خانوادهٔ بعدی" },
            { tag: "four options", page: "Question", entry: "انتخاب گزینهٔ اول تا چهارم", absent: "پاسخ صحیح" },
            { tag: "speed", page: "Question", speed: true, entry: "پاسخ صحیح", absent: "انتخاب گزینهٔ اول تا چهارم" },
            { tag: "pantomime", page: "Pantomime", entry: "نوشتن امتیاز، مثلاً ۷۵۰" },
            { tag: "leaderboard", page: "Leaderboard", entry: "پایین رفتن در فهرست" },
            { tag: "settings", page: "Settings", entry: "زبانهٔ بعدی" }
        ]
    }

    function test_cheatSheet(data) {
        begin()
        if (data.page !== "Home") {
            Bridge.selectedGroup = "g1"
            Bridge.selectedQuestion = questions()[1]
            game.speedMode = data.speed === true
            goTo(data.page)
        }
        press(Qt.Key_F1)
        const sheet = find("keySheet")
        tryCompare(sheet, "opened", true)
        const texts = sheet.entries.map(entry => entry.text)
        verify(texts.indexOf(data.entry) >= 0, JSON.stringify(texts))
        verify(texts.indexOf("نمایش یا بستن همین راهنما") >= 0)
        if (data.absent)
            verify(texts.indexOf(data.absent) < 0, JSON.stringify(texts))
        // The sheet's own keys, read from the right: "F1" in Latin digits
        // (the game's font would draw "F۱"), then "or", then "؟".
        const caps = capRows(sheet)
        const last = caps[caps.length - 1]
        compare(last.map(cap => cap.modelData.text), ["F1", "یا", "؟"])
        const f1 = findChild(last[0], "keyCap")
        tryCompare(f1.font, "family", "Vazirmatn")
        verify(last[0].x > last[2].x)
        press(Qt.Key_F1)
        tryCompare(sheet, "opened", false)
        keyClick("?")
        tryCompare(sheet, "opened", true)
        press(Qt.Key_Escape)
        tryCompare(sheet, "opened", false)
    }
}
