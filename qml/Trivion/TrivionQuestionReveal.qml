import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The right answer, written out large for the room once the question is judged.
Rectangle {
    id: root

    property string answer: ""

    radius: 16
    color: "white"
    border.width: 4
    border.color: "#12D18E"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: "پاسخ درست"
            color: "#0B6E4F"
            font.pointSize: global.fontMedium
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            objectName: "revealedAnswer"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: root.answer
            textFormat: Text.PlainText
            color: "#0B3D2E"
            font.pointSize: global.fontXLarge
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            fontSizeMode: Text.Fit
            minimumPointSize: global.fontNormal
            elide: Text.ElideLeft
        }
    }
}
