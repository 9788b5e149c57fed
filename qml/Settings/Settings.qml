import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/"

// Families, groups and the question bank are managed between games on three tabs. Each switch
// loads the other page afresh, so it always shows the data as it stands.
Item {
    id: root

    property string selectedSetting: "Families"

    readonly property var pages: ({
        "Families": "qrc:/qml/Settings/SettingsFamily.qml",
        "Groups": "qrc:/qml/Settings/SettingsGroup.qml",
        "Questions": "qrc:/qml/Settings/SettingsQuestion.qml"
    })
    readonly property var tabs: ["Families", "Groups", "Questions"]

    function switchTab(step) {
        const keys = Object.keys(root.pages)
        const index = keys.indexOf(root.selectedSetting)
        root.select(keys[(index + step + keys.length) % keys.length])
    }

    // Loads the tab on display afresh, after scores changed behind it.
    function refresh() {
        const setting = root.selectedSetting
        root.selectedSetting = ""
        root.selectedSetting = setting
    }

    // The standings go into the results history before the scores are cleared.
    function startNewMatch() {
        if (Bridge.startNewMatch()) {
            global.toast("مسابقهٔ جدید شروع شد؛ جدول قبلی در تاریخچهٔ نتایج ماند", "success")
            root.refresh()
        } else {
            global.toast("تاریخچهٔ نتایج ذخیره نشد؛ امتیازها دست نخوردند", "error")
        }
    }

    function select(setting) {
        global.playClick()
        root.selectedSetting = setting
    }

    PagePanel {
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Loader {
                objectName: "settingsLoader"
                Layout.fillWidth: true
                Layout.fillHeight: true
                source: root.pages[root.selectedSetting] ?? ""
            }

            TabBar {
                objectName: "settingsTabs"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 8
                position: TabBar.Footer
                currentIndex: Math.max(0, root.tabs.indexOf(root.selectedSetting))
                background: null

                TabButton {
                    objectName: "familiesTab"
                    width: 120
                    text: "خانواده\u200Cها"
                    font.pointSize: global.fontMedium
                    onClicked: root.select("Families")
                }

                TabButton {
                    objectName: "groupsTab"
                    width: 120
                    text: "گروه\u200Cها"
                    font.pointSize: global.fontMedium
                    onClicked: root.select("Groups")
                }

                TabButton {
                    objectName: "questionsTab"
                    width: 120
                    text: "سؤال\u200Cها"
                    font.pointSize: global.fontMedium
                    onClicked: root.select("Questions")
                }
            }
        }

        Button {
            objectName: "newMatchButton"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 8
            text: "مسابقهٔ جدید"
            focusPolicy: Qt.NoFocus
            flat: true
            font.pointSize: global.fontMedium
            onClicked: {
                global.playClick()
                newMatchDialog.open()
            }
        }
    }

    SettingsNewMatchDialog {
        id: newMatchDialog

        objectName: "newMatchDialog"
        onSubmitted: root.startNewMatch()
    }
}