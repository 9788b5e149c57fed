import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Adds a group, or renames one when _id is set.
SettingsDialog {
    id: root

    property string _id: ""
    property alias name: nameField.text

    function edit(groupId, groupName) {
        root._id = groupId
        root.name = groupName
        root.open()
    }

    title: root._id !== "" ? "ویرایش گروه" : "افزودن گروه"
    complete: root.name !== ""
    firstField: nameField

    onClosed: {
        root._id = ""
        root.name = ""
    }

    TextField {
        id: nameField

        objectName: "groupNameField"
        // Names are shown on discs, bars and podiums; longer ones only get cut.
        maximumLength: 60
        Layout.fillWidth: true
        Layout.topMargin: 12
        horizontalAlignment: TextInput.AlignRight
        placeholderText: "نام گروه"
    }
}
