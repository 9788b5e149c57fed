import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/"
import "qrc:/qml/General/Records.js" as Records

// Every group with its member families. Groups are added, renamed and deleted
// through dialogs; the add tile at the end of a row puts families in or out.
Item {
    id: root

    objectName: "settingsGroups"

    // Who is in which group, read in one pass for all rows. Membership
    // changes emit no bridge signal: a new snapshot makes every row re-read
    // its members.
    property var membership: null
    // The rows' family discs (a name shaped and cut to its cell each, over a
    // hundred in view with big groups) are made after the rows, a few rows'
    // worth per frame, so that no frame takes longer than a 60 Hz frame.
    // filledRows counts the rows from the top that have theirs; complete is
    // true once every row has, the next frame shows the whole tab.
    property int filledRows: 0
    readonly property int allRows: 2147483647
    readonly property bool complete: root.filledRows === root.allRows
    // The last row made so far: the rows below the view are made in later
    // frames, and those made after the tab is complete get their discs at once.
    property int lastBuiltRow: -1
    // The dialogs made so far, by name (see dialog()).
    property var dialogs: ({})
    readonly property var dialogComponents: ({
        "group": groupDialogComponent,
        "remove": removeDialogComponent,
        "member": memberDialogComponent
    })

    function processModel() {
        root.membership = Bridge.lists.membership()
        groupList.model = []
        groupList.model = Bridge.groups
    }

    function reloadMembers() {
        root.membership = Bridge.lists.membership()
    }

    // A dialog of the tab by name, made when first asked for.
    function dialog(name) {
        if (!root.dialogs[name])
            root.dialogs[name] = root.dialogComponents[name].createObject(root)
        return root.dialogs[name]
    }

    function addGroup() {
        global.playClick()
        root.dialog("group").open()
    }

    function submitGroup() {
        const groupDialog = root.dialog("group")
        const groupName = groupDialog.name
        if (groupDialog._id !== "") {
            Bridge.editGroup({ "_id": groupDialog._id, "name": groupName })
            global.toast("گروه \"" + groupName + "\" با موفقیت ویرایش شد", "success")
        } else {
            Bridge.addNewGroup({ "name": groupName })
            global.toast("گروه با موفقیت افزوده شد", "success")
        }
        root.processModel()
    }

    function removeGroup() {
        Bridge.removeGroup(root.dialog("remove")._id)
        global.toast("گروه با موفقیت حذف شد", "success")
        root.processModel()
    }

    // The next five rows get their discs; once no row made so far is left
    // (the next ones are made, if ever, by scrolling), every row is filled.
    function fillMoreRows() {
        const next = root.filledRows + 5
        root.filledRows = next > root.lastBuiltRow ? root.allRows : next
    }

    Component.onCompleted: processModel()

    // After each frame, not within it.
    Connections {
        target: root.Window.window
        enabled: !root.complete

        function onAfterAnimating() {
            Qt.callLater(root.fillMoreRows)
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 0

        // Plain anchors, not a layout: a layout does not re-read preferred
        // widths bound to the size of the layout around it.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 48

            IconButton {
                id: addButton

                objectName: "addGroupButton"
                anchors.left: parent.left
                materialIcon: "mdi-account-plus"
                materialIconColor: "black"
                onClicked: root.addGroup()
            }

            Label {
                anchors.left: addButton.right
                anchors.right: groupHeader.left
                height: parent.height
                text: "خانواده\u200Cها"
                font.pointSize: global.fontMedium
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
            }

            Label {
                id: groupHeader

                anchors.right: parent.right
                width: column.width / 3
                height: parent.height
                text: "نام گروه"
                font.pointSize: global.fontMedium
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                rightPadding: 12
            }
        }

        ListView {
            id: groupList

            objectName: "settingsGroupList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 5
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: []

            delegate: Rectangle {
                id: row

                required property int index
                required property var modelData
                readonly property string groupId: Records.text(modelData, "_id")
                readonly property string groupName: Records.text(modelData, "name")
                // The strip's rows, held here: the strip's model alone would not keep them.
                readonly property var members: root.membership ? root.membership.members(row.groupId) : null
                readonly property bool filled: row.index < root.filledRows

                function manageMembers() {
                    global.playClick()
                    root.dialog("member").manage(row.groupId, row.groupName)
                }

                objectName: "settingsGroupRow_" + groupId
                x: 5
                width: ListView.view.width - 10
                height: 64
                radius: 12
                color: "#f5f5f5"

                Component.onCompleted: root.lastBuiltRow = Math.max(root.lastBuiltRow, row.index)

                // Fixed places rather than a positioner: a row is built for
                // every group in view.
                RowIconButton {
                    objectName: "groupDelete_" + row.groupId
                    y: 8
                    materialIcon: "mdi-trash-can"
                    materialIconColor: "red"
                    onClicked: {
                        global.playClick()
                        root.dialog("remove").ask(row.groupId, row.groupName)
                    }
                }

                RowIconButton {
                    objectName: "groupEdit_" + row.groupId
                    x: 48
                    y: 8
                    materialIcon: "mdi-account-edit"
                    materialIconColor: "black"
                    onClicked: {
                        global.playClick()
                        root.dialog("group").edit(row.groupId, row.groupName)
                    }
                }

                FamilyStrip {
                    objectName: "settingsMemberStrip_" + row.groupId
                    x: 96
                    width: groupName.x - x
                    height: 64
                    visible: row.filled
                    model: row.filled ? row.members : null

                    footer: Item {
                        objectName: "addMemberTile_" + row.groupId
                        width: 64
                        height: 64

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: row.manageMembers()
                        }

                        FamilyAvatar {
                            name: "افزودن"
                            familyColor: "grey"

                            RowIconButton {
                                materialIcon: "mdi-plus"
                                materialIconColor: "white"
                                onClicked: row.manageMembers()
                            }
                        }
                    }
                }

                // Lines up with the header: a third of the page, less the row's inset.
                RowText {
                    id: groupName

                    objectName: "settingsGroupName_" + row.groupId
                    anchors.right: parent.right
                    width: column.width / 3 - row.x
                    height: parent.height
                    text: row.groupName
                    font.pointSize: global.fontMedium
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    rightPadding: 12
                    elide: Text.ElideLeft
                }
            }
        }
    }

    // The dialogs are made the first time they are needed, not with the tab:
    // the tab is built on every visit.
    Component {
        id: groupDialogComponent

        SettingsGroupAddDialog {
            objectName: "groupDialog"
            onSubmitted: root.submitGroup()
        }
    }

    Component {
        id: removeDialogComponent

        SettingsGroupRemoveDialog {
            objectName: "groupRemoveDialog"
            onSubmitted: root.removeGroup()
        }
    }

    Component {
        id: memberDialogComponent

        SettingsGroupMemberAddDialog {
            objectName: "memberDialog"
            onMembershipChanged: root.reloadMembers()
        }
    }
}
