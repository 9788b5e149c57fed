import QtQuick
import QtQuick.Controls
import "qrc:/qml/General/Records.js" as Records

// Whose turn it is, large enough to read across a room: the family's name on a
// backing of its own colour, in black or white, whichever reads on it, with a
// rim that keeps a white or yellow backing apart from a white panel.
Rectangle {
    id: root

    // The family shown; an empty id (the game is being left) keeps the last name.
    property string familyId: Bridge.selectedUser
    property string familyName: ""
    property string familyColor: "grey"
    // Text before the name; empty for none.
    property string caption: "نوبت"
    property real maximumWidth: 400
    property real fontSize: global.fontXLarge
    readonly property color textColor: global.getTextColor(String(Qt.color(root.familyColor)))

    function refresh() {
        if (root.familyId === "")
            return
        const family = Bridge.getFamily(root.familyId)
        const found = JSON.stringify(family) !== "{}"
        root.familyName = found ? Records.text(family, "name") : ""
        root.familyColor = found ? Records.colour(family) : "grey"
    }

    implicitWidth: Math.min(root.maximumWidth, row.implicitWidth + 2 * row.x)
    implicitHeight: row.implicitHeight + 16
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: root.familyColor
    border.width: 3
    border.color: Qt.rgba(root.textColor.r, root.textColor.g, root.textColor.b, 0.6)
    visible: root.familyName !== ""

    onFamilyIdChanged: root.refresh()
    Component.onCompleted: root.refresh()

    Connections {
        target: Bridge

        // An edit in the settings changes the name or colour shown.
        function onFamilyListChanged() {
            root.refresh()
        }
    }

    Row {
        id: row

        x: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Label {
            id: nameLabel

            objectName: "familyInTurnName"
            width: Math.min(implicitWidth, root.maximumWidth - 2 * row.x - (caption.visible ? caption.implicitWidth + row.spacing : 0))
            text: root.familyName
            textFormat: Text.PlainText
            elide: Text.ElideLeft
            color: root.textColor
            font.pointSize: root.fontSize
            font.weight: Font.DemiBold
        }

        Label {
            id: caption

            anchors.baseline: nameLabel.baseline
            visible: root.caption !== ""
            text: root.caption
            color: root.textColor
            font.pointSize: root.fontSize * 0.75
        }
    }
}
