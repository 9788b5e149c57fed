import QtQuick
import QtTest

GameTestCase {
    id: testCase

    name: "Leaderboard"

    // Families named "خانواده N" with the given scores, stored in that order.
    function familiesWithScores(scores) {
        return scores.map((score, i) => ({ "_id": "f" + i, "name": "خانواده " + i, "color": "#3779FF",
                                           "group": "", "score": score }))
    }

    function openLeaderboard(families) {
        startGame({ "families": families })
        return goTo("Leaderboard")
    }

    function captions() {
        return ["firstPlace", "secondPlace", "thirdPlace"].map(place => find(place).caption)
    }

    function rows() {
        const list = find("rankList")
        const result = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            const row = list.itemAtIndex(i)
            result.push({
                "rank": findChild(row, "rankNumber").text,
                "name": findChild(row, "rankName").text,
                "score": findChild(row, "rankScore").text
            })
        }
        return result
    }

    function test_podiumAndList_data() {
        return [
            { tag: "no families", scores: [],
              captions: ["نفر اول", "نفر دوم", "نفر سوم"], rows: 0 },
            { tag: "two families", scores: [5, 9],
              captions: ["خانواده 1\n(9)", "خانواده 0\n(5)", "نفر سوم"], rows: 0 },
            { tag: "three families", scores: [5, 9, 7],
              captions: ["خانواده 1\n(9)", "خانواده 2\n(7)", "خانواده 0\n(5)"], rows: 0 },
            { tag: "twenty families", scores: Array.from({ length: 20 }, (_, i) => i * 10),
              captions: ["خانواده 19\n(190)", "خانواده 18\n(180)", "خانواده 17\n(170)"], rows: 17 }
        ]
    }

    function test_podiumAndList(data) {
        openLeaderboard(familiesWithScores(data.scores))
        compare(captions(), data.captions)
        const list = find("rankList")
        compare(list.count, data.rows)
        const shown = rows()
        for (let i = 0; i < shown.length; ++i) {
            compare(shown[i].rank, String(i + 4))
            const family = 19 - 3 - i
            compare(shown[i].name, "خانواده " + family)
            compare(shown[i].score, String(family * 10))
        }
    }

    function test_longListScrolls() {
        openLeaderboard(familiesWithScores(Array.from({ length: 20 }, (_, i) => i)))
        const list = find("rankList")
        verify(list.contentHeight > list.height, "seventeen rows do not fit the window")
        compare(list.itemAtIndex(0).height, 54)
        list.positionViewAtEnd()
        tryVerify(() => list.contentY > 0)
    }

    function test_equalScoresKeepFileOrder() {
        const families = familiesWithScores([3, 8, 8, 1, 8])
        openLeaderboard(families)
        compare(captions(), ["خانواده 1\n(8)", "خانواده 2\n(8)", "خانواده 4\n(8)"])
        compare(rows().map(row => row.name), ["خانواده 0", "خانواده 3"])
    }

    function test_namesAreShownLiterally() {
        const families = familiesWithScores([1, 2, 3, 4])
        families[3].name = "<b>x</b>"
        families[0].name = "<i>y</i>"
        openLeaderboard(families)
        compare(captions()[0], "<b>x</b>\n(4)")
        compare(findChild(find("firstPlace"), "placeCaption").textFormat, Text.PlainText)
        const row = find("rankList").itemAtIndex(0)
        compare(findChild(row, "rankName").text, "<i>y</i>")
        compare(findChild(row, "rankName").textFormat, Text.PlainText)
    }

    function test_rankingIsReadWhenThePageOpens() {
        openLeaderboard(familiesWithScores([1, 2]))
        Bridge.addScoreToFamily("f0", 10)
        compare(captions()[0], "خانواده 1\n(2)", "the page does not follow changes")
        goTo("Home")
        goTo("Leaderboard")
        compare(captions()[0], "خانواده 0\n(11)")
    }
}
