import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/"
import "qrc:/qml/General/Records.js" as Records

// Puts one family into the group or takes one out of it: each click makes
// one change and closes the dialog.
SettingsDialog {
    id: root

    property string _id: ""
    property string name: ""
    // The list's rows, held here: the view's model alone would not keep them.
    property var families: null

    // After every attempt, successful or not: the group rows must re-read their members.
    signal membershipChanged

    function manage(groupId, groupName) {
        root._id = groupId
        root.name = groupName
        root.open()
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
        if (done)
            root.close()
    }

    title: "افزودن اعضا " + root.name
    width: 450
    submittable: false

    onAboutToShow: {
        root.families = Bridge.lists.families()
        familyList.model = root.families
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
        model: null

        delegate: Rectangle {
            id: pill

            required property var modelData
            readonly property string familyId: Records.text(modelData, "_id")
            readonly property bool member: Records.text(modelData, "group") === root._id

            objectName: "memberChoice_" + familyId
            x: 5
            width: ListView.view.width - 10
            height: 48
            radius: 24
            color: "#f5f5f5"

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.toggle(pill.modelData)
            }

            RowLayout {
                anchors.fill: parent
                spacing: 0

                Icon {
                    objectName: "memberChoiceIcon"
                    materialIcon: pill.member ? "mdi-close" : "mdi-plus"
                    materialIconColor: pill.member ? "red" : "black"
                }

                Label {
                    objectName: "memberChoiceName"
                    Layout.fillWidth: true
                    text: Records.text(pill.modelData, "name")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignRight
                    rightPadding: 12
                    elide: Text.ElideLeft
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
