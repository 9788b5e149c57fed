import QtQuick
import QtQuick.Controls
import "qrc:/qml/General/"
import "qrc:/qml/General/Records.js" as Records

// The playing group in the header: each family's colour, score and name, with
// a marker on the family in turn. A click hands the turn to another family,
// except while a question is on screen.
Item {
    id: root

    function rebuild() {
        members.model = []
        const group = Bridge.getGroupMember(Bridge.selectedGroup)
        members.model = group
        if (group.length > 0)
            Bridge.selectedUser = Records.text(group[0], "_id")
    }

    opacity: Bridge.selectedGroup !== "" ? 1 : 0
    enabled: Bridge.selectedGroup !== ""

    Connections {
        target: Bridge

        function onSelectedGroupChanged() {
            root.rebuild()
        }
    }

    Rectangle {
        y: -24
        width: parent.width
        height: parent.height + 24
        color: "white"
        opacity: 0.75
        radius: 24
    }

    Row {
        anchors.centerIn: parent
        height: parent.height

        Repeater {
            id: members

            model: []

            delegate: FamilyAvatar {
                id: cell

                required property var modelData
                readonly property string familyId: Records.text(modelData, "_id")
                property string score: Records.score(modelData)

                objectName: "scoreCell_" + familyId
                anchors.verticalCenter: parent.verticalCenter
                name: Records.text(modelData, "name")
                familyColor: Records.colour(modelData)

                Connections {
                    target: Bridge

                    function onUpdateGroupList() {
                        cell.score = String(Bridge.getFamilyScore(cell.familyId))
                    }
                }

                Icon {
                    y: 12
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: Bridge.selectedUser === cell.familyId
                    materialIcon: "mdi-chevron-down"
                    materialIconColor: "white"
                }

                Label {
                    objectName: "scoreText"
                    anchors.centerIn: parent
                    text: cell.score
                    textFormat: Text.PlainText
                    color: global.getTextColor(cell.familyColor)
                }

                MouseArea {
                    parent: cell
                    anchors.fill: parent
                    onClicked: {
                        global.playClick()
                        Bridge.selectedUser = cell.familyId
                    }
                }
            }
        }
    }

    MouseArea {
        objectName: "lockArea"
        anchors.fill: parent
        visible: global.switchUserLock
        onClicked: {
            global.playClick()
            global.toast("تغییر کاربر هنگام پاسخ سوال مجاز نمی\u200Cباشد", "error")
        }
    }
}
