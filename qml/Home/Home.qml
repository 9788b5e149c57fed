import QtQuick
import QtQuick.Layouts
import "qrc:/qml/General/"

// The hub between the game modes.
Item {
    id: root

    readonly property var entries: [
        { "title": "چالش چهارگزینه\u200Cای", "icon": "mdi-run-fast", "page": "SelectGroup", "speed": false },
        { "title": "چالش پانتومیم", "icon": "mdi-movie-open", "page": "PantomimeSelectGroup", "speed": false },
        { "title": "چالش سرعتی", "icon": "mdi-speedometer", "page": "SelectGroup", "speed": true },
        { "title": "جدول امتیاز", "icon": "mdi-file-chart", "page": "Leaderboard", "speed": false },
        { "title": "تنظیمات", "icon": "mdi-cog", "page": "Settings", "speed": false }
    ]

    // The entry the keyboard or clicker points at; none until one is used.
    property int keyIndex: -1

    function activate(index) {
        const entry = root.entries[index]
        if (entry.speed)
            global.speedMode = true
        global.currentPage = entry.page
    }

    Component.onCompleted: global.speedMode = false

    ColumnLayout {
        anchors.centerIn: parent
        width: 300
        spacing: 5

        Repeater {
            model: root.entries

            delegate: HomeButton {
                required property var modelData
                required property int index

                objectName: "homeEntry_" + modelData.page + (modelData.speed ? "_speed" : "")
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                title: modelData.title
                highlighted: index === root.keyIndex
                onClicked: root.activate(index)

                Icon {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    materialIcon: modelData.icon
                    materialIconColor: "white"
                }
            }
        }
    }
}
