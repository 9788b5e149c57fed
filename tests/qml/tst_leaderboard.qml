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
        // Equal scores share a rank, and the podium says so.
        compare(captions(), ["خانواده 1\n(8) رتبهٔ ۱ مشترک", "خانواده 2\n(8) رتبهٔ ۱ مشترک",
                             "خانواده 4\n(8) رتبهٔ ۱ مشترک"])
        compare(rows().map(row => [row.rank, row.name]), [["4", "خانواده 0"], ["5", "خانواده 3"]])
    }

    function test_tiedRanks_data() {
        return [
            { tag: "tie for second", scores: [50, 40, 40, 10, 5],
              captions: ["خانواده 0\n(50)", "خانواده 1\n(40) رتبهٔ ۲ مشترک", "خانواده 2\n(40) رتبهٔ ۲ مشترک"],
              ranks: ["4", "5"] },
            { tag: "tie in the list", scores: [9, 8, 7, 6, 6, 6, 2],
              captions: ["خانواده 0\n(9)", "خانواده 1\n(8)", "خانواده 2\n(7)"], ranks: ["4", "4", "4", "7"] },
            { tag: "third shares with the list", scores: [9, 8, 7, 7],
              captions: ["خانواده 0\n(9)", "خانواده 1\n(8)", "خانواده 2\n(7) رتبهٔ ۳ مشترک"], ranks: ["3"] }
        ]
    }

    function test_tiedRanks(data) {
        openLeaderboard(familiesWithScores(data.scores))
        compare(captions(), data.captions)
        compare(rows().map(row => row.rank), data.ranks)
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
