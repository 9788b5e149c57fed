import QtQuick
import QtTest
import "../"

// Not part of the test suite: takes the screenshots of the questions tab in
// docs/screenshots/. Run from the top of the repository under a real X server:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
//       build/tst_qml -input tests/qml/screenshots/questions.qml
GameTestCase {
    id: testCase

    name: "QuestionScreenshots"

    // Other sizes, to look at: 1920 x 1080 (a TV), 1280 x 720 (a small window).
    property int shotWidth: 1280
    property int shotHeight: 800
    property string suffix: ""
    readonly property var titles: Bridge.questionCategories().map(category => category.title)

    function bank() {
        const texts = [
            ["کدام سیاره به «سیارهٔ سرخ» معروف است؟", "زهره", "مریخ", "مشتری", "زحل", "B", 1],
            ["پایتخت ایران در دورهٔ زندیه کدام شهر بود؟", "شیراز", "اصفهان", "تبریز", "قزوین", "A", 7],
            ["«شاهنامه» سرودهٔ کیست؟", "حافظ", "سعدی", "فردوسی", "مولوی", "C", 4],
            ["هر تیم والیبال در زمین چند بازیکن دارد؟", "۵", "۶", "۷", "۸", "B", 2],
            ["کدام کار به تمرکز بیشتر هنگام کار کمک می\u200Cکند؟", "سر زدن مداوم به پیام\u200Cها", "انجام هم\u200Cزمان چند کار",
             "خاموش کردن اعلان\u200Cهای گوشی", "کار پیوسته بدون استراحت", "C", 0],
            ["آب در سطح دریا در چند درجهٔ سلسیوس می\u200Cجوشد؟", "۸۰", "۹۰", "۱۰۰", "۱۲۰", "C", 1]
        ]
        const questions = []
        for (let i = 0; i < 60; ++i) {
            const t = texts[i % texts.length]
            questions.push({ "_id": "q" + i, "دسته بندی": titles[t[6]], "سوال": t[0], "A": t[1], "B": t[2], "C": t[3],
                             "D": t[4], "گزینه صحیح": t[5], "امتیاز": 5 * (1 + i % 4) })
        }
        return questions
    }

    function field(objectName) {
        return findChild(find("questionDialog").contentItem, objectName)
    }

    function shot(name) {
        wait(600)
        const image = grabImage(game.contentItem.parent)
        image.save("docs/screenshots/" + name + testCase.suffix + ".png")
    }

    function test_screenshots() {
        Bridge.answersList = [{ "_id": "asked", "دسته بندی": titles[7], "سوال": "؟", "A": "1", "B": "2", "C": "3",
                                "D": "4", "گزینه صحیح": "A", "امتیاز": 5, "user": "f", "userWasRight": true,
                                "userAnswer": "A" }]
        startGame({ "questions": bank() })
        game.width = testCase.shotWidth
        game.height = testCase.shotHeight
        goTo("Settings")
        mouseClick(find("questionsTab"))
        tryVerify(() => find("settingsLoader").status === Loader.Ready)
        shot("settings-questions")

        mouseClick(find("addQuestionButton"))
        const dialog = find("questionDialog")
        tryCompare(dialog, "opened", true)
        field("questionCategoryBox").currentIndex = 1
        field("questionTextField").text = "نزدیک\u200Cترین ستاره به زمین کدام است؟"
        field("questionOptionA").text = "خورشید"
        field("questionOptionB").text = "شباهنگ"
        field("questionOptionC").text = "خورشید"
        field("questionPointsField").text = "۲۰۰۰"
        mouseClick(find("questionDialog_submit"))
        shot("settings-question-dialog")
        mouseClick(find("questionDialog_cancel"))
        tryCompare(dialog, "visible", false)

        const text = "دسته\u200Cبندی,سؤال,A,B,C,D,گزینهٔ درست,امتیاز\n"
                + titles[7] + ",کوروش بزرگ بنیان\u200Cگذار کدام سلسله بود؟,هخامنشیان,ساسانیان,اشکانیان,صفویان,A,10\n"
                + titles[2] + ",کدام رنگ از ترکیب آبی و زرد به دست می\u200Cآید؟,سبز,بنفش,نارنجی,قهوه\u200Cای,A,5\n"
                + titles[1] + ",,۱,۲,۳,۴,E,5\n"
                + titles[1] + ",کدام سیاره به «سیارهٔ سرخ» معروف است؟,زهره,مریخ,مشتری,زحل,B,5\n"
                + "آشپزی,کدام ادویه زرد است؟,زردچوبه,فلفل,دارچین,زیره,A,0\n"
        find("settingsLoader").item.preview(Bridge.previewQuestionText(text))
        tryCompare(find("importDialog"), "opened", true)
        shot("settings-question-import")
    }
}
