import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/Persian.js" as Persian

// Preset point values beside the pantomime's spin box: one click sets one.
// Read from the right, as Persian is, from the smallest to the largest.
RowLayout {
    id: root

    property var values: [5, 10, 20, 50, 100]

    signal chosen(int value)

    layoutDirection: Qt.RightToLeft
    spacing: 6

    Repeater {
        model: root.values

        delegate: Rectangle {
            id: chip

            required property int modelData

            objectName: "quickPoints_" + modelData
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            radius: 20
            color: chipArea.pressed ? "#c5cae9" : chipArea.containsMouse ? "#e8eaf6" : "white"
            border.color: "indigo"
            border.width: 1.5

            Label {
                anchors.centerIn: parent
                text: Persian.digits(chip.modelData)
                color: "indigo"
                font.pointSize: global.fontMedium
                font.weight: Font.DemiBold
            }

            MouseArea {
                id: chipArea

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.chosen(chip.modelData)
            }
        }
    }
}
