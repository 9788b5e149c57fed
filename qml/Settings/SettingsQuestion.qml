import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Trivion.Bank
import "qrc:/qml/General/"

// The question bank: every question left to ask, filtered by category and by
// a search text, with the counts of questions left and already asked. From
// here the host adds, edits and deletes questions, imports rows from a
// spreadsheet file or the clipboard, exports the bank, and brings asked
// questions back.
Item {
    id: root

    // Per category: title, display, left, asked; re-read after every change.
    property var categories: []
    property int newBundled: 0
    // With a big bank the counts asked for may still be in the making; the
    // tab keeps what it shows until they come.
    property bool countsPending: false
    // The stored title of the category shown, or "" for all.
    readonly property string category: categoryBox.currentIndex > 0
                                       && categoryBox.currentIndex <= root.categories.length
                                       ? root.categories[categoryBox.currentIndex - 1].title : ""
    readonly property int leftCount: root.sum("left")
    readonly property int askedCount: root.sum("asked")
    // The dialogs made so far, by name (see dialog()).
    property var dialogs: ({})
    readonly property var dialogComponents: ({
        "question": questionDialogComponent,
        "remove": removeDialogComponent,
        "import": importDialogComponent,
        "replay": replayDialogComponent
    })

    function refresh() {
        const summary = Bridge.requestQuestionBankSummary()
        root.countsPending = summary.categories === undefined
        if (root.countsPending)
            return
        root.categories = summary.categories
        root.newBundled = summary.newBundled
    }

    function sum(key) {
        let total = 0
        for (const category of root.categories) {
            if (root.category === "" || category.title === root.category)
                total += category[key]
        }
        return total
    }

    // A dialog of the tab by name, made when first asked for.
    function dialog(name) {
        if (!root.dialogs[name])
            root.dialogs[name] = root.dialogComponents[name].createObject(root)
        return root.dialogs[name]
    }

    function submitQuestion() {
        const editing = root.dialog("question")._id !== ""
        const result = Bridge.saveQuestion(root.dialog("question").record())
        if (!result.valid) {
            global.toast("سؤال ذخیره نشد", "error")
            return
        }
        global.toast(editing ? "سؤال با موفقیت ویرایش شد" : "سؤال با موفقیت افزوده شد", "success")
    }

    function removeQuestion() {
        if (Bridge.removeQuestion(root.dialog("remove")._id))
            global.toast("سؤال با موفقیت حذف شد", "success")
    }

    function preview(result) {
        root.dialog("import").show(result)
    }

    function importRecords() {
        const added = Bridge.addQuestions(root.dialog("import").preview.records ?? [])
        global.toast(added + " سؤال به بانک افزوده شد", added > 0 ? "success" : "warning")
    }

    function addBundled() {
        global.playClick()
        const added = Bridge.addNewBundledQuestions()
        global.toast(added + " سؤال تازهٔ بازی به بانک افزوده شد", "success")
    }

    Component.onCompleted: refresh()

    Connections {
        target: Bridge

        function onQuestionListChanged() {
            root.refresh()
        }
    }

    Connections {
        target: Bridge.questionSummary

        function onReady() {
            if (root.countsPending)
                root.refresh()
        }
    }

    QuestionListModel {
        id: questionModel

        objectName: "questionModel"

        bridge: Bridge
        category: root.category
        search: searchField.text
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        SettingsQuestionToolbar {
            Layout.fillWidth: true
            Layout.topMargin: 8
            onAddRequested: root.dialog("question").add(root.category)
            onImportFileRequested: files.openImport()
            onPasteRequested: root.preview(Bridge.previewQuestionText(files.clipboardText()))
            onExportRequested: files.openExport()
            onTemplateRequested: files.openTemplate()

            TextField {
                id: searchField

                objectName: "questionSearchField"
                Layout.preferredWidth: 280
                Layout.rightMargin: 12
                horizontalAlignment: TextInput.AlignRight
                placeholderText: "جستجو در سؤال\u200Cها و گزینه\u200Cها"
                selectByMouse: true
            }

            ComboBox {
                id: categoryBox

                objectName: "questionCategoryFilter"
                Layout.preferredWidth: 340
                // Clear of the panel's rounded edge, as the rows below are.
                Layout.rightMargin: 8
                model: ["همهٔ دسته\u200Cها"].concat(root.categories.map(category => category.display))
                currentIndex: 0

                delegate: ItemDelegate {
                    required property int index
                    required property var modelData

                    width: ListView.view.width
                    highlighted: categoryBox.highlightedIndex === index
                    contentItem: RowLayout {
                        Label {
                            text: {
                                const category = index > 0 ? root.categories[index - 1] : null
                                return category ? category.left + " مانده، " + category.asked + " پرسیده" : ""
                            }
                            textFormat: Text.PlainText
                            color: "#757575"
                        }
                        Label {
                            Layout.fillWidth: true
                            text: modelData
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignRight
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            Button {
                objectName: "replayButton"
                flat: true
                enabled: root.askedCount > 0
                text: "بازگرداندن پرسیده\u200Cها"
                icon.source: ""
                onClicked: {
                    global.playClick()
                    root.dialog("replay").ask(root.category, false)
                }
            }

            Button {
                objectName: "addBundledButton"
                flat: true
                visible: root.newBundled > 0
                text: "افزودن " + root.newBundled + " سؤال تازهٔ بازی"
                onClicked: root.addBundled()
            }

            Label {
                objectName: "questionCounts"
                Layout.fillWidth: true
                // Blank rather than noughts while a big bank's first counts are made.
                text: root.categories.length === 0 ? ""
                      : root.leftCount + " سؤال مانده، " + root.askedCount + " پرسیده\u200Cشده"
                        + (searchField.text !== "" ? "، " + questionModel.count + " یافته" : "")
                textFormat: Text.PlainText
                font.pointSize: global.fontMedium
                horizontalAlignment: Text.AlignRight
                rightPadding: 12
            }
        }

        ListView {
            id: questionList

            objectName: "questionList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 5
            clip: true
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            model: questionModel
            ScrollBar.vertical: ScrollBar {}

            delegate: SettingsQuestionRow {
                required property int index

                x: 5
                width: ListView.view.width - 10
                onEditRequested: root.dialog("question").edit(questionModel.record(index))
                onRemoveRequested: (questionId, question) => root.dialog("remove").ask(questionId, question)
            }

            Label {
                anchors.centerIn: parent
                visible: questionList.count === 0
                text: searchField.text !== "" ? "سؤالی با این جستجو پیدا نشد." : "سؤالی در این دسته نمانده است."
                textFormat: Text.PlainText
                font.pointSize: global.fontMedium
                color: "#757575"
            }
        }
    }

    SettingsQuestionFiles {
        id: files

        onImportChosen: fileUrl => root.preview(Bridge.previewQuestionFile(fileUrl))
        onExportChosen: fileUrl => {
            if (Bridge.exportQuestions(fileUrl))
                global.toast("بانک سؤال در پرونده ذخیره شد", "success")
            else
                global.toast("پرونده ذخیره نشد", "error")
        }
        onTemplateChosen: fileUrl => {
            if (Bridge.saveQuestionTemplate(fileUrl))
                global.toast("نمونهٔ جدول ذخیره شد", "success")
            else
                global.toast("پرونده ذخیره نشد", "error")
        }
    }

    // The dialogs are made the first time they are needed: made with the tab,
    // they took longer than the rest of it.
    Component {
        id: questionDialogComponent

        SettingsQuestionDialog {
            objectName: "questionDialog"
            categories: root.categories
            onSubmitted: root.submitQuestion()
        }
    }

    Component {
        id: removeDialogComponent

        SettingsRemoveDialog {
            objectName: "questionRemoveDialog"
            title: "حذف سؤال"
            onSubmitted: root.removeQuestion()
        }
    }

    Component {
        id: importDialogComponent

        SettingsQuestionImportDialog {
            objectName: "importDialog"
            onSubmitted: root.importRecords()
        }
    }

    Component {
        id: replayDialogComponent

        SettingsQuestionReplayDialog {
            objectName: "replayDialog"
        }
    }
}
