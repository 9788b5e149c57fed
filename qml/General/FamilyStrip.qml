import QtQuick
import "qrc:/qml/General/Records.js" as Records

// A row of family avatars that can be dragged sideways when it does not fit.
ListView {
    id: root

    implicitHeight: 64
    orientation: ListView.Horizontal
    clip: true
    interactive: contentWidth > width
    boundsBehavior: Flickable.StopAtBounds

    // Drawn as FamilyAvatar draws a family, but in two items instead of
    // three: the name is the cell and the disc sits on it. A page of group
    // rows builds over a hundred of these at once.
    delegate: RowText {
        required property var modelData

        objectName: "familyName"
        width: 64
        height: 64
        topPadding: 48
        text: Records.text(modelData, "name")
        font.pointSize: global.fontSmall
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideLeft

        Rectangle {
            x: 8
            width: 48
            height: 48
            radius: 24
            color: Records.colour(parent.modelData)
        }
    }
}
