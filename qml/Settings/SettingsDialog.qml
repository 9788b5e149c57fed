import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/"

// The frame every settings dialog shares: a right-aligned title, the dialog's
// own content, and at the foot "لغو" and "ثبت" aligned to the right. Submitting
// is refused with an error toast while the content is not complete.
Dialog {
    id: root

    // False while required input is missing.
    property bool complete: true
    // Dialogs that only offer a list and take effect on a click have no submit button.
    property bool submittable: true
    property string submitText: "ثبت"
    // Optional check run on submitting; returning false keeps the dialog open
    // (the dialog shows its own messages).
    property var check: null
    default property alias content: body.data
    // Takes the keyboard when the dialog opens, usually its first text field.
    property Item firstField: null

    // Emitted on a complete submission, while the fields still hold the input:
    // the dialog resets itself as it closes.
    signal submitted

    function submit() {
        global.playClick()
        if (!root.complete) {
            global.toast("اطلاعات لازم وارد نشده است", "error")
            return
        }
        if (root.check && !root.check())
            return
        root.submitted()
        root.accept()
    }

    // Enter submits from any field; Escape cancels (the popup's own rule).
    function submitByKey() {
        if (root.submittable)
            root.submit()
    }

    anchors.centerIn: Overlay.overlay
    // The overlay is drawn at the window's scale, but a dialog is kept within
    // the window's size in overlay units: on a large window that reaches past
    // the right and bottom edges, which these margins take back.
    topMargin: 12
    leftMargin: 12
    rightMargin: Math.max(12, 12 + global.width - global.width / global.uiScale)
    bottomMargin: Math.max(12, 12 + global.height - global.height / global.uiScale)
    width: 400
    modal: true
    focus: true
    Overlay.modal: DimLayer {}

    onOpened: {
        if (root.firstField) {
            root.firstField.forceActiveFocus()
            if (typeof root.firstField.selectAll === "function")
                root.firstField.selectAll()
        } else {
            root.contentItem.forceActiveFocus()
        }
    }

    header: Label {
        objectName: root.objectName + "_title"
        text: root.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        padding: 24
        bottomPadding: 0
        font.pointSize: global.fontMedium
        font.weight: Font.DemiBold
    }

    contentItem: ColumnLayout {
        spacing: 0

        Keys.onReturnPressed: root.submitByKey()
        Keys.onEnterPressed: root.submitByKey()

        ColumnLayout {
            id: body

            Layout.fillWidth: true
            spacing: 8
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 12
            spacing: 0

            ToolButton {
                objectName: root.objectName + "_cancel"
                text: root.submittable ? "لغو" : "بستن"
                onClicked: {
                    global.playClick()
                    root.reject()
                }
            }

            ToolButton {
                objectName: root.objectName + "_submit"
                visible: root.submittable
                text: root.submitText
                highlighted: true
                onClicked: root.submit()
            }
        }
    }
}
