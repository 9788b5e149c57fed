import QtQuick
import "qrc:/qml/General/"

// The pantomime screen. Any number of points is typed as it is written and
// awarded with Enter; the clicker awards and passes the turn.
KeyMap {
    id: root

    // Digits typed in a row, with no more than a short pause between them.
    property string typed: ""

    function type(digit) {
        root.typed = (typingPause.running ? root.typed : "") + digit
        root.page.setPoints(Number(root.typed))
        typingPause.restart()
    }

    function erase() {
        root.typed = String(root.page.points).slice(0, -1)
        root.page.setPoints(root.typed === "" ? 0 : Number(root.typed))
        typingPause.restart()
    }

    function step(event, direction) {
        root.page.setPoints(root.page.points + direction * ((event.modifiers & Qt.ShiftModifier) ? 10 : 1))
    }

    function award() {
        typingPause.stop()
        if (root.page.resting)
            return
        global.playClick()
        root.page.submit()
    }

    bindings: [
        { "keys": ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"], "label": "۰ تا ۹",
          "text": "نوشتن امتیاز، مثلاً ۷۵۰", "run": (event, name) => root.type(name) },
        { "keys": ["Backspace"], "label": "Backspace", "text": "پاک کردن رقم آخر امتیاز", "run": () => root.erase() },
        { "keys": ["Up", "+"], "label": "↑ یا +", "text": "یک امتیاز بیشتر (با Shift ده تا)",
          "run": (event) => root.step(event, 1) },
        { "keys": ["Down", "-"], "label": "↓ یا -", "text": "یک امتیاز کمتر (با Shift ده تا)",
          "run": (event) => root.step(event, -1) },
        { "keys": ["Enter", "Space", "PageDown"], "label": "Enter یا PageDown", "text": "ثبت امتیاز برای خانوادهٔ در نوبت",
          "run": () => root.award() },
        { "keys": ["N", "PageUp", ".", "B"], "label": "N یا PageUp یا B یا .", "text": "دادن نوبت به خانوادهٔ بعدی",
          "run": () => { global.playClick(); Bridge.passTurn() } }
    ]

    Timer {
        id: typingPause

        interval: 1500
    }
}
