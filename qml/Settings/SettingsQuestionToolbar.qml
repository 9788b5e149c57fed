import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The actions of the questions tab on the left; the filters it is given
// (children) stand on the right.
RowLayout {
    id: root

    signal addRequested
    signal importFileRequested
    signal pasteRequested
    signal exportRequested
    signal templateRequested

    component Action: Button {
        flat: true
        font.pointSize: global.fontNormal
        onClicked: global.playClick()
    }

    // Short labels get the buttons' minimum width and long ones only their
    // padding: without spacing the long ones run into each other.
    spacing: 8

    Action {
        objectName: "addQuestionButton"
        text: "سؤال تازه"
        highlighted: true
        onClicked: root.addRequested()
    }

    Action {
        objectName: "importFileButton"
        text: "ورود از پرونده"
        onClicked: root.importFileRequested()
    }

    Action {
        objectName: "pasteButton"
        text: "چسباندن جدول"
        onClicked: root.pasteRequested()
    }

    Action {
        objectName: "exportButton"
        text: "خروجی"
        onClicked: root.exportRequested()
    }

    Action {
        objectName: "templateButton"
        text: "نمونهٔ جدول"
        onClicked: root.templateRequested()
    }

    Item {
        Layout.fillWidth: true
    }
}
