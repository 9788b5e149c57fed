import QtQuick
import QtTest
import "qrc:/qml/General/Records.js" as Records

// Data files a host has edited by hand: records of the wrong types and
// elements that are not records at all. Every screen still shows what it can,
// as text, without a script error.
GameTestCase {
    id: testCase

    name: "Records"

    readonly property var families: [
        { "_id": "f-number", "name": 12, "color": 123, "group": "g1", "score": "abc" },
        { "_id": "f-object", "name": { "x": 1 }, "color": { "r": 1 }, "group": "g1", "score": null },
        { "_id": "f-array", "name": ["a"], "color": null, "group": "g1", "score": [1] },
        { "_id": "f-missing", "group": "g1" },
        7, null, "text", [1, 2]
    ]
    readonly property var groups: [
        { "_id": "g1", "name": 42 },
        { "_id": 3, "name": { "a": 1 } },
        { "name": null },
        5, "x"
    ]

    function init() {
        failOnWarning(/TypeError|Unable to assign|Cannot read property|Could not convert/)
        startGame({ "families": families, "groups": groups })
    }

    function test_screensShowOddRecords_data() {
        return [
            { tag: "group selection", page: "SelectGroup" },
            { tag: "leaderboard", page: "Leaderboard" },
            { tag: "settings", page: "Settings" },
            { tag: "pantomime", page: "Pantomime", group: "g1" }
        ]
    }

    function test_screensShowOddRecords(data) {
        if (data.group)
            Bridge.selectedGroup = data.group
        goTo(data.page)
        wait(100)
    }

    function test_scoreBarShowsOddRecords() {
        Bridge.selectedGroup = "g1"
        compare(Bridge.selectedUser, "f-number")
        const cell = find("scoreCell_f-number")
        compare(findChild(cell, "familyName").text, "12")
        compare(findChild(cell, "scoreText").text, "abc")
        compare(findChild(find("scoreCell_f-object"), "familyName").text, "{\"x\":1}")
        compare(findChild(find("scoreCell_f-missing"), "scoreText").text, "0")
        Bridge.updateGroupList()
        compare(findChild(cell, "scoreText").text, "0")
    }

    function test_groupSettingsShowOddRecords() {
        const settings = goTo("Settings")
        settings.selectedSetting = "Groups"
        wait(300)
    }

    // Points beyond the 32-bit range would wrap a family's score round.
    function test_pointsStayInRange_data() {
        return [
            { tag: "whole", points: 10, expected: 10 },
            { tag: "fraction", points: 12.7, expected: 12 },
            { tag: "negative fraction", points: -3.5, expected: -3 },
            { tag: "past the top", points: 1e10, expected: 2147483647 },
            { tag: "2^31", points: 2147483648, expected: 2147483647 },
            { tag: "past the bottom", points: -3e9, expected: -2147483648 },
            { tag: "largest double", points: 1.7976931348623157e308, expected: 2147483647 },
            { tag: "digits as text", points: "25", expected: 25 },
            { tag: "words", points: "ده", expected: 0 },
            { tag: "missing", points: undefined, expected: 0 },
            { tag: "object", points: { "a": 1 }, expected: 0 }
        ]
    }

    function test_pointsStayInRange(data) {
        compare(Records.points({ "امتیاز": data.points }), data.expected)
    }

    function test_longTextsAreCut() {
        const shown = Records.text({ "name": "ن".repeat(3000000) }, "name")
        compare(shown.length, Records.shownLength + 1)
        compare(Records.text({ "name": "کوتاه" }, "name"), "کوتاه")
    }
}
