import QtQuick
import QtQuick.Dialogs

// The file pickers of the questions tab and the clipboard: the system's own
// dialogs where there are any, Qt's otherwise. Each is made the first time it
// is needed: the tab opens far more often than a file is picked.
Item {
    id: root

    readonly property var tableFilters: ["جدول (*.csv *.tsv *.txt)", "همهٔ پرونده\u200Cها (*)"]
    // What was made so far, by name (see made()).
    property var madeItems: ({})

    signal importChosen(string fileUrl)
    signal exportChosen(string fileUrl)
    signal templateChosen(string fileUrl)

    function made(name, component) {
        if (!root.madeItems[name])
            root.madeItems[name] = component.createObject(root)
        return root.madeItems[name]
    }

    function openImport() {
        root.made("import", importDialogComponent).open()
    }

    function openExport() {
        root.made("export", exportDialogComponent).open()
    }

    function openTemplate() {
        root.made("template", templateDialogComponent).open()
    }

    // What a spreadsheet program put on the clipboard, as plain text: rows
    // copied from it arrive separated by tabs.
    function clipboardText() {
        const reader = root.made("clipboard", clipboardReaderComponent)
        reader.text = ""
        reader.paste()
        const text = reader.text
        reader.text = ""
        return text
    }

    Component {
        id: clipboardReaderComponent

        TextEdit {
            visible: false
            textFormat: TextEdit.PlainText
        }
    }

    Component {
        id: importDialogComponent

        FileDialog {
            title: "ورود سؤال\u200Cها از جدول"
            fileMode: FileDialog.OpenFile
            nameFilters: root.tableFilters
            onAccepted: root.importChosen(String(selectedFile))
        }
    }

    Component {
        id: exportDialogComponent

        FileDialog {
            title: "ذخیرهٔ بانک سؤال"
            fileMode: FileDialog.SaveFile
            defaultSuffix: "csv"
            nameFilters: root.tableFilters
            onAccepted: root.exportChosen(String(selectedFile))
        }
    }

    Component {
        id: templateDialogComponent

        FileDialog {
            title: "ذخیرهٔ نمونهٔ جدول"
            fileMode: FileDialog.SaveFile
            defaultSuffix: "csv"
            nameFilters: root.tableFilters
            onAccepted: root.templateChosen(String(selectedFile))
        }
    }
}
