import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/"
import "qrc:/qml/Settings/"

// The family in turn picks the category of its next question. Each tile shows
// how many questions its category still holds.
Item {
    id: root

    // The titles are the category values of the question bank, letter for letter.
    readonly property var categories: [
        { "title": "بهره وری در کار و صنعت", "picture": "bahrevary.png" },
        { "title": "علم، طبیعت و دانش عمومی", "picture": "elm.png" },
        { "title": "هنری و ورزشی", "picture": "honary.png" },
        { "title": "ایران شناسی و هویت ملی", "picture": "iranShenasy.png" },
        { "title": "کتاب شناسی و فرهنگ مطالعه", "picture": "ketabshenasy.png" },
        { "title": "خانواده، تربیت و سبک زندگی فرهنگی", "picture": "khanevadeh.png" },
        { "title": "مذهبی، اخلاقی و احکام روزمره", "picture": "mazhaby.png" },
        { "title": "تاریخ ایران و جهان", "picture": "tarykh.png" }
    ]

    // The tile the keyboard or clicker points at; none until one is used.
    property int keyIndex: -1

    function moveSelection(step) {
        const count = root.categories.length
        root.keyIndex = root.keyIndex < 0 ? (step > 0 ? 0 : count - 1) : (root.keyIndex + step + count) % count
    }

    function chooseAt(index) {
        if (index < 0 || index >= root.categories.length)
            return
        root.keyIndex = index
        root.chooseCategory(root.categories[index].title)
    }

    // The drawn question stays in the bank until the question screen reports
    // the answer. A category that has run out offers to bring its asked
    // questions back, and then draws one of them.
    function chooseCategory(title) {
        global.playClick()
        const question = Bridge.pickAQuestion(title)
        if (JSON.stringify(question) === "{}") {
            if (Bridge.countAskedQuestions(title) > 0) {
                replayDialog.ask(title, true)
                return
            }
            global.toast("سوالات این دسته\u200Cبندی به اتمام رسیده است", "error")
            return
        }
        Bridge.selectedQuestion = question
        global.currentPage = "Question"
    }

    PagePanel {
        panelOpacity: 0.75

        // In the panel's free corner, where a reader's eye starts.
        TurnBadge {
            objectName: "turnBadge"
            anchors.top: parent.top
            anchors.topMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 24
            maximumWidth: Math.max(0, (parent.width - column.tileHeight * 3 - 12) / 2 - 48)
        }

        ColumnLayout {
            id: column

            // Taken from the area the column fills rather than from the column
            // itself: a layout does not re-read sizes bound to its own size.
            readonly property real tileHeight: Math.max(0, parent.height / 4 - 36)

            anchors.fill: parent
            spacing: 12

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 12
                text: "یک دسته\u200Cبندی انتخاب کنید:"
                font.pointSize: global.fontLarge
                horizontalAlignment: Text.AlignHCenter
            }

            GridLayout {
                Layout.alignment: Qt.AlignHCenter
                columns: 2
                rowSpacing: 12
                columnSpacing: 12

                Repeater {
                    model: root.categories

                    delegate: TrivionSelectCategoryImage {
                        required property var modelData
                        required property int index

                        objectName: "categoryTile_" + index
                        Layout.preferredHeight: column.tileHeight
                        Layout.preferredWidth: column.tileHeight * 1.5
                        title: modelData.title
                        highlighted: index === root.keyIndex
                        picture: global.brURL + "/resources/images/" + modelData.picture
                        onClicked: root.chooseCategory(title)
                    }
                }
            }

            Item {
                Layout.fillHeight: true
            }
        }
    }

    SettingsQuestionReplayDialog {
        id: replayDialog

        objectName: "categoryReplayDialog"
        onReplayed: count => {
            if (count > 0)
                root.chooseCategory(replayDialog.category)
        }
    }
}
