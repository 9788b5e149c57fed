import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/"
import "qrc:/qml/General/Records.js" as Records

// Every group with its families and a button that starts a game for it. The
// quiz and the pantomime game list their groups alike; only the page that
// opens next differs.
Item {
    id: root

    property string nextPage: "SelectCategory"
    // Who is in which group, read in one pass for all rows.
    property var membership: null

    // Choosing the group is what starts the game: the score bar in the header
    // follows the change and gives the turn to the group's first family.
    // A group without families would play for nobody: the quiz would use up
    // questions that no family is credited with.
    function start(groupId) {
        global.playClick()
        if (Bridge.getGroupMember(groupId).length === 0) {
            global.toast("این گروه هیچ خانواده‌ای ندارد؛ اول در تنظیمات خانواده‌ها را به آن اضافه کنید", "error")
            return
        }
        Bridge.selectedGroup = groupId
        global.currentPage = root.nextPage
    }

    // The row the keyboard or clicker points at; none until one is used.
    property int keyIndex: -1
    readonly property int groupCount: groupList.count

    function moveSelection(step) {
        const count = groupList.count
        if (count === 0)
            return
        root.keyIndex = root.keyIndex < 0 ? (step > 0 ? 0 : count - 1) : (root.keyIndex + step + count) % count
        groupList.positionViewAtIndex(root.keyIndex, ListView.Contain)
    }

    function startAt(index) {
        const groups = groupList.model
        if (index < 0 || index >= groups.length)
            return
        root.keyIndex = index
        root.start(Records.text(groups[index], "_id"))
    }

    function processModel() {
        root.membership = Bridge.lists.membership()
        groupList.model = []
        groupList.model = Bridge.groups
    }

    Component.onCompleted: processModel()

    PagePanel {
        ColumnLayout {
            id: column

            anchors.fill: parent
            spacing: 0

            // Plain anchors: a layout does not re-read a preferred width bound
            // to the size of the layout around it.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 48

                Label {
                    anchors.left: parent.left
                    anchors.right: groupHeader.left
                    height: parent.height
                    text: "خانواده\u200Cها"
                    font.pointSize: global.fontMedium
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                }

                Label {
                    id: groupHeader

                    objectName: "groupHeader"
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

                objectName: "groupList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 5
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: []

                delegate: Rectangle {
                    id: row

                    required property var modelData
                    required property int index
                    readonly property string groupId: Records.text(modelData, "_id")
                    // The strip's rows, held here: the strip's model alone would not keep them.
                    readonly property var members: root.membership ? root.membership.members(row.groupId) : null

                    objectName: "groupRow_" + groupId
                    x: 5
                    width: ListView.view.width - 10
                    height: 64
                    radius: 12
                    color: "#f5f5f5"
                    border.width: index === root.keyIndex ? 3 : 0
                    border.color: "indigo"

                    Rectangle {
                        id: startButton

                        objectName: "startButton_" + row.groupId
                        x: 6
                        anchors.verticalCenter: parent.verticalCenter
                        width: 120
                        height: 48
                        radius: 12
                        color: "indigo"

                        RowText {
                            anchors.centerIn: parent
                            text: "شروع چالش"
                            color: "white"
                            font.pointSize: global.fontMedium
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.start(row.groupId)
                        }
                    }

                    FamilyStrip {
                        objectName: "memberStrip_" + row.groupId
                        anchors.left: startButton.right
                        anchors.leftMargin: 6
                        anchors.right: groupName.left
                        height: 64
                        model: row.members
                    }

                    RowText {
                        id: groupName

                        objectName: "groupName_" + row.groupId
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: column.width / 3
                        height: 48
                        text: Records.text(row.modelData, "name")
                        font.pointSize: global.fontMedium
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        rightPadding: 12
                        elide: Text.ElideLeft
                    }
                }
            }
        }
    }
}
