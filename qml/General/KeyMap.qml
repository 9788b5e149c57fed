import QtQuick

// The keys of one screen. Each binding names the keys it answers to (as
// HostKeys names them), how the cheat sheet shows them, what it does, and
// optionally when it applies: a key does nothing where the mouse could do
// nothing.
Item {
    id: root

    // The screen the keys act on.
    property Item page: null
    // Each: { keys: [...], label: "...", text: "...", when: () => bool, run: (event) => {} }.
    // A binding without text, or whose optional shown() is false, is left out
    // of the cheat sheet.
    property var bindings: []

    function binding(name) {
        for (const entry of root.bindings) {
            if (entry.keys.indexOf(name) >= 0 && (!entry.when || entry.when()))
                return entry
        }
        return null
    }
}
