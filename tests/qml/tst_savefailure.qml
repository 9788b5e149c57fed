import QtQuick
import QtTest

// A save that fails is told on screen, naming what was not saved; the change
// stays in the game and reaches the disk with the next save. A file changed
// by hand is read back in and said so.
GameTestCase {
    id: testCase

    name: "SaveFailure"

    readonly property var families: [
        { "_id": "f1", "name": "احمدی", "color": "#3366cc", "group": "g", "score": 12 }
    ]
    readonly property var groups: [{ "_id": "g", "name": "گروه الف" }]
    readonly property string familiesFailed:
        "ذخیره‌ی «خانواده‌ها» ممکن نشد. تغییر در بازی نگه داشته شد و با ذخیره‌ی بعدی دوباره امتحان می‌شود."

    function init() {
        startGame({ "families": families, "groups": groups })
    }

    function cleanup() {
        TestData.unblockFile("families.json")
    }

    function test_failedSaveShowsAnError_data() {
        return [
            { tag: "points awarded", change: () => Bridge.addScoreToFamily("f1", 5) },
            { tag: "family added", change: () => Bridge.addNewFamily({ "name": "تازه", "score": "0" }) },
            { tag: "family removed", change: () => Bridge.removeFamily("f1") }
        ]
    }

    function test_failedSaveShowsAnError(data) {
        verify(TestData.blockFile("families.json"))
        const before = Bridge.familyList
        data.change()
        waitForToast(familiesFailed, "error")
        verify(JSON.stringify(Bridge.familyList) !== JSON.stringify(before), "the change was not kept")

        // The next save of any file brings the kept change to disk, silently.
        verify(TestData.unblockFile("families.json"))
        const shown = toasts().length
        Bridge.addNewGroup({ "name": "گروه ب" })
        compare(TestData.readArray("families.json"), Bridge.familyList)
        wait(50)
        compare(toasts().filter(card => card.messageType === "error").length, 1)
        verify(toasts().length === shown)
    }

    function test_failedAwardInThePantomime() {
        Bridge.selectedGroup = "g"
        Bridge.selectedUser = "f1"
        goTo("Pantomime")
        verify(TestData.blockFile("families.json"))
        find("pointsBox").value = 3
        mouseClick(find("submitPoints"))
        waitForToast(familiesFailed, "error")
        compare(Bridge.getFamilyScore("f1"), 15)
    }

    function test_outsideEditIsTakenIn() {
        verify(TestData.writeFile("families.json",
                                  '[{"_id": "f1", "name": "احمدی‌ها", "color": "#3366cc", "group": "g", "score": 12}]'))
        waitForToast("تغییرهایی که بیرون از بازی در «خانواده‌ها» داده شده بود خوانده شد.", "info")
        compare(Bridge.getFamily("f1").name, "احمدی‌ها")
    }
}
