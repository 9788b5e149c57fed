import QtQuick
import QtQuick.Dialogs

// The file pickers of the questions tab and the clipboard: the system's own
// dialogs where there are any, Qt's otherwise.
Item {
    id: root

    readonly property var tableFilters: ["جدول (*.csv *.tsv *.txt)", "همهٔ پرونده\u200Cها (*)"]

    signal importChosen(string fileUrl)
    signal exportChosen(string fileUrl)
    signal templateChosen(string fileUrl)

    function openImport() {
        importDialog.open()
    }

    function openExport() {
        exportDialog.open()
    }

    function openTemplate() {
        templateDialog.open()
    }

    // What a spreadsheet program put on the clipboard, as plain text: rows
    // copied from it arrive separated by tabs.
    function clipboardText() {
        clipboardReader.text = ""
        clipboardReader.paste()
        const text = clipboardReader.text
        clipboardReader.text = ""
        return text
    }

    TextEdit {
        id: clipboardReader

        visible: false
        textFormat: TextEdit.PlainText
    }

    FileDialog {
        id: importDialog

        title: "ورود سؤال\u200Cها از جدول"
        fileMode: FileDialog.OpenFile
        nameFilters: root.tableFilters
        onAccepted: root.importChosen(String(selectedFile))
    }

    FileDialog {
        id: exportDialog

        title: "ذخیرهٔ بانک سؤال"
        fileMode: FileDialog.SaveFile
        defaultSuffix: "csv"
        nameFilters: root.tableFilters
        onAccepted: root.exportChosen(String(selectedFile))
    }

    FileDialog {
        id: templateDialog

        title: "ذخیرهٔ نمونهٔ جدول"
        fileMode: FileDialog.SaveFile
        defaultSuffix: "csv"
        nameFilters: root.tableFilters
        onAccepted: root.templateChosen(String(selectedFile))
    }
}
