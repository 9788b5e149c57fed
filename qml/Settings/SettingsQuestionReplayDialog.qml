import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Asks before the asked questions of a category (or of every category) go
// back into the bank. The answer log keeps them as the history of the game.
SettingsDialog {
    id: root

    // The stored title of the category, or "" for the whole bank.
    property string category: ""
    property int count: 0
    // Whether the host arrived here because the category ran out.
    property bool exhausted: false
    readonly property string categoryText: root.category !== "" ? "«" + Bridge.categoryTitle(root.category) + "»" : ""

    // Emitted after the questions are back, with how many came back.
    signal replayed(int count)

    function ask(category, exhausted) {
        root.category = category
        root.exhausted = exhausted === true
        root.count = Bridge.countAskedQuestions(category)
        root.open()
    }

    title: "بازگرداندن سؤال\u200Cهای پرسیده\u200Cشده"
    submitText: "بازگرداندن"
    submittable: root.count > 0

    onSubmitted: {
        const count = Bridge.replayAskedQuestions(root.category)
        global.toast(count + " سؤال " + (root.category !== "" ? root.categoryText + " " : "")
                     + "به بانک برگشت", "success")
        root.replayed(count)
    }

    Label {
        objectName: root.objectName + "_text"
        Layout.fillWidth: true
        Layout.topMargin: 12
        text: (root.exhausted ? "سؤال\u200Cهای دستهٔ " + root.categoryText + " تمام شده است.\n" : "")
              + (root.count > 0
                 ? root.count + " سؤال پرسیده\u200Cشده" + (root.category !== "" ? " از " + root.categoryText : "")
                   + " به بانک برمی\u200Cگردد تا دوباره پرسیده شود. تاریخچهٔ پاسخ\u200Cها دست نمی\u200Cخورد."
                 : "سؤال پرسیده\u200Cشده\u200Cای برای بازگرداندن نیست.")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
    }
}
