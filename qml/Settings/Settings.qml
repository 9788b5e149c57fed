import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/"

// Families and groups are managed between games on two tabs. Each switch
// loads the other page afresh, so it always shows the data as it stands.
Item {
    id: root

    property string selectedSetting: "Families"

    readonly property var pages: ({
        "Families": "qrc:/qml/Settings/SettingsFamily.qml",
        "Groups": "qrc:/qml/Settings/SettingsGroup.qml"
    })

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
                currentIndex: root.selectedSetting === "Groups" ? 1 : 0
                background: null

                TabButton {
                    objectName: "familiesTab"
                    width: 120
                    text: "خانواده ها"
                    font.pointSize: global.fontMedium
                    onClicked: root.select("Families")
                }

                TabButton {
                    objectName: "groupsTab"
                    width: 120
                    text: "گروه ها"
                    font.pointSize: global.fontMedium
                    onClicked: root.select("Groups")
                }
            }
        }
    }
}
