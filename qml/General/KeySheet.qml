import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The cheat sheet: the keys of the screen on display, in Persian, opened and
// closed with F1 or "?".
Popup {
    id: root

    // Each: { label: "...", text: "..." }; a label names keys joined by the
    // words "یا" (or) and "تا" (to), such as "۱ تا ۴ یا A تا D".
    property var entries: []

    // A label's words in reading order, each { text, cap }: every key gets a
    // key cap of its own, the joining words stay plain text. The digit keys'
    // legends are Latin, whichever digits the label was written with.
    function keyCaps(label) {
        return String(label).split(" ").filter(word => word !== "").map(word => {
            const joining = word === "یا" || word === "تا"
            return { "text": joining ? word : word.replace(/[۰-۹]/g, d => String(d.charCodeAt(0) - 0x06F0)),
                     "cap": !joining }
        })
    }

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
    Overlay.modal: DimLayer {}

    onAboutToShow: keyFont.source = "qrc:/resources/Fonts/Vazirmatn-Regular.ttf"

    // Digits drawn Latin; loaded the first time the sheet opens, not at start-up.
    FontLoader {
        id: keyFont
    }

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

                // Read from the right, as the description beside it.
                Row {
                    objectName: "keyCaps"
                    layoutDirection: Qt.RightToLeft
                    spacing: 8

                    Repeater {
                        model: root.keyCaps(modelData.label)

                        delegate: Rectangle {
                            required property var modelData

                            width: modelData.cap ? Math.max(capLabel.implicitWidth + 24, 48) : capLabel.implicitWidth
                            height: capLabel.implicitHeight + 12
                            radius: 8
                            color: modelData.cap ? "#eeeeee" : "transparent"
                            border.color: modelData.cap ? "#bdbdbd" : "transparent"

                            Label {
                                id: capLabel

                                objectName: "keyCap"
                                anchors.centerIn: parent
                                text: modelData.text
                                textFormat: Text.PlainText
                                // The game's own font would draw "F1" as "F۱".
                                font.family: modelData.cap && keyFont.status === FontLoader.Ready
                                             ? keyFont.name : root.font.family
                                font.pointSize: global.fontMedium
                            }
                        }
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
