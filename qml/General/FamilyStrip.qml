import QtQuick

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

        name: modelData.name ?? ""
        familyColor: modelData.color ?? "grey"
    }
}
