import QtQuick
import QtTest
import ".."

// A long evening at the game, played through the real documents: 500 quiz
// turns (four-option and speed, right and wrong answers) and 200 pantomime
// awards, with the turn passed round the group. No document may warn, every
// answer must reach the files, and memory must not keep growing.
//
// Not one of the suite's tst_ files: tools/stress/soak.sh runs it with
// QML_XHR_ALLOW_FILE_READ=1, which lets it read its own memory figures.
GameTestCase {
    id: testCase

    name: "Soak"

    readonly property int quizTurns: 500
    readonly property int awards: 200
    readonly property int turnsPerGame: 50
    readonly property var categories: [
        "بهره وری در کار و صنعت", "علم، طبیعت و دانش عمومی", "هنری و ورزشی", "ایران شناسی و هویت ملی",
        "کتاب شناسی و فرهنگ مطالعه", "خانواده، تربیت و سبک زندگی فرهنگی", "مذهبی، اخلاقی و احکام روزمره",
        "تاریخ ایران و جهان"
    ]
    readonly property var families: [
        { "_id": "f1", "name": "رضایی", "color": "#ffcc00", "group": "g1", "score": 0 },
        { "_id": "f2", "name": "کریمی", "color": "#303f9f", "group": "g1", "score": 0 },
        { "_id": "f3", "name": "احمدی", "color": "#00796b", "group": "g1", "score": 0 },
        { "_id": "f4", "name": "محمدی", "color": "#c2185b", "group": "g1", "score": 0 }
    ]

    // Enough questions in every category for every turn.
    function bank() {
        const questions = []
        const perCategory = Math.ceil(quizTurns / categories.length) + 2
        for (let c = 0; c < categories.length; ++c) {
            for (let i = 0; i < perCategory; ++i) {
                questions.push({ "_id": "q" + c + "-" + i, "دسته بندی": categories[c],
                                 "سوال": "پرسش شماره " + i + " از دسته " + c, "A": "گزینه یک", "B": "گزینه دو",
                                 "C": "گزینه سه", "D": "گزینه چهار", "گزینه صحیح": "ABCD"[i % 4], "امتیاز": 5 })
            }
        }
        return questions
    }

    // Resident memory of this process in KiB, or -1 when files may not be read.
    function residentKiB() {
        gc()
        const request = new XMLHttpRequest()
        request.open("GET", "file:///proc/self/status", false)
        try {
            request.send()
        } catch (error) {
            return -1
        }
        const match = /VmRSS:\s+(\d+)/.exec(request.responseText ?? "")
        return match ? Number(match[1]) : -1
    }

    function clickWhenReady(objectName) {
        const item = find(objectName)
        tryVerify(() => item.visible && item.width > 0, 5000, objectName + " is not shown")
        mouseClick(item)
    }

    function startGroup(entry, nextPage) {
        goTo("Home")
        clickWhenReady(entry)
        waitForPage(entry.indexOf("Pantomime") >= 0 ? "PantomimeSelectGroup" : "SelectGroup")
        clickWhenReady("startButton_g1")
        waitForPage(nextPage)
    }

    function playTurn(turn) {
        clickWhenReady("categoryTile_" + (turn % categories.length))
        const question = waitForPage("Question")
        const right = turn % 3 !== 0
        if (game.speedMode) {
            clickWhenReady(right ? "judgeRight" : "judgeWrong")
        } else {
            const letter = question.rightAnswer
            clickWhenReady("option" + (right ? letter : "ABCD"[("ABCD".indexOf(letter) + 1) % 4]))
        }
        tryVerify(() => question.answered, 3000, "turn " + turn + " was not judged")
        clickWhenReady("backButton")
        waitForPage("SelectCategory")
    }

    function init() {
        failOnWarning(/qrc:\/qml\//)
    }

    function test_longEvening() {
        startGame({ "families": families, "groups": [{ "_id": "g1", "name": "گروه شب" }], "questions": bank() })
        let start = -1
        let rightAnswers = 0
        for (let turn = 0; turn < quizTurns; ++turn) {
            if (turn % turnsPerGame === 0) {
                const speed = (turn / turnsPerGame) % 2 === 1
                startGroup(speed ? "homeEntry_SelectGroup_speed" : "homeEntry_SelectGroup", "SelectCategory")
            }
            playTurn(turn)
            if (turn % 3 !== 0)
                ++rightAnswers
            // Measured once the caches have filled.
            if (turn === 19)
                start = residentKiB()
            if (turn % 100 === 99)
                console.info("soak: quiz turn", turn + 1, "rss-kib", residentKiB())
        }
        compare(TestData.readArray("answers.json").length, quizTurns)
        compare(TestData.readArray("answers.json").filter(answer => answer.userWasRight).length, rightAnswers)
        let total = 0
        for (const family of TestData.readArray("families.json"))
            total += family.score
        compare(total, rightAnswers * 5)

        startGroup("homeEntry_PantomimeSelectGroup", "Pantomime")
        let awarded = 0
        for (let award = 0; award < awards; ++award) {
            const points = award % 20 + 1
            const user = Bridge.selectedUser
            const before = Bridge.getFamilyScore(user)
            find("pointsBox").value = points
            clickWhenReady("submitPoints")
            // The button acts once its press animation is over.
            tryVerify(() => Bridge.getFamilyScore(user) === before + points, 3000, "award " + award + " was lost")
            awarded += points
            // The turn passes by hand in the score bar.
            clickWhenReady("scoreCell_" + families[(award + 1) % families.length]._id)
            if (award % 50 === 49)
                console.info("soak: pantomime award", award + 1, "rss-kib", residentKiB())
        }
        total = 0
        for (const family of TestData.readArray("families.json"))
            total += family.score
        compare(total, rightAnswers * 5 + awarded)

        goTo("Home")
        const end = residentKiB()
        console.info("soak: rss-kib start", start, "end", end, "growth", end - start)
        if (start < 0 || end < 0)
            skip("memory figures need QML_XHR_ALLOW_FILE_READ=1")
        // Generous: the allocator keeps some of what it once had.
        verify(end - start < 64 * 1024, "memory grew by " + (end - start) + " KiB")
    }
}
