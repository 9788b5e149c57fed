import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Asks before every family's score goes back to zero for a new match.
SettingsDialog {
    id: root

    title: "شروع مسابقهٔ جدید"

    Label {
        objectName: "newMatchQuestion"
        Layout.fillWidth: true
        text: "امتیاز همهٔ خانواده‌ها صفر می‌شود. جدول امتیاز فعلی پیش از آن با تاریخ و ساعت در تاریخچهٔ نتایج نگه داشته می‌شود. ادامه می‌دهید؟"
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
    }
}
