import QtQuick
import "qrc:/qml/General/"

// Group selection, for the quiz and the pantomime game alike.
KeyMap {
    id: root

    bindings: [
        { "keys": ["1", "2", "3", "4", "5", "6", "7", "8", "9"], "label": "۱ تا ۹",
          "text": "شروع بازی با گروه همان شماره، از بالا", "run": (event, name) => root.page.startAt(Number(name) - 1) },
        { "keys": ["Down", "PageDown"], "label": "↓ یا PageDown", "text": "رفتن به گروه بعدی",
          "run": () => root.page.moveSelection(1) },
        { "keys": ["Up", "PageUp"], "label": "↑ یا PageUp", "text": "رفتن به گروه قبلی",
          "run": () => root.page.moveSelection(-1) },
        { "keys": ["Enter", "Space", ".", "B"], "label": "Enter یا B یا .", "text": "شروع بازی با گروه نشان‌شده",
          "when": () => root.page.keyIndex >= 0, "run": () => root.page.startAt(root.page.keyIndex) }
    ]
}
