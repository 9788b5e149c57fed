import QtQuick

// A family as the lists show it: a disc in the family's colour with the name
// beneath. Children declared inside are placed on the disc.
Item {
    id: root

    property string name: ""
    property string familyColor: "grey"
    default property alias discData: disc.data

    implicitWidth: 64
    implicitHeight: 64
    width: 64
    height: 64

    Rectangle {
        id: disc

        anchors.horizontalCenter: parent.horizontalCenter
        width: 48
        height: 48
        radius: 24
        color: root.familyColor
    }

    RowText {
        objectName: "familyName"
        y: 48
        width: 64
        text: root.name
        // Small enough to fit under the disc within the 64-pixel cell.
        font.pointSize: global.fontSmall
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideLeft
    }
}
