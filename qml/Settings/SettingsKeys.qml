import QtQuick
import "qrc:/qml/General/"

// Settings: switch between the tabs.
KeyMap {
    id: root

    bindings: [
        { "keys": ["PageDown"], "label": "PageDown", "text": "زبانهٔ بعدی", "run": () => root.page.switchTab(1) },
        { "keys": ["PageUp"], "label": "PageUp", "text": "زبانهٔ قبلی", "run": () => root.page.switchTab(-1) }
    ]
}
