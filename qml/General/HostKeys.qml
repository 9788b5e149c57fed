import QtQuick
import QtQuick.Controls
import "qrc:/qml/General/Persian.js" as Persian

// The host's keyboard and presenter clicker. The window hands every key that
// no control took to handle(); the keys that work everywhere are handled
// here, the rest by the key map of the screen on display. Also the host's
// undo, shared by Ctrl+Z and the header's undo button.
Item {
    id: root

    property Item page: null
    property string pageKey: ""
    // While one screen fades into the next, keys wait: the screen that is
    // leaving must not act twice.
    property bool switching: false
    property bool homeEnabled: false
    readonly property var keyMap: mapLoader.item
    // The key maps are read from the first key the host presses on.
    property bool keysUsed: false
    // The question on screen is being answered: nothing may change under it.
    readonly property bool undoLocked: root.pageKey === "Question" && root.page !== null && root.page.answered === false
    readonly property bool canUndo: Bridge.undoJournal.count > 0 && !root.undoLocked && !root.switching

    readonly property var keyMaps: ({
        "Home": "qrc:/qml/Home/HomeKeys.qml",
        "SelectGroup": "qrc:/qml/Trivion/TrivionSelectGroupKeys.qml",
        "PantomimeSelectGroup": "qrc:/qml/Trivion/TrivionSelectGroupKeys.qml",
        "SelectCategory": "qrc:/qml/Trivion/TrivionSelectCategoryKeys.qml",
        "Question": "qrc:/qml/Trivion/TrivionQuestionKeys.qml",
        "Pantomime": "qrc:/qml/Pantomime/PantomimeKeys.qml",
        "Leaderboard": "qrc:/qml/Leaderboard/LeaderboardKeys.qml",
        "Settings": "qrc:/qml/Settings/SettingsKeys.qml"
    })

    signal homeRequested

    // The name of a key as the key maps use it: "1" to "9" and "A" to "Z" by
    // the key's place whatever the layout, the navigation keys by name,
    // "Ctrl+" in front while Control is held.
    function keyName(event) {
        switch (event.key) {
        case Qt.Key_PageDown: return "PageDown"
        case Qt.Key_PageUp: return "PageUp"
        case Qt.Key_Return:
        case Qt.Key_Enter: return "Enter"
        case Qt.Key_Space: return "Space"
        case Qt.Key_Up: return "Up"
        case Qt.Key_Down: return "Down"
        case Qt.Key_Left: return "Left"
        case Qt.Key_Right: return "Right"
        case Qt.Key_Backspace: return "Backspace"
        case Qt.Key_Escape: return "Escape"
        case Qt.Key_Home: return "Home"
        case Qt.Key_F1: return "F1"
        }
        if (event.text === "?" || event.text === "؟")
            return "?"
        if (event.text === "." || event.key === Qt.Key_Period)
            return "."
        if (event.text === "+" || event.text === "=")
            return "+"
        if (event.text === "-")
            return "-"
        const name = Bridge.hostKeyName(event.key, event.text, event.nativeScanCode, Qt.platform.pluginName)
        if (name === "")
            return ""
        return (event.modifiers & Qt.ControlModifier) ? "Ctrl+" + name : name
    }

    function handle(event) {
        const name = root.keyName(event)
        if (name === "")
            return
        root.keysUsed = true
        event.accepted = true
        if (name === "F1" || name === "?") {
            const shown = root.keySheet()
            shown.entries = root.sheetEntries()
            shown.toggle()
            return
        }
        if (root.switching || (event.isAutoRepeat && name !== "Up" && name !== "Down"))
            return
        if (name === "Ctrl+Z") {
            root.undo()
            return
        }
        const binding = root.keyMap ? root.keyMap.binding(name) : null
        if (binding) {
            binding.run(event, name)
            return
        }
        if ((name === "Home" || name === "H") && root.homeEnabled) {
            root.homeRequested()
            return
        }
        event.accepted = false
    }

    // The cheat sheet, built the first time it is asked for.
    function keySheet() {
        if (!sheet.item)
            sheet.setSource("qrc:/qml/General/KeySheet.qml", { "objectName": "keySheet", "parent": Overlay.overlay })
        return sheet.item
    }

    function sheetEntries() {
        const entries = []
        if (root.keyMap) {
            for (const binding of root.keyMap.bindings) {
                if (binding.text && (!binding.shown || binding.shown()))
                    entries.push({ "label": binding.label, "text": binding.text })
            }
        }
        entries.push({ "label": "Ctrl+Z", "text": "برگرداندن آخرین امتیاز، داوری یا نوبت" })
        if (root.pageKey !== "Home")
            entries.push({ "label": "Home یا H", "text": "صفحهٔ اصلی (وقتی دکمهٔ خانه فعال است)" })
        entries.push({ "label": "F1 یا ؟", "text": "نمایش یا بستن همین راهنما" })
        return entries
    }

    function undoMessage(result) {
        const name = Persian.quoted(result.familyName)
        if (result.kind === "turn") {
            return result.undone ? "نوبت به خانوادهٔ " + name + " برگشت"
                                 : "نوبت از آن پس دستی عوض شده بود؛ چیزی تغییر نکرد"
        }
        if (!result.undone)
            return "برگرداندن انجام نشد: اطلاعات خانوادهٔ " + name + " از آن پس تغییر کرده است"
        if (result.kind === "award")
            return "امتیاز " + Persian.quoted(Persian.digits(result.points)) + " از خانوادهٔ " + name + " پس گرفته شد"
        if (result.userWasRight) {
            return "پاسخ خانوادهٔ " + name + " برگردانده شد: " + Persian.quoted(Persian.digits(result.points))
                    + " امتیاز پس گرفته شد و سؤال به بانک برگشت"
        }
        return "پاسخ خانوادهٔ " + name + " برگردانده شد و سؤال به بانک برگشت"
    }

    function undo() {
        if (root.undoLocked || root.switching)
            return
        global.playClick()
        const result = Bridge.undoLastAction()
        if (result.kind === "") {
            global.toast("کاری برای برگرداندن نمانده است", "info")
            return
        }
        if (result.kind !== "turn")
            Bridge.updateGroupList()
        global.toast(root.undoMessage(result), result.undone ? "success" : "warning", true)
        // The judged question is back in the bank and the same family is still in turn.
        if (result.undone && result.kind === "judgement" && root.pageKey === "Question")
            global.currentPage = "SelectCategory"
        else if (root.page && typeof root.page.processFamilies === "function")
            root.page.processFamilies()
        else if (root.page && typeof root.page.refresh === "function")
            root.page.refresh()
    }

    Loader {
        id: mapLoader

        active: root.keysUsed
        source: root.keyMaps[root.pageKey] ?? ""
        onLoaded: item.page = Qt.binding(() => root.page)
    }

    Loader {
        id: sheet
    }
}
