import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/"
import "qrc:/qml/General/Records.js" as Records

// Every family with its colour and score; a row opens it for editing, its
// trash button asks to delete it, the header button adds a new one.
Item {
    id: root

    // The list's rows, held here: the view's model alone would not keep them.
    property var families: null
    // The dialogs made so far, by name (see dialog()).
    property var dialogs: ({})
    readonly property var dialogComponents: ({
        "family": familyDialogComponent,
        "remove": removeDialogComponent
    })

    function processModel() {
        root.families = Bridge.lists.families()
        familyList.model = root.families
    }

    // A dialog of the tab by name, made when first asked for.
    function dialog(name) {
        if (!root.dialogs[name])
            root.dialogs[name] = root.dialogComponents[name].createObject(root)
        return root.dialogs[name]
    }

    function addFamily() {
        global.playClick()
        root.dialog("family").open()
    }

    function submitFamily() {
        const familyDialog = root.dialog("family")
        const family = familyDialog.record()
        if (familyDialog._id !== "") {
            Bridge.editFamily(family)
            global.toast("خانواده \"" + family.name + "\" با موفقیت ویرایش شد", "success")
        } else {
            Bridge.addNewFamily(family)
            global.toast("خانواده با موفقیت افزوده شد", "success")
        }
        root.processModel()
    }

    function removeFamily() {
        Bridge.removeFamily(root.dialog("remove")._id)
        global.toast("خانواده با موفقیت حذف شد", "success")
        root.processModel()
    }

    Component.onCompleted: processModel()

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 0

        // A positioner, not a layout: a layout does not re-read preferred
        // widths bound to the size of the layout around it.
        Row {
            Layout.fillWidth: true
            Layout.preferredHeight: 48

            Label {
                width: column.width / 3
                height: 48
                text: "امتیاز"
                font.pointSize: global.fontMedium
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter

                IconButton {
                    objectName: "addFamilyButton"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    materialIcon: "mdi-account-plus"
                    materialIconColor: "black"
                    onClicked: root.addFamily()
                }
            }

            Label {
                width: column.width / 3
                height: 48
                text: "رنگ"
                font.pointSize: global.fontMedium
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
            }

            Label {
                width: column.width / 3
                height: 48
                text: "نام خانواده"
                font.pointSize: global.fontMedium
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                rightPadding: 12
            }
        }

        ListView {
            id: familyList

            objectName: "familyList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 5
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: null

            delegate: Rectangle {
                id: row

                required property var modelData
                readonly property string familyId: Records.text(modelData, "_id")

                objectName: "familyRow_" + familyId
                x: 5
                width: ListView.view.width - 10
                height: 48
                radius: 12
                color: "#f5f5f5"

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        global.playClick()
                        root.dialog("family").edit(row.modelData)
                    }
                }

                // Columns line up with the header: each a third of the page,
                // the row's inset taken from the outer two.
                Row {
                    anchors.fill: parent

                    RowText {
                        objectName: "familyScore_" + row.familyId
                        width: column.width / 3 - row.x
                        height: parent.height
                        text: Records.score(row.modelData)
                        font.pointSize: global.fontMedium
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter

                        RowIconButton {
                            objectName: "familyDelete_" + row.familyId
                            anchors.left: parent.left
                            anchors.top: parent.top
                            materialIcon: "mdi-trash-can"
                            materialIconColor: "red"
                            onClicked: {
                                global.playClick()
                                root.dialog("remove").ask(row.familyId, Records.text(row.modelData, "name"))
                            }
                        }
                    }

                    Item {
                        width: column.width / 3
                        height: parent.height

                        Rectangle {
                            objectName: "familyColor_" + row.familyId
                            anchors.right: parent.right
                            width: 48
                            height: 48
                            radius: 24
                            color: Records.colour(row.modelData)
                        }
                    }

                    RowText {
                        objectName: "familyName_" + row.familyId
                        width: column.width / 3 - row.x
                        height: parent.height
                        text: Records.text(row.modelData, "name")
                        font.pointSize: global.fontMedium
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        rightPadding: 12
                        elide: Text.ElideLeft
                    }
                }
            }
        }
    }

    // The dialogs are made the first time they are needed, not with the tab:
    // the tab is built (and taken down) on every visit to the settings.
    Component {
        id: familyDialogComponent

        SettingsFamilyAddDialog {
            objectName: "familyDialog"
            onSubmitted: root.submitFamily()
        }
    }

    Component {
        id: removeDialogComponent

        SettingsFamilyRemoveDialog {
            objectName: "familyRemoveDialog"
            onSubmitted: root.removeFamily()
        }
    }
}
