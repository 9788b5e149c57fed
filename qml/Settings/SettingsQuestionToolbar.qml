import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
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

    // A flat Material button whose background is made lighter: the style's
    // one also holds a check mark bar and a shadow layer a flat button never
    // shows, and its ripple is made the first time the button is hovered,
    // focused or pressed. Looks, focus and keys stay the button's own.
    component Action: Button {
        id: action

        flat: true
        font.pointSize: global.fontNormal
        onClicked: global.playClick()

        background: Rectangle {
            implicitWidth: 64
            implicitHeight: action.Material.buttonHeight
            radius: 2
            color: !action.enabled ? action.Material.buttonDisabledColor
                 : action.highlighted ? action.Material.highlightedButtonColor : action.Material.buttonColor

            Loader {
                anchors.fill: parent
                active: action.down || action.visualFocus || action.hovered || status === Loader.Ready
                sourceComponent: Ripple {
                    clipRadius: 2
                    pressed: action.pressed
                    anchor: action
                    active: action.enabled && (action.down || action.visualFocus || action.hovered)
                    color: action.highlighted ? action.Material.highlightedRippleColor : action.Material.rippleColor
                }
            }
        }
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
