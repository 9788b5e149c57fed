import QtQuick
import QtTest

// Results to keep and share: a new match stores the standings it replaces,
// the leaderboard saves its picture and its table.
GameTestCase {
    id: testCase

    name: "Results"

    readonly property var families: [
        { "_id": "f1", "name": "رضایی", "color": "#3779ff", "group": "g1", "score": 40 },
        { "_id": "f2", "name": "کریمی", "color": "#12d18e", "group": "g1", "score": 50 },
        { "_id": "f3", "name": "<b>x</b>", "color": "#ff981f", "group": "", "score": 40 },
        { "_id": "f4", "name": "احمدی", "color": "#101060", "group": "", "score": 5 }
    ]

    SignalSpy {
        id: pictureSpy

        signalName: "pictureSaved"
    }

    Image {
        id: picture

        asynchronous: false
    }

    function test_newMatch() {
        startGame({ "families": families, "groups": [{ "_id": "g1", "name": "گروه" }] })
        const historyBefore = TestData.readArray("results.json").length
        goTo("Settings")
        mouseClick(find("newMatchButton"))
        const dialog = find("newMatchDialog")
        tryCompare(dialog, "opened", true)
        // Escape leaves everything as it was.
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(TestData.readArray("families.json").map(f => f.score), [40, 50, 40, 5])

        mouseClick(find("newMatchButton"))
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Return)
        waitForToast("مسابقهٔ جدید شروع شد؛ جدول قبلی در تاریخچهٔ نتایج ماند", "success")
        compare(TestData.readArray("families.json").map(f => f.score), [0, 0, 0, 0])
        compare(TestData.readArray("families.json").map(f => f.name), families.map(f => f.name))
        const history = TestData.readArray("results.json")
        compare(history.length, historyBefore + 1)
        const record = history[history.length - 1]
        verify(!isNaN(Date.parse(record.date)), record.date)
        compare(record.families.map(f => [f.rank, f.name, f.color, f.score]),
                [[1, "کریمی", "#12d18e", 50], [2, "رضایی", "#3779ff", 40], [2, "<b>x</b>", "#ff981f", 40],
                 [4, "احمدی", "#101060", 5]])
        // The family page shows the cleared scores at once.
        tryCompare(find("familyScore_f2"), "text", "0")
    }

    function test_exports() {
        startGame({ "families": families })
        const page = goTo("Leaderboard")
        keyClick(Qt.Key_E)
        tryVerify(() => toastTexts().some(text => text.indexOf("جدول امتیاز در «") === 0))
        const csvToast = toastTexts().find(text => text.indexOf("جدول امتیاز در «") === 0)
        const csvPath = csvToast.slice(csvToast.indexOf("«") + 2, csvToast.indexOf("»") - 1)
        verify(csvPath.endsWith(".csv"), csvPath)
        compare(TestData.readText(csvPath),
                "\uFEFFرتبه,نام خانواده,امتیاز\r\n1,کریمی,50\r\n2,رضایی,40\r\n2,<b>x</b>,40\r\n4,احمدی,5\r\n")

        pictureSpy.target = page
        mouseClick(find("savePictureButton"))
        pictureSpy.wait(5000)
        const pngPath = pictureSpy.signalArguments[0][0]
        verify(pngPath.endsWith(".png"), pngPath)
        waitForToast("تصویر جدول در «\u2066" + pngPath + "\u2069» ذخیره شد", "success")
        picture.source = Bridge.fileUrl(pngPath)
        compare(picture.status, Image.Ready)
        compare(picture.sourceSize, Qt.size(1080, 1350))
    }
}
