import QtQuick
import "qrc:/qml/General/"

// The question screen. Options by number or letter while the question is
// open (the letter keys by their place, also with the Persian layout); the
// speed variant's judgement; then on to the next family.
KeyMap {
    id: root

    readonly property bool open: root.page !== null && !root.page.answered && !root.page.leaving
    readonly property var letters: ({ "1": "A", "2": "B", "3": "C", "4": "D", "A": "A", "B": "B", "C": "C", "D": "D" })

    function answer(name) {
        global.playClick()
        root.page.processAnswer(root.letters[name])
    }

    function judge(right) {
        global.playClick()
        root.page.judge(right ? root.page.rightAnswer : "", right)
    }

    bindings: [
        { "keys": ["1", "2", "3", "4", "A", "B", "C", "D"], "label": "۱ تا ۴ یا A تا D",
          "text": "انتخاب گزینهٔ اول تا چهارم", "when": () => root.open && !global.speedMode,
          "shown": () => !global.speedMode,
          "run": (event, name) => root.answer(name) },
        { "keys": ["1", "PageDown"], "label": "۱ یا PageDown", "text": "پاسخ صحیح",
          "when": () => root.open && global.speedMode, "shown": () => global.speedMode, "run": () => root.judge(true) },
        { "keys": ["2", "PageUp"], "label": "۲ یا PageUp", "text": "پاسخ غلط",
          "when": () => root.open && global.speedMode, "shown": () => global.speedMode, "run": () => root.judge(false) },
        { "keys": ["S"], "label": "S", "text": "رد کردن سؤال بی‌آنکه امتیاز یا نوبت عوض شود",
          "when": () => root.open, "run": () => root.page.skip() },
        { "keys": ["Enter", "Space", "PageDown", ".", "B"], "label": "Enter یا PageDown یا B یا .",
          "text": "پس از پاسخ: بازگشت به دسته‌بندی‌ها و نوبت خانوادهٔ بعدی",
          "when": () => root.page !== null && root.page.answered, "run": () => root.page.goBack() }
    ]
}
