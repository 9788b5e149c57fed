import QtQuick
import "qrc:/qml/General/"

// The leaderboard: scroll the ranking.
KeyMap {
    id: root

    bindings: [
        { "keys": ["PageDown", "Down"], "label": "↓ یا PageDown", "text": "پایین رفتن در فهرست",
          "run": () => root.page.scroll(1) },
        { "keys": ["PageUp", "Up"], "label": "↑ یا PageUp", "text": "بالا رفتن در فهرست",
          "run": () => root.page.scroll(-1) },
        { "keys": ["P"], "label": "P", "text": "ذخیرهٔ تصویر جدول برای فرستادن", "run": () => root.page.savePicture() },
        { "keys": ["E"], "label": "E", "text": "ذخیرهٔ جدول به شکل CSV برای برنامه‌های صفحه‌گسترده",
          "run": () => root.page.saveTable() }
    ]
}
