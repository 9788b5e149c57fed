import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Asks before a record is deleted, naming it.
SettingsDialog {
    id: root

    property string _id: ""
    property string name: ""

    function ask(recordId, recordName) {
        root._id = recordId
        root.name = recordName
        root.open()
    }

    onClosed: {
        root._id = ""
        root.name = ""
    }

    Label {
        objectName: root.objectName + "_question"
        Layout.fillWidth: true
        text: "آیا از حذف \"" + root.name + "\" اطمینان دارید؟"
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
    }
}
