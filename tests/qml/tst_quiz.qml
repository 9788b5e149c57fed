import QtQuick
import QtTest

// Whole turns of the quiz, driven through the screens over a real bridge.
GameTestCase {
    id: testCase

    name: "Quiz"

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
    // The titles as tiles and headings show them: in standard spelling.
    readonly property var shownTitles: titles.map(title => title.replace("بهره وری", "بهره\u200Cوری")
                                                  .replace("ایران شناسی", "ایران\u200Cشناسی")
                                                  .replace("کتاب شناسی", "کتاب\u200Cشناسی"))
    readonly property string categoryKey: "دسته بندی"
    readonly property string exhaustedToast: "سوالات این دسته\u200Cبندی به اتمام رسیده است"
    readonly property string lockToast: "تغییر کاربر هنگام پاسخ سوال مجاز نمی\u200Cباشد"

    // Members of g1 in turn order: f1, f2, f3.
    readonly property var families: [
        { "_id": "f1", "name": "آبی", "color": "#3779FF", "group": "g1", "score": 0 },
        { "_id": "f2", "name": "سبز", "color": "#12D18E", "group": "g1", "score": 10 },
        { "_id": "f3", "name": "نارنجی", "color": "#FF981F", "group": "g1", "score": 3 },
        { "_id": "f4", "name": "تنها", "color": "#101060", "group": "g-solo", "score": 1 }
    ]
    readonly property var groups: [
        { "_id": "g1", "name": "گروه یک" },
        { "_id": "g-solo", "name": "گروه تک" },
        { "_id": "g-empty", "name": "گروه خالی" }
    ]

    SignalSpy {
        id: soundSpy

        signalName: "soundPlayed"
    }

    function makeQuestion(id, category, right, points) {
        const record = { "_id": id, "سوال": "متن " + id, "A": "الف " + id, "B": "ب " + id,
                         "C": "ج " + id, "D": "د " + id, "گزینه صحیح": right, "امتیاز": points }
        record[categoryKey] = titles[category]
        return record
    }

    // One question per category unless the test brings its own bank; q0 is
    // the only question of the first category, its right letter is B, 7 points.
    function defaultQuestions() {
        return titles.map((title, i) => makeQuestion("q" + i, i, "B", 7 + i))
    }

    // The data folder lives as long as this file's engine: start each test
    // with an empty answer log and nothing drawn.
    function startQuiz(seed) {
        Bridge.answersList = []
        Bridge.selectedQuestion = {}
        return startGame(seed)
    }

    function sounds() {
        const played = []
        for (let i = 0; i < soundSpy.count; ++i)
            played.push(soundSpy.signalArguments[i][0])
        return played
    }

    function scoreText(familyId) {
        return findChild(find("scoreCell_" + familyId), "scoreText").text
    }

    function clickWhenReady(objectName) {
        const item = find(objectName)
        tryVerify(() => item.visible && item.width > 0, 3000, objectName + " is not shown")
        mouseClick(item)
        return item
    }

    // Home page → group selection → category selection → question, the way a
    // host gets there. Leaves the sound spy cleared at the question.
    function openQuestion(options) {
        const opts = options ?? {}
        startQuiz({ "families": opts.families ?? families, "groups": groups,
                    "questions": opts.questions ?? defaultQuestions() })
        soundSpy.target = game
        clickWhenReady(opts.speed ? "homeEntry_SelectGroup_speed" : "homeEntry_SelectGroup")
        waitForPage("SelectGroup")
        clickWhenReady("startButton_" + (opts.group ?? "g1"))
        waitForPage("SelectCategory")
        clickWhenReady("categoryTile_" + (opts.tile ?? 0))
        const question = waitForPage("Question")
        soundSpy.clear()
        return question
    }

    function answerRecord() {
        const answers = TestData.readArray("answers.json")
        compare(answers.length, 1, "one answer is logged")
        return answers[0]
    }

    function questionIds() {
        return TestData.readArray("questions.json").map(q => q._id)
    }

    function cleanup() {
        soundSpy.target = null
        soundSpy.clear()
    }

    function test_groupSelectionLists() {
        startQuiz({ "families": families, "groups": groups })
        goTo("SelectGroup")
        const list = find("groupList")
        compare(list.count, 3)
        tryVerify(() => findChild(game.contentItem, "groupRow_g-empty") !== null)
        compare(find("groupName_g1").text, "گروه یک")
        compare(find("groupName_g1").textFormat, Text.PlainText)
        const strip = find("memberStrip_g1")
        compare(strip.count, 3)
        compare(strip.model.toArray().map(f => f._id), ["f1", "f2", "f3"])
        compare(find("memberStrip_g-empty").count, 0)
        verify(find("groupRow_g1").y < find("groupRow_g-solo").y)
        verify(find("groupRow_g-solo").y < find("groupRow_g-empty").y)
        compare(find("groupRow_g1").height, 64)
        // The group names stand in the right third, under their heading.
        const header = find("groupHeader")
        verify(header.width > 0)
        compare(find("groupName_g1").width, header.width)
        compare(header.mapToItem(null, header.width, 0).x,
                find("groupName_g1").mapToItem(null, header.width, 0).x + 5)
    }

    function test_startingAGroupGivesTheTurnToItsFirstFamily() {
        startQuiz({ "families": families, "groups": groups })
        soundSpy.target = game
        goTo("SelectGroup")
        soundSpy.clear()
        clickWhenReady("startButton_g1")
        waitForPage("SelectCategory")
        compare(Bridge.selectedGroup, "g1")
        compare(Bridge.selectedUser, "f1")
        compare(sounds(), ["click"])
        compare(game.speedMode, false)
    }

    // The pantomime game uses the same screen with another page after it.
    function test_groupSelectionOpensItsNextPage() {
        startQuiz({ "families": families, "groups": groups })
        const page = goTo("SelectGroup")
        compare(page.nextPage, "SelectCategory")
        page.nextPage = "Leaderboard"
        clickWhenReady("startButton_g-solo")
        waitForPage("Leaderboard")
        compare(Bridge.selectedGroup, "g-solo")
        compare(Bridge.selectedUser, "f4")
    }

    function test_everyTileDrawsItsOwnCategory_data() {
        return titles.map((title, i) => ({ tag: "tile " + i, tile: i }))
    }

    function test_everyTileDrawsItsOwnCategory(data) {
        const questions = defaultQuestions().concat([makeQuestion("extra", data.tile, "A", 1)])
        startQuiz({ "families": families, "groups": groups, "questions": questions })
        Bridge.selectedGroup = "g1"
        goTo("SelectCategory")
        const tile = find("categoryTile_" + data.tile)
        compare(tile.title, titles[data.tile])
        compare(tile.count, 2)
        compare(findChild(tile, "tileLabel").text, shownTitles[data.tile] + "(2)")
        mouseClick(tile)
        waitForPage("Question")
        compare(Bridge.selectedQuestion[categoryKey], titles[data.tile])
        compare(find("categoryHeading").text, shownTitles[data.tile])
        compare(TestData.readArray("answers.json").length, 0, "drawing does not answer")
    }

    function test_exhaustedCategory_data() {
        return [
            { tag: "empty bank", questions: [] },
            { tag: "other categories only", questions: [makeQuestion("q1", 1, "A", 5)] }
        ]
    }

    function test_exhaustedCategory(data) {
        startQuiz({ "families": families, "groups": groups, "questions": data.questions })
        soundSpy.target = game
        Bridge.selectedGroup = "g1"
        const categoryPage = goTo("SelectCategory")
        soundSpy.clear()
        const tile = find("categoryTile_0")
        compare(tile.count, 0)
        compare(findChild(tile, "tileLabel").text, shownTitles[0] + "(0)")
        mouseClick(tile)
        waitForToast(exhaustedToast, "error")
        compare(sounds(), ["click"])
        wait(400)
        compare(game.currentPage, "SelectCategory")
        compare(page(), categoryPage)
        compare(JSON.stringify(Bridge.selectedQuestion), "{}")
    }

    function test_fourOptionAnswers_data() {
        return [
            { tag: "right", click: "optionB", state: "RightAnswer", sound: "win", points: 7, answer: "B",
              states: { "A": "NotAnswered", "B": "CorrectAnswer", "C": "NotAnswered", "D": "NotAnswered" } },
            { tag: "wrong", click: "optionD", state: "WrongAnswer", sound: "lose", points: 0, answer: "D",
              states: { "A": "NotAnswered", "B": "CorrectAnswer", "C": "NotAnswered", "D": "WrongAnswer" } }
        ]
    }

    function test_fourOptionAnswers(data) {
        const page = openQuestion()
        compare(page.userAnswerState, "")
        compare(find("judgeRight").visible, false)
        clickWhenReady(data.click)
        compare(page.userAnswerState, data.state)
        compare(sounds(), ["click", data.sound])
        compare(page.clock.running, false)

        compare(Bridge.getFamilyScore("f1"), data.points)
        compare(scoreText("f1"), String(data.points))
        compare(TestData.readArray("families.json").find(f => f._id === "f1").score, data.points)
        compare(Bridge.getFamilyScore("f2"), 10, "only the family in turn scores")

        for (const letter of ["A", "B", "C", "D"]) {
            const option = find("option" + letter)
            compare(option.state, data.states[letter], letter)
            tryCompare(findChild(option, "optionBase"), "opacity", data.states[letter] === "NotAnswered" ? 0.35 : 1)
        }
        compare(findChild(find("optionB"), "optionMark").materialIcon, "mdi-checkbox-marked")
        compare(findChild(find("optionD"), "optionMark").materialIcon,
                data.tag === "wrong" ? "mdi-close-box" : "mdi-checkbox-blank-outline")
        compare(find("categoryHeading").color, "#ffffff")

        const record = answerRecord()
        compare(record._id, "q0")
        compare(record.user, "f1")
        compare(record.userWasRight, data.state === "RightAnswer")
        compare(record.userAnswer, data.answer)
        compare(record["امتیاز"], 7)
        verify(questionIds().indexOf("q0") === -1)
        compare(questionIds().length, titles.length - 1)
    }

    function test_answerIsJudgedOnce() {
        const page = openQuestion()
        clickWhenReady("optionA")
        compare(page.userAnswerState, "WrongAnswer")
        mouseClick(find("optionB"))
        page.tick()
        compare(page.userAnswerState, "WrongAnswer")
        compare(sounds(), ["click", "lose"])
        compare(TestData.readArray("answers.json").length, 1)
        compare(Bridge.getFamilyScore("f1"), 0)
    }

    // The clock is moved on to its last second; the real timer gives the
    // eleventh tick.
    function test_timeOutFourOptions() {
        const page = openQuestion()
        page.elapsedSec = page.maxSecToAnswer
        compare(page.userAnswerState, "")
        tryCompare(page, "userAnswerState", "WrongAnswer", 3000)
        compare(page.elapsedSec, page.maxSecToAnswer + 1)
        compare(sounds(), ["lose"])
        compare(page.clock.running, false)
        for (const letter of ["A", "C", "D"])
            compare(find("option" + letter).state, "NotAnswered", letter)
        compare(find("optionB").state, "CorrectAnswer")
        const record = answerRecord()
        compare(record.userWasRight, false)
        compare(record.userAnswer, "")
        compare(Bridge.getFamilyScore("f1"), 0)
    }

    // Once in real time: nothing happens on the tenth tick, the eleventh
    // ends the question, and the progress bar has then reached its end.
    function test_timeOutInRealTime() {
        const page = openQuestion()
        const progress = find("timeProgress")
        tryCompare(page, "elapsedSec", 10, 13000)
        compare(page.userAnswerState, "")
        verify(progress.value < 1, "the bar trails the clock")
        tryCompare(page, "userAnswerState", "WrongAnswer", 3000)
        compare(page.elapsedSec, 11)
        tryCompare(progress, "value", 1, 2000)
        compare(answerRecord().userAnswer, "")
    }

    function test_progressBarTrailsTheClock() {
        const page = openQuestion()
        page.clock.stop()
        const progress = find("timeProgress")
        tryCompare(progress, "value", page.elapsedSec / 10, 2000)
        page.elapsedSec = 5
        verify(progress.value < 0.5)
        tryCompare(progress, "value", 0.5, 2000)
    }

    function test_speedAnswers_data() {
        return [
            { tag: "right", click: "judgeRight", state: "RightAnswer", sound: "win", points: 7, answer: "B" },
            { tag: "wrong", click: "judgeWrong", state: "WrongAnswer", sound: "lose", points: 0, answer: "" }
        ]
    }

    function test_speedAnswers(data) {
        const page = openQuestion({ "speed": true })
        compare(game.speedMode, true)
        compare(findChild(game.contentItem, "optionA"), null, "no options in the speed variant")
        compare(find("judgeRight").state, "CorrectAnswer")
        compare(find("judgeWrong").state, "WrongAnswer")
        clickWhenReady(data.click)
        compare(page.userAnswerState, data.state)
        compare(sounds(), ["click", data.sound])
        compare(Bridge.getFamilyScore("f1"), data.points)
        compare(scoreText("f1"), String(data.points))
        compare(find("judgeRight").state, "CorrectAnswer", "the judgement buttons keep their looks")
        compare(find("judgeWrong").state, "WrongAnswer")
        const record = answerRecord()
        compare(record.userWasRight, data.state === "RightAnswer")
        compare(record.userAnswer, data.answer)
        compare(record.user, "f1")
    }

    function test_lowerCaseRightLetter() {
        const questions = [makeQuestion("lower", 0, "c", 4)]
        const page = openQuestion({ "questions": questions })
        clickWhenReady("optionC")
        compare(page.userAnswerState, "RightAnswer")
        compare(find("optionC").state, "CorrectAnswer")
        compare(Bridge.getFamilyScore("f1"), 4)
        compare(answerRecord().userAnswer, "C")
    }

    function test_lockDuringTheQuestion() {
        const page = openQuestion()
        const home = find("homeButton")
        compare(game.switchUserLock, true)
        compare(home.opacity, 0)
        compare(home.enabled, false)
        mouseClick(find("scoreCell_f2"))
        waitForToast(lockToast, "error")
        compare(Bridge.selectedUser, "f1")
        compare(sounds(), ["click"])

        clickWhenReady("optionB")
        mouseClick(find("scoreCell_f3"))
        compare(Bridge.selectedUser, "f1", "still locked after the answer")
        compare(home.opacity, 0)

        clickWhenReady("backButton")
        waitForPage("SelectCategory")
        compare(game.switchUserLock, false)
        compare(home.opacity, 1)
        compare(home.enabled, true)
    }

    function test_backButtonPassesTheTurn_data() {
        return [
            { tag: "next family", group: "g1", before: "f1", after: "f2" },
            { tag: "last wraps to first", group: "g1", before: "f3", after: "f1" },
            { tag: "single family keeps it", group: "g-solo", before: "f4", after: "f4" }
        ]
    }

    function test_backButtonPassesTheTurn(data) {
        const questions = defaultQuestions().concat([makeQuestion("second", 0, "A", 2)])
        startQuiz({ "families": families, "groups": groups, "questions": questions })
        soundSpy.target = game
        Bridge.selectedGroup = data.group
        Bridge.selectedUser = data.before
        goTo("SelectCategory")
        compare(find("categoryTile_0").count, 2)
        mouseClick(find("categoryTile_0"))
        const page = waitForPage("Question")
        compare(find("backButton").visible, false, "no way back before the answer")
        page.processAnswer("")
        const back = find("backButton")
        compare(back.text, "بازگشت به دسته\u200Cبندی")
        soundSpy.clear()
        mouseClick(back)
        mouseClick(back)
        waitForPage("SelectCategory")
        compare(Bridge.selectedUser, data.after, "the turn moves once for a double click")
        compare(sounds(), ["click"])
        compare(find("categoryTile_0").count, 1)
    }

    function test_rightAnswerCreditsTheFamilyInTurn() {
        startQuiz({ "families": families, "groups": groups, "questions": defaultQuestions() })
        Bridge.selectedGroup = "g1"
        goTo("SelectCategory")
        mouseClick(find("scoreCell_f3"))
        compare(Bridge.selectedUser, "f3")
        mouseClick(find("categoryTile_2"))
        waitForPage("Question")
        clickWhenReady("optionB")
        compare(Bridge.getFamilyScore("f3"), 3 + 9)
        compare(scoreText("f3"), "12")
        compare(Bridge.getFamilyScore("f1"), 0)
        compare(answerRecord().user, "f3")
    }

    // A group without families cannot start: no question is used up for nobody.
    function test_groupWithoutMembers() {
        startQuiz({ "families": families, "groups": groups, "questions": defaultQuestions() })
        goTo("SelectGroup")
        clickWhenReady("startButton_g-empty")
        waitForToast("این گروه هیچ خانواده‌ای ندارد؛ اول در تنظیمات خانواده‌ها را به آن اضافه کنید", "error")
        wait(400)
        compare(game.currentPage, "SelectGroup")
        compare(Bridge.selectedGroup, "")
        compare(Bridge.questionList.length, 8)
    }

    function test_missingKeysShowNothing() {
        const bare = { "_id": "bare" }
        bare[categoryKey] = titles[0]
        const page = openQuestion({ "questions": [bare] })
        compare(find("questionText").text, "")
        for (const letter of ["A", "B", "C", "D"])
            compare(findChild(find("option" + letter), "optionTitle").text, "", letter)
        compare(page.score, 0)
        compare(page.rightAnswer, "")
        page.elapsedSec = page.maxSecToAnswer
        tryCompare(page, "userAnswerState", "WrongAnswer", 3000)
        const record = answerRecord()
        compare(record.userWasRight, false, "a time-out is never right")
        compare(Bridge.getFamilyScore("f1"), 0)
    }

    // A long question on the smallest window: the banner gives way so that
    // the clock still shows inside the panel.
    function test_longQuestionFitsTheSmallestWindow() {
        const questions = [makeQuestion("long", 0, "A", 1)]
        questions[0]["سوال"] = "پرسشی بسیار بلند ".repeat(30)
        openQuestion({ "questions": questions })
        game.width = game.minimumWidth
        game.height = game.minimumHeight
        const progress = find("timeProgress")
        tryVerify(() => progress.mapToItem(null, 0, progress.height).y <= game.height - 24 * game.uiScale, 2000,
                  "the progress bar is pushed out of the panel")
        verify(find("optionD").mapToItem(null, 0, 64).y <= progress.mapToItem(null, 0, 0).y)
    }

    function test_markupIsShownLiterally() {
        const questions = [makeQuestion("<i>id</i>", 0, "A", 1)]
        questions[0]["سوال"] = "<b>x</b> &amp; y"
        questions[0]["A"] = "<u>الف</u>"
        const page = openQuestion({ "questions": questions })
        const text = find("questionText")
        compare(text.text, "<b>x</b> &amp; y")
        compare(text.textFormat, Text.PlainText)
        const title = findChild(find("optionA"), "optionTitle")
        compare(title.text, "<u>الف</u>")
        compare(title.textFormat, Text.PlainText)
        compare(find("categoryHeading").textFormat, Text.PlainText)
    }
}
