import QtQuick
import "qrc:/qml/General/"

// Home page: an entry by its number, or pointed at and opened with the
// clicker's forward, back and blank-screen buttons.
KeyMap {
    id: root

    function move(step) {
        const count = root.page.entries.length
        root.page.keyIndex = root.page.keyIndex < 0 ? (step > 0 ? 0 : count - 1)
                                                    : (root.page.keyIndex + step + count) % count
    }

    function open(index) {
        if (index < 0 || index >= root.page.entries.length)
            return
        global.playClick()
        root.page.keyIndex = index
        root.page.activate(index)
    }

    bindings: [
        { "keys": ["1", "2", "3", "4", "5"], "label": "۱ تا ۵",
          "text": "باز کردن گزینهٔ همان شماره، از بالا", "run": (event, name) => root.open(Number(name) - 1) },
        { "keys": ["Down", "PageDown"], "label": "↓ یا PageDown", "text": "رفتن به گزینهٔ بعدی",
          "run": () => root.move(1) },
        { "keys": ["Up", "PageUp"], "label": "↑ یا PageUp", "text": "رفتن به گزینهٔ قبلی",
          "run": () => root.move(-1) },
        { "keys": ["Enter", "Space", ".", "B"], "label": "Enter یا B یا .", "text": "باز کردن گزینهٔ نشان‌شده",
          "when": () => root.page.keyIndex >= 0, "run": () => root.open(root.page.keyIndex) }
    ]
}
