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

    delegate: FamilyAvatar {
        required property var modelData

        name: Records.text(modelData, "name")
        familyColor: Records.colour(modelData)
    }
}
