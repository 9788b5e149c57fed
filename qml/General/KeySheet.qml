import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The cheat sheet: the keys of the screen on display, in Persian, opened and
// closed with F1 or "?".
Popup {
    id: root

    // Each: { label: "...", text: "..." }.
    property var entries: []

    function toggle() {
        if (root.opened)
            root.close()
        else
            root.open()
    }

    anchors.centerIn: Overlay.overlay
    width: Math.min(640, parent ? parent.width - 48 : 640)
    modal: true
    focus: true
    padding: 24

    contentItem: ColumnLayout {
        spacing: 8
        focus: true

        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_F1 || event.text === "?" || event.text === "؟") {
                root.close()
                event.accepted = true
            }
        }

        Label {
            Layout.fillWidth: true
            text: "کلیدهای این صفحه"
            horizontalAlignment: Text.AlignRight
            font.pointSize: global.fontLarge
            font.weight: Font.DemiBold
        }

        Repeater {
            model: root.entries

            delegate: RowLayout {
                required property var modelData

                Layout.fillWidth: true
                spacing: 16

                Rectangle {
                    Layout.preferredWidth: Math.max(keyLabel.implicitWidth + 24, 64)
                    Layout.preferredHeight: keyLabel.implicitHeight + 12
                    radius: 8
                    color: "#eeeeee"
                    border.color: "#bdbdbd"

                    Label {
                        id: keyLabel

                        anchors.centerIn: parent
                        text: modelData.label
                        textFormat: Text.PlainText
                        font.pointSize: global.fontMedium
                    }
                }

                Label {
                    Layout.fillWidth: true
                    text: modelData.text
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.WordWrap
                    font.pointSize: global.fontMedium
                }
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: "کلیدهای حرفی روی هر چیدمان صفحه‌کلید، فارسی یا انگلیسی، کار می‌کنند."
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            color: "#757575"
        }
    }
}
