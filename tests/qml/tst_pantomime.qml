import QtQuick
import QtTest

GameTestCase {
    id: testCase

    name: "Pantomime"

    readonly property string noFamilyMessage: "هیچ خانواده‌ای در نوبت نیست"
    readonly property var families: [
        { "_id": "f-first", "name": "رضایی", "color": "#ffcc00", "group": "g1", "score": 5 },
        { "_id": "f-markup", "name": "<b>x</b>", "color": "#303f9f", "group": "g1", "score": 0 },
        { "_id": "f-other", "name": "کریمی", "color": "#00796b", "group": "g2", "score": 3 }
    ]
    readonly property var groups: [
        { "_id": "g1", "name": "گروه یک" },
        { "_id": "g2", "name": "گروه دو" },
        { "_id": "g-empty", "name": "گروه خالی" }
    ]

    SignalSpy {
        id: soundSpy

        signalName: "soundPlayed"
    }

    SignalSpy {
        id: updateSpy

        target: Bridge
        signalName: "updateGroupList"
    }

    function sounds(kind) {
        let count = 0
        for (let i = 0; i < soundSpy.count; ++i) {
            if (soundSpy.signalArguments[i][0] === kind)
                ++count
        }
        return count
    }

    function successMessage(points, name) {
        return "\"" + points + "\" امتیاز با موفقیت به خانواده \"" + name + "\" تعلق گرفت"
    }

    function storedScore(familyId) {
        const record = TestData.readArray("families.json").find(family => family._id === familyId)
        return record ? record.score : undefined
    }

    // Opens the pantomime screen the way the host does: through the group selection.
    function openWithGroup(groupId) {
        goTo("PantomimeSelectGroup")
        mouseClick(find("startButton_" + groupId))
        const screen = waitForPage("Pantomime")
        soundSpy.clear()
        updateSpy.clear()
        return screen
    }

    function submit() {
        mouseClick(find("submitPoints"))
    }

    function init() {
        startGame({ "families": families, "groups": groups })
        soundSpy.target = game
        soundSpy.clear()
    }

    function test_entering() {
        openWithGroup("g1")
        compare(Bridge.selectedUser, "f-first")
        compare(find("familyInTurnName").text, "رضایی")
        compare(find("pointsBox").value, 10)
        compare(game.switchUserLock, false)
        compare(game.speedMode, false)

        // Leaving and coming back starts over.
        find("pointsBox").value = 70
        mouseClick(find("scoreCell_f-markup"))
        mouseClick(find("homeButton"))
        waitForPage("Home")
        openWithGroup("g1")
        compare(find("pointsBox").value, 10)
        compare(find("familyInTurnName").text, "رضایی")
    }

    function test_award_data() {
        return [
            { tag: "ten to the first family", family: "f-first", name: "رضایی", points: 10, score: 15 },
            { tag: "zero", family: "f-first", name: "رضایی", points: 0, score: 5 },
            { tag: "the most", family: "f-first", name: "رضایی", points: 1000, score: 1005 },
            { tag: "name with markup", family: "f-markup", name: "<b>x</b>", points: 7, score: 7 }
        ]
    }

    function test_award(data) {
        openWithGroup("g1")
        if (data.family !== Bridge.selectedUser)
            mouseClick(find("scoreCell_" + data.family))
        find("pointsBox").value = data.points
        soundSpy.clear()
        submit()
        waitForToast(successMessage(data.points, data.name), "success")
        compare(Bridge.getFamilyScore(data.family), data.score)
        compare(storedScore(data.family), data.score)
        compare(findChild(find("scoreCell_" + data.family), "scoreText").text, String(data.score))
        compare(sounds("win"), 1)
        compare(updateSpy.count, 1)
        // The screen stays as it was.
        compare(game.currentPage, "Pantomime")
        compare(Bridge.selectedUser, data.family)
        compare(find("pointsBox").value, data.points)
    }

    function test_passingTheTurnKeepsThePoints() {
        openWithGroup("g1")
        const nameLabel = find("familyInTurnName")
        find("pointsBox").value = 42
        mouseClick(find("scoreCell_f-markup"))
        compare(nameLabel.text, "<b>x</b>")
        compare(nameLabel.textFormat, Text.PlainText)
        compare(find("pointsBox").value, 42)
        submit()
        waitForToast(successMessage(42, "<b>x</b>"), "success")
        compare(storedScore("f-markup"), 42)
        compare(storedScore("f-first"), 5)
    }

    function test_pointsStayInRange_data() {
        return [
            { tag: "not below 0", start: 0, indicator: "down", expected: 0 },
            { tag: "not above 1000", start: 1000, indicator: "up", expected: 1000 },
            { tag: "one point a step", start: 10, indicator: "up", expected: 11 }
        ]
    }

    function test_pointsStayInRange(data) {
        openWithGroup("g1")
        const box = find("pointsBox")
        box.value = data.start
        mouseClick(box[data.indicator].indicator)
        compare(box.value, data.expected)
    }

    // A press during the shrink runs the action once; after an award the
    // button rests for a second, so quick repeats cannot award again unseen.
    function test_clicksOnSubmit_data() {
        return [
            { tag: "two within 250 ms", gaps: [80], awards: 1, clicks: 2 },
            { tag: "quick repeats while resting", gaps: [500, 400], awards: 1, clicks: 1 },
            { tag: "three well apart", gaps: [1300, 1300], awards: 3, clicks: 3 }
        ]
    }

    function test_clicksOnSubmit(data) {
        openWithGroup("g1")
        submit()
        for (const gap of data.gaps) {
            wait(gap)
            submit()
        }
        tryCompare(Bridge, "selectedUser", "f-first")
        tryVerify(() => sounds("win") === data.awards, 3000)
        wait(600)
        compare(sounds("win"), data.awards)
        compare(sounds("click"), data.clicks)
        compare(storedScore("f-first"), 5 + 10 * data.awards)
        // Each award is announced, even with the same text as the one before.
        compare(toastTexts().filter(text => text === successMessage(10, "رضایی")).length, data.awards)
    }

    function test_noFamilyInTurn_data() {
        return [
            { tag: "family in turn deleted", group: "g1", removed: "f-first", name: "رضایی" }
        ]
    }

    function test_noFamilyInTurn(data) {
        openWithGroup(data.group)
        compare(find("familyInTurnName").text, data.name)
        if (data.removed !== "")
            Bridge.removeFamily(data.removed)
        const before = TestData.readArray("families.json")
        submit()
        waitForToast(noFamilyMessage, "error")
        compare(sounds("win"), 0)
        compare(updateSpy.count, 0)
        compare(TestData.readArray("families.json"), before)
        verify(!toastTexts().some(text => text.indexOf("تعلق گرفت") >= 0), "points were announced")
    }
}
