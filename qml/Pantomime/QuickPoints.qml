import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/Persian.js" as Persian

// Preset point values beside the pantomime's spin box: one click sets one.
RowLayout {
    id: root

    property var values: [5, 10, 20, 50, 100]

    signal chosen(int value)

    spacing: 6

    Repeater {
        model: root.values

        delegate: Button {
            required property int modelData

            objectName: "quickPoints_" + modelData
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: Persian.digits(modelData)
            font.pointSize: global.fontMedium
            flat: false
            onClicked: root.chosen(modelData)
        }
    }
}
