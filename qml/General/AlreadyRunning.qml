import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Shown by a second start on a data folder that a running game already uses,
// instead of a second game that would save over the first one's changes.
ApplicationWindow {
    id: root

    width: 560
    height: 240
    visible: true
    title: "تریویون"
    font.family: "IRANSansXFaNum"
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    // Nobody may be at the keyboard: it goes away by itself.
    Timer {
        interval: 30000
        running: true
        onTriggered: root.close()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label {
            objectName: "alreadyRunningTitle"
            Layout.fillWidth: true
            text: "بازی همین حالا باز است"
            font.pointSize: 18
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignLeft
        }

        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: "بازی دیگری با همین پوشه‌ی داده در حال اجراست و پنجره‌ی آن به جلو آورده شد. "
                  + "دو بازی هم‌زمان تغییرهای یکدیگر را پاک می‌کنند، پس این اجرا باز نمی‌شود."
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.pointSize: 13
        }

        Button {
            objectName: "alreadyRunningClose"
            Layout.alignment: Qt.AlignLeft
            text: "باشه"
            highlighted: true
            focus: true
            onClicked: root.close()
            Keys.onReturnPressed: root.close()
            Keys.onEscapePressed: root.close()
        }
    }
}
