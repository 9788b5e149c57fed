import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/"
import "qrc:/qml/General/Records.js" as Records

// Puts families into the group or takes them out of it. Each family shows the
// group it is in now; the dialog stays open, so a group of six is filled in
// one go. Up and down and Enter or Space work the list from the keyboard.
SettingsDialog {
    id: root

    property string _id: ""
    property string name: ""
    // The list's rows, held here: the view's model alone would not keep them.
    property var families: null
    // Group names by id, read when the dialog opens.
    property var groupNames: ({})

    // After every attempt, successful or not: the group rows must re-read their members.
    signal membershipChanged

    function manage(groupId, groupName) {
        root._id = groupId
        root.name = groupName
        root.open()
    }

    // Where the family is now, as the list shows it under its name.
    function whereabouts(family) {
        if (!family || family.group === undefined || Records.text(family, "group") === "")
            return "بدون گروه"
        const group = Records.text(family, "group")
        if (group === root._id)
            return "عضو همین گروه"
        const name = root.groupNames[group]
        return name === undefined ? "در گروهی که حذف شده است" : "در گروه «" + name + "»"
    }

    function reload() {
        const names = {}
        for (const group of Bridge.groups)
            names[Records.text(group, "_id")] = Records.text(group, "name")
        root.groupNames = names
        const top = familyList.contentY
        const current = familyList.currentIndex
        root.families = Bridge.lists.families()
        familyList.model = root.families
        familyList.currentIndex = Math.min(current, familyList.count - 1)
        familyList.contentY = top
    }

    function toggle(family) {
        global.playClick()
        const familyId = Records.text(family, "_id")
        const familyName = Records.text(family, "name")
        const joining = Records.text(family, "group") !== root._id
        const done = joining ? Bridge.addGroupMembers(root._id, familyId) : Bridge.removeGroupMembers(familyId)
        if (done) {
            global.toast("خانواده \"" + familyName + "\" " + (joining ? "با موفقیت به گروه" : "با موفقیت از گروه")
                         + " \"" + root.name + "\" " + (joining ? "افزوده شد" : "حذف شد"), "success")
        } else {
            global.toast("خطایی رخ داده است", "error")
        }
        root.membershipChanged()
        root.reload()
    }

    title: "افزودن اعضا " + root.name
    width: 450
    submittable: false
    firstField: familyList

    onAboutToShow: {
        familyList.currentIndex = -1
        root.reload()
        familyList.contentY = 0
    }
    onClosed: {
        root._id = ""
        root.name = ""
    }

    ListView {
        id: familyList

        objectName: "memberChoiceList"
        Layout.fillWidth: true
        Layout.preferredHeight: 500
        spacing: 5
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: true
        model: null

        Keys.onSpacePressed: (event) => {
            if (familyList.currentIndex >= 0)
                root.toggle(root.families.get(familyList.currentIndex))
        }
        Keys.onReturnPressed: (event) => {
            if (familyList.currentIndex >= 0)
                root.toggle(root.families.get(familyList.currentIndex))
        }
        Keys.onEnterPressed: (event) => {
            if (familyList.currentIndex >= 0)
                root.toggle(root.families.get(familyList.currentIndex))
        }

        delegate: Rectangle {
            id: pill

            required property var modelData
            required property int index
            readonly property string familyId: Records.text(modelData, "_id")
            readonly property bool member: Records.text(modelData, "group") === root._id

            objectName: "memberChoice_" + familyId
            x: 5
            width: ListView.view.width - 10
            height: 56
            radius: 24
            color: pill.member ? "#e8eaf6" : "#f5f5f5"
            border.width: pill.ListView.isCurrentItem && familyList.activeFocus ? 2 : 0
            border.color: "indigo"

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    familyList.currentIndex = pill.index
                    root.toggle(pill.modelData)
                }
            }

            RowLayout {
                anchors.fill: parent
                anchors.rightMargin: 4
                spacing: 0

                Icon {
                    objectName: "memberChoiceIcon"
                    materialIcon: pill.member ? "mdi-close" : "mdi-plus"
                    materialIconColor: pill.member ? "red" : "black"
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Label {
                        objectName: "memberChoiceName"
                        Layout.fillWidth: true
                        text: Records.text(pill.modelData, "name")
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignRight
                        rightPadding: 12
                        elide: Text.ElideLeft
                    }

                    Label {
                        objectName: "memberChoiceGroup"
                        Layout.fillWidth: true
                        text: root.whereabouts(pill.modelData)
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignRight
                        rightPadding: 12
                        elide: Text.ElideLeft
                        color: pill.member ? "indigo" : "#757575"
                        font.pointSize: global.fontSmall
                    }
                }

                Rectangle {
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    radius: 24
                    color: Records.colour(pill.modelData)
                }
            }
        }
    }
}
