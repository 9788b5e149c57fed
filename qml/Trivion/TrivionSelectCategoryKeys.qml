import QtQuick
import "qrc:/qml/General/"

// Category selection: a tile by its number (left to right, top to bottom),
// or pointed at and chosen; the turn can be passed on from here.
KeyMap {
    id: root

    bindings: [
        { "keys": ["1", "2", "3", "4", "5", "6", "7", "8"], "label": "۱ تا ۸",
          "text": "انتخاب دسته‌بندی همان شماره (از چپ به راست، از بالا)",
          "run": (event, name) => root.page.chooseAt(Number(name) - 1) },
        { "keys": ["Right", "PageDown"], "label": "→ یا PageDown", "text": "رفتن به دسته‌بندی بعدی",
          "run": () => root.page.moveSelection(1) },
        { "keys": ["Left", "PageUp"], "label": "← یا PageUp", "text": "رفتن به دسته‌بندی قبلی",
          "run": () => root.page.moveSelection(-1) },
        { "keys": ["Down"], "label": "↓", "text": "رفتن به ردیف پایین", "run": () => root.page.moveSelection(2) },
        { "keys": ["Up"], "label": "↑", "text": "رفتن به ردیف بالا", "run": () => root.page.moveSelection(-2) },
        { "keys": ["Enter", "Space", ".", "B"], "label": "Enter یا B یا .", "text": "انتخاب دسته‌بندی نشان‌شده",
          "when": () => root.page.keyIndex >= 0, "run": () => root.page.chooseAt(root.page.keyIndex) },
        { "keys": ["N"], "label": "N", "text": "دادن نوبت به خانوادهٔ بعدی",
          "run": () => { global.playClick(); Bridge.passTurn() } }
    ]
}
