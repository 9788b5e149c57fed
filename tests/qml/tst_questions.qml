import QtQuick
import QtTest

// The questions tab of the settings, its dialogs, the import preview and the
// offer to bring asked questions back when a category tile has run out.
GameTestCase {
    id: testCase

    name: "Questions"

    readonly property string history: "تاریخ ایران و جهان"
    readonly property string productivity: "بهره وری در کار و صنعت"
    readonly property string sport: "هنری و ورزشی"
    readonly property var families: [
        { "_id": "f1", "name": "آبی", "color": "#3779FF", "group": "g1", "score": 0 }
    ]
    readonly property var groups: [{ "_id": "g1", "name": "گروه یک" }]

    function question(id, category, text) {
        return { "_id": id, "دسته بندی": category, "سوال": text, "A": "یک", "B": "دو", "C": "سه", "D": "چهار",
                 "گزینه صحیح": "B", "امتیاز": 10 }
    }

    function answered(record) {
        const copy = JSON.parse(JSON.stringify(record))
        copy.user = "f1"
        copy.userWasRight = true
        copy.userAnswer = "B"
        return copy
    }

    // Three questions left (one typed with a zero-width non-joiner in its
    // category) and two asked, one of them history.
    function defaultBank() {
        return [question("h1", history, "جنگ چالدران در چه سالی بود؟"),
                question("p1", "بهره\u200Cوری در کار و صنعت", "بهره\u200Cوری یعنی چه؟"),
                question("s1", sport, "توپ فوتبال چند ضلعی است؟")]
    }

    function defaultLog() {
        return [answered(question("h0", history, "پایتخت صفویان؟")), answered(question("s0", sport, "والیبال؟"))]
    }

    function openTab(bank, log) {
        Bridge.answersList = log ?? defaultLog()
        startGame({ "families": families, "groups": groups, "questions": bank ?? defaultBank() })
        goTo("Settings")
        mouseClick(find("questionsTab"))
        tryVerify(() => String(find("settingsLoader").source).indexOf("SettingsQuestion") >= 0
                  && find("settingsLoader").status === Loader.Ready)
        // Let the layouts settle before anything is clicked.
        waitForRendering(find("settingsLoader").item)
        return find("questionList")
    }

    function shownIds() {
        const list = find("questionList")
        const ids = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            list.forceLayout()
            ids.push(list.itemAtIndex(i).objectName.replace("questionRow_", ""))
        }
        return ids
    }

    // An item of the question dialog: its option rows are made by a
    // repeater, which only the visual tree reaches.
    function field(objectName) {
        const item = findChild(find("questionDialog").contentItem, objectName)
        verify(item, "no field named " + objectName)
        return item
    }

    // An item of the list, once the list has made it.
    function listItem(objectName) {
        tryVerify(() => findChild(find("questionList"), objectName) !== null, 3000, "no row item " + objectName)
        return findChild(find("questionList"), objectName)
    }

    // The tab makes its dialogs when first opened: they are looked up after.
    function openDialog(objectName, opener) {
        mouseClick(typeof opener === "string" ? (opener.startsWith("question") && opener !== "questionsTab"
                                                  ? listItem(opener) : find(opener)) : opener)
        const dialog = find(objectName)
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function stored(id) {
        return TestData.readArray("questions.json").find(record => record._id === id)
    }

    // --- the list ---

    // A bank too big to count on the spot (the limit lowered to show it with
    // a small one): after a change the tab keeps its counts and fills the
    // new ones when they are made.
    function test_bigBankCountsFilledWhenMade() {
        const limit = Bridge.questionSummary.onTheSpotLimit
        Bridge.questionSummary.onTheSpotLimit = 0
        try {
            openTab()
            tryCompare(find("questionCounts"), "text", "3 سؤال مانده، 2 پرسیده\u200Cشده")
            compare(find("questionCategoryFilter").count, 9)
            verify(Bridge.removeQuestion("s1"))
            tryCompare(find("questionCounts"), "text", "2 سؤال مانده، 2 پرسیده\u200Cشده")
            find("questionCategoryFilter").currentIndex = 8
            compare(find("questionCounts").text, "1 سؤال مانده، 1 پرسیده\u200Cشده")
        } finally {
            Bridge.questionSummary.onTheSpotLimit = limit
        }
    }

    function test_listFiltersAndCounts() {
        const list = openTab()
        compare(shownIds(), ["s1", "p1", "h1"], "newest first")
        compare(find("questionCounts").text, "3 سؤال مانده، 2 پرسیده\u200Cشده")

        const filter = find("questionCategoryFilter")
        compare(filter.count, 9)
        compare(filter.model[1], "بهره\u200Cوری در کار و صنعت")
        filter.currentIndex = 1
        compare(shownIds(), ["p1"], "a category typed with its non-joiner is counted and listed")
        compare(find("questionCounts").text, "1 سؤال مانده، 0 پرسیده\u200Cشده")
        filter.currentIndex = 8
        compare(shownIds(), ["h1"])
        compare(find("questionCounts").text, "1 سؤال مانده، 1 پرسیده\u200Cشده")

        filter.currentIndex = 0
        const search = find("questionSearchField")
        search.text = "بهره وری"
        compare(shownIds(), ["p1"], "search ignores how the joins are typed")
        search.text = "چهار"
        compare(list.count, 3, "options are searched too")
        search.text = "نیست"
        compare(list.count, 0)
        search.text = ""
        compare(list.count, 3)
        compare(listItem("questionText_h1").text, "جنگ چالدران در چه سالی بود؟")
        compare(listItem("questionText_h1").textFormat, Text.PlainText)
    }

    // --- the dialog ---

    function test_dialogNamesEveryBadField_data() {
        return [
            { tag: "everything empty", set: {}, clearPoints: true,
              errors: { "دسته بندی": "«دسته\u200Cبندی» انتخاب نشده است.", "سوال": "«متن سؤال» خالی است.",
                        "A": "«گزینهٔ A» خالی است.", "B": "«گزینهٔ B» خالی است.",
                        "C": "«گزینهٔ C» خالی است.", "D": "«گزینهٔ D» خالی است.",
                        "گزینه صحیح": "«گزینهٔ درست» خالی است.", "امتیاز": "«امتیاز» خالی است." } },
            { tag: "equal options, points out of range",
              set: { category: 2, question: "سؤال؟", A: "یک", B: "دو", C: "یك", D: "چهار", answer: "C", points: "1001" },
              errors: { "C": "«گزینهٔ C» با «گزینهٔ A» یکی است؛ گزینه\u200Cها باید با هم فرق داشته باشند.",
                        "امتیاز": "«امتیاز» باید عددی درست از ۱ تا ۱۰۰۰ باشد." } },
            { tag: "points not whole",
              set: { category: 0, question: "سؤال؟", A: "1", B: "2", C: "3", D: "4", answer: "A", points: "2.5" },
              errors: { "امتیاز": "«امتیاز» باید عددی درست از ۱ تا ۱۰۰۰ باشد." } }
        ]
    }

    function fill(set, clearPoints) {
        if (set.category !== undefined)
            field("questionCategoryBox").currentIndex = set.category
        if (set.question !== undefined)
            field("questionTextField").text = set.question
        for (const letter of ["A", "B", "C", "D"]) {
            if (set[letter] !== undefined)
                field("questionOption" + letter).text = set[letter]
        }
        if (set.answer !== undefined)
            mouseClick(field("questionAnswer" + set.answer))
        if (set.points !== undefined)
            field("questionPointsField").text = set.points
        if (clearPoints)
            field("questionPointsField").text = ""
    }

    function test_dialogNamesEveryBadField(data) {
        openTab()
        const dialog = openDialog("questionDialog", "addQuestionButton")
        compare(find("questionDialog_title").text, "افزودن سؤال")
        fill(data.set, data.clearPoints)
        mouseClick(find("questionDialog_submit"))
        verify(dialog.opened, "the dialog stays open")
        for (const key of ["دسته بندی", "سوال", "A", "B", "C", "D", "گزینه صحیح", "امتیاز"]) {
            const label = field("questionError_" + key)
            compare(label.text, data.errors[key] ?? "", key)
            compare(label.visible, data.errors[key] !== undefined, key)
        }
        compare(Bridge.questionList.length, 3)
        closeDialog(dialog)
    }

    function closeDialog(dialog) {
        mouseClick(find(dialog.objectName + "_cancel"))
        tryCompare(dialog, "visible", false)
    }

    function test_addQuestion() {
        openTab()
        const dialog = openDialog("questionDialog", "addQuestionButton")
        fill({ category: 3, question: "  پايتخت   کدام است؟ ", A: "تهران", B: "کرج", C: "قم", D: "ري", answer: "A",
               points: "۱۵" })
        mouseClick(find("questionDialog_submit"))
        waitForToast("سؤال با موفقیت افزوده شد", "success")
        tryCompare(dialog, "visible", false)

        const bank = TestData.readArray("questions.json")
        compare(bank.length, 4)
        const record = bank[3]
        compare(Object.keys(record).sort(), ["A", "B", "C", "D", "_id", "امتیاز", "دسته بندی", "سوال", "گزینه صحیح"])
        verify(/^[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/.test(record._id), record._id)
        compare(record["دسته بندی"], "ایران شناسی و هویت ملی")
        compare(record["سوال"], "پایتخت کدام است؟")
        compare(record.D, "ری")
        compare(record["گزینه صحیح"], "A")
        compare(record["امتیاز"], 15)
        compare(shownIds()[0], record._id)
        // The next opening starts blank.
        openDialog("questionDialog", "addQuestionButton")
        compare(field("questionTextField").text, "")
        compare(field("questionPointsField").text, "10")
        closeDialog(dialog)
    }

    function test_editAndDeleteQuestion() {
        openTab()
        const dialog = openDialog("questionDialog", "questionText_p1")
        compare(find("questionDialog_title").text, "ویرایش سؤال")
        compare(field("questionCategoryBox").currentIndex, 0)
        compare(field("questionTextField").text, "بهره\u200Cوری یعنی چه؟")
        compare(field("questionAnswerB").checked, true)
        compare(field("questionPointsField").text, "10")
        field("questionTextField").text = "بهره\u200Cوری چیست؟"
        mouseClick(field("questionAnswerD"))
        mouseClick(find("questionDialog_submit"))
        waitForToast("سؤال با موفقیت ویرایش شد", "success")
        tryCompare(dialog, "visible", false)
        const record = stored("p1")
        compare(record["سوال"], "بهره\u200Cوری چیست؟")
        compare(record["گزینه صحیح"], "D")
        compare(record["دسته بندی"], productivity, "the stored title is the specified one")
        compare(listItem("questionText_p1").text, "بهره\u200Cوری چیست؟")

        const remove = openDialog("questionRemoveDialog", "questionDelete_s1")
        compare(find("questionRemoveDialog_question").text, "آیا از حذف \"توپ فوتبال چند ضلعی است؟\" اطمینان دارید؟")
        mouseClick(find("questionRemoveDialog_submit"))
        waitForToast("سؤال با موفقیت حذف شد", "success")
        tryCompare(remove, "visible", false)
        compare(shownIds(), ["p1", "h1"])
        compare(stored("s1"), undefined)
    }

    // --- import ---

    function test_importPreviewShowsBadRows() {
        openTab()
        const text = "دسته\u200Cبندی\tسؤال\tA\tB\tC\tD\tگزینهٔ درست\tامتیاز\n"
                + history + "\tسؤال تازه؟\t۱\t۲\t۳\t۴\tA\t5\n"
                + history + "\t\t۱\t۲\t۳\t۴\tE\t5\n"
                + sport + "\tتوپ فوتبال چند ضلعی است؟\t۱\t۲\t۳\t۴\tA\t5\n"
                + "آشپزی\tسؤال دیگر؟\t۱\t۲\t۳\t۴\tA\t0\n"
        const page = find("settingsLoader").item
        page.preview(Bridge.previewQuestionText(text))
        const dialog = find("importDialog")
        tryCompare(dialog, "opened", true)
        compare(find("importSummary").text, "1 ردیف درست است و افزوده می\u200Cشود.\n"
                + "1 ردیف سؤالی تکراری دارد و کنار گذاشته می\u200Cشود.\n"
                + "2 ردیف ایراد دارد و افزوده نمی\u200Cشود:")
        const rows = find("importBadRows")
        compare(rows.count, 4)
        const texts = []
        for (let i = 0; i < rows.count; ++i) {
            rows.positionViewAtIndex(i, ListView.Contain)
            texts.push(findChild(rows.itemAtIndex(i), "importBadRowText").text)
        }
        compare(texts[0], "ردیف 3، متن سؤال: «متن سؤال» خالی است.")
        compare(texts[1], "ردیف 3، گزینهٔ درست: «گزینهٔ درست» باید یکی از حرف\u200Cهای A، B، C یا D باشد.")
        compare(texts[2], "ردیف 5، دسته\u200Cبندی: «دسته\u200Cبندی» «آشپزی» یکی از هشت دستهٔ بازی نیست.")
        compare(texts[3], "ردیف 5، امتیاز: «امتیاز» باید عددی درست از ۱ تا ۱۰۰۰ باشد.")
        compare(find("importDialog_submit").text, "افزودن 1 سؤال")
        compare(Bridge.questionList.length, 3, "nothing is added before the host agrees")

        mouseClick(find("importDialog_submit"))
        waitForToast("1 سؤال به بانک افزوده شد", "success")
        tryCompare(dialog, "visible", false)
        const bank = TestData.readArray("questions.json")
        compare(bank.length, 4)
        compare(bank[3]["سوال"], "سؤال تازه؟")
        compare(shownIds().length, 4)
    }

    function test_pasteFromClipboard() {
        openTab()
        const source = createTemporaryQmlObject("import QtQuick; TextEdit { visible: false }", testCase)
        source.text = sport + "\tسؤال چسبانده؟\tالف\tب\tج\tد\tب\t20"
        source.selectAll()
        source.copy()
        mouseClick(find("pasteButton"))
        const dialog = find("importDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.good, 1)
        compare(find("importBadRows").count, 0)
        mouseClick(find("importDialog_submit"))
        tryCompare(dialog, "visible", false)
        const record = TestData.readArray("questions.json")[3]
        compare(record["سوال"], "سؤال چسبانده؟")
        compare(record["گزینه صحیح"], "B")
        compare(record["امتیاز"], 20)
    }

    function test_importErrorOffersNothing() {
        openTab()
        find("settingsLoader").item.preview(Bridge.previewQuestionText("category,question,answer\nx,y,z"))
        const dialog = find("importDialog")
        tryCompare(dialog, "opened", true)
        compare(find("importError").text, "ستون\u200Cهای «گزینهٔ A»، «گزینهٔ B»، «گزینهٔ C»، «گزینهٔ D»، «امتیاز» در ردیف عنوان نیست.")
        compare(find("importDialog_submit").visible, false)
        closeDialog(dialog)
    }

    // An update's new bundled questions join a bank the host already has.
    function test_addNewBundledQuestions() {
        openTab()
        const button = find("addBundledButton")
        const offered = Bridge.countNewBundledQuestions()
        verify(offered > 100, "the bundled bank is embedded")
        compare(button.visible, true)
        compare(button.text, "افزودن " + offered + " سؤال تازهٔ بازی")
        mouseClick(button)
        waitForToast(offered + " سؤال تازهٔ بازی به بانک افزوده شد", "success")
        compare(TestData.readArray("questions.json").length, 3 + offered)
        tryCompare(button, "visible", false)
    }

    // --- replay ---

    function test_replayFromTheTab() {
        openTab()
        find("questionCategoryFilter").currentIndex = 8
        const dialog = openDialog("replayDialog", "replayButton")
        compare(find("replayDialog_text").text, "1 سؤال پرسیده\u200Cشده از «تاریخ ایران و جهان» به بانک برمی\u200Cگردد تا دوباره پرسیده شود. تاریخچهٔ پاسخ\u200Cها دست نمی\u200Cخورد.")
        mouseClick(find("replayDialog_submit"))
        waitForToast("1 سؤال «تاریخ ایران و جهان» به بانک برگشت", "success")
        tryCompare(dialog, "visible", false)
        compare(shownIds(), ["h0", "h1"])
        compare(find("questionCounts").text, "2 سؤال مانده، 0 پرسیده\u200Cشده")
        compare(find("replayButton").enabled, false)
        compare(TestData.readArray("answers.json").length, 2, "the log stays")

        find("questionCategoryFilter").currentIndex = 0
        openDialog("replayDialog", "replayButton")
        mouseClick(find("replayDialog_submit"))
        waitForToast("1 سؤال به بانک برگشت", "success")
        compare(TestData.readArray("questions.json").map(q => q._id), ["h1", "p1", "s1", "h0", "s0"])
    }

    function test_exhaustedTileOffersReplay() {
        Bridge.answersList = defaultLog()
        startGame({ "families": families, "groups": groups, "questions": [question("s1", sport, "؟")] })
        Bridge.selectedGroup = "g1"
        goTo("SelectCategory")
        const tile = find("categoryTile_7")
        compare(tile.count, 0)
        const dialog = find("categoryReplayDialog")
        mouseClick(tile)
        tryCompare(dialog, "opened", true)
        compare(find("categoryReplayDialog_text").text, "سؤال\u200Cهای دستهٔ «تاریخ ایران و جهان» تمام شده است.\n"
                + "1 سؤال پرسیده\u200Cشده از «تاریخ ایران و جهان» به بانک برمی\u200Cگردد تا دوباره پرسیده شود. تاریخچهٔ پاسخ\u200Cها دست نمی\u200Cخورد.")
        compare(toastTexts().length, 0, "the offer replaces the toast")

        // Declining leaves everything as it was.
        mouseClick(find("categoryReplayDialog_cancel"))
        tryCompare(dialog, "visible", false)
        compare(Bridge.questionList.length, 1)

        mouseClick(tile)
        tryCompare(dialog, "opened", true)
        mouseClick(find("categoryReplayDialog_submit"))
        waitForPage("Question")
        compare(Bridge.selectedQuestion._id, "h0")
        compare(TestData.readArray("questions.json").map(q => q._id), ["s1", "h0"])
    }

    function test_exhaustedTileWithoutHistoryToasts() {
        Bridge.answersList = []
        startGame({ "families": families, "groups": groups, "questions": [] })
        Bridge.selectedGroup = "g1"
        goTo("SelectCategory")
        mouseClick(find("categoryTile_0"))
        waitForToast("سوالات این دسته\u200Cبندی به اتمام رسیده است", "error")
        compare(find("categoryReplayDialog").visible, false)
        compare(findChild(find("categoryTile_0"), "tileLabel").text, "بهره\u200Cوری در کار و صنعت(0)")
    }
}
