import QtQuick
import QtQuick.Controls
import "qrc:/qml/General/"
import "qrc:/qml/General/Records.js" as Records

// The playing group in the header: each family's colour, score and name, with
// a marker on the family in turn. A click hands the turn to another family
// (a step the host can undo), except while a question is on screen. A group wider than the bar scrolls
// between two arrows, and only the families in view are built, so that even a
// very large group neither spills over the header nor slows the game.
Item {
    id: root

    // Counts the score updates since the group was loaded: cells made later,
    // when they scroll into view, read the scores as they are now.
    property int scoreRevision: 0
    readonly property alias members: members

    function rebuild() {
        members.model = []
        root.scoreRevision = 0
        const group = Bridge.getGroupMember(Bridge.selectedGroup)
        members.model = group
        if (group.length > 0)
            Bridge.selectedUser = Records.text(group[0], "_id")
        members.positionViewAtBeginning()
        // The cells in view exist as soon as the group is set, as a row of
        // them always did, rather than at the next frame.
        members.forceLayout()
    }

    // Brings the family in turn into view when the bar scrolls.
    function showTurn() {
        const group = members.model
        if (!members.overflowing || !group || Bridge.selectedUser === "")
            return
        for (let i = 0; i < group.length; ++i) {
            if (Records.text(group[i], "_id") === Bridge.selectedUser) {
                members.positionViewAtIndex(i, ListView.Contain)
                return
            }
        }
    }

    // Moves the view by about a bar's width; step is 1 (right) or -1 (left).
    function scrollBy(step) {
        const last = members.originX + members.contentWidth - members.width
        scroller.to = Math.max(members.originX, Math.min(last, members.contentX + step * (members.width - 64)))
        scroller.restart()
    }

    opacity: Bridge.selectedGroup !== "" ? 1 : 0
    enabled: Bridge.selectedGroup !== ""

    Connections {
        target: Bridge

        function onSelectedGroupChanged() {
            root.rebuild()
        }

        function onUpdateGroupList() {
            root.scoreRevision += 1
        }

        function onSelectedUserChanged() {
            root.showTurn()
        }
    }

    // Its top edge, with the rounded corners, lies beyond the window's top.
    Rectangle {
        objectName: "barBackdrop"
        y: -24
        width: parent.width
        height: parent.height + 24
        color: "white"
        opacity: 0.75
        radius: 24
    }

    ListView {
        id: members

        readonly property bool overflowing: contentWidth > root.width + 0.5

        objectName: "memberList"
        // Centred while every family fits; beyond that the arrows take the ends.
        x: overflowing ? 40 : Math.max(0, (root.width - width) / 2)
        width: overflowing ? Math.max(0, root.width - 80) : contentWidth
        height: root.height
        orientation: ListView.Horizontal
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: overflowing
        model: []

        delegate: FamilyAvatar {
            id: cell

            required property var modelData
            readonly property string familyId: Records.text(modelData, "_id")
            readonly property bool inTurn: Bridge.selectedUser === cell.familyId
            readonly property string score: root.scoreRevision === 0 ? Records.score(modelData)
                                                                      : String(Bridge.getFamilyScore(cell.familyId))
            readonly property color markColor: global.getTextColor(String(Qt.color(cell.familyColor)))

            objectName: "scoreCell_" + familyId
            y: (members.height - height) / 2
            name: Records.text(modelData, "name")
            familyColor: Records.colour(modelData)

            // A ring that stands out on the white bar whatever the family's colour.
            Rectangle {
                anchors.centerIn: parent
                width: parent.width + 8
                height: parent.height + 8
                radius: width / 2
                color: "transparent"
                border.width: 3
                border.color: "indigo"
                visible: cell.inTurn
            }

            Icon {
                objectName: "turnMarker"
                y: 12
                anchors.horizontalCenter: parent.horizontalCenter
                visible: cell.inTurn
                materialIcon: "mdi-chevron-down"
                materialIconColor: cell.markColor
            }

            Label {
                objectName: "scoreText"
                anchors.centerIn: parent
                text: cell.score
                textFormat: Text.PlainText
                color: cell.markColor
            }

            MouseArea {
                parent: cell
                anchors.fill: parent
                onClicked: {
                    global.playClick()
                    Bridge.chooseTurn(cell.familyId)
                }
            }
        }

        NumberAnimation {
            id: scroller

            target: members
            property: "contentX"
            duration: 250
            easing.type: Easing.OutCubic
        }
    }

    // A mouse wheel turned either way scrolls the row sideways.
    MouseArea {
        anchors.fill: members
        acceptedButtons: Qt.NoButton
        enabled: members.overflowing
        onWheel: (wheel) => {
            const delta = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.angleDelta.x
            if (delta !== 0)
                root.scrollBy(delta > 0 ? -1 : 1)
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

    // Scrolling changes no turn, so the arrows work above the lock.
    IconButton {
        objectName: "scrollLeft"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        visible: members.overflowing
        enabled: !members.atXBeginning
        materialIcon: "mdi-chevron-left"
        materialIconColor: "indigo"
        iconRealScale: 0.7
        onClicked: root.scrollBy(-1)
    }

    IconButton {
        objectName: "scrollRight"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        visible: members.overflowing
        enabled: !members.atXEnd
        materialIcon: "mdi-chevron-right"
        materialIconColor: "indigo"
        iconRealScale: 0.7
        onClicked: root.scrollBy(1)
    }
}
