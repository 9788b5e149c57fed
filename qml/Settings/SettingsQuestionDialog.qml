import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Adds a question, or edits one when _id is set. Submitting asks the bridge
// to check every field; each problem is shown under its field, in Persian,
// and the dialog stays open until none is left.
SettingsDialog {
    id: root

    property string _id: ""
    // Problems by field key, as the bridge reports them.
    property var errors: ({})
    // The eight categories as the bridge lists them (title, display).
    property var categories: []
    readonly property var letters: ["A", "B", "C", "D"]

    // The field of option letters[index]: the grid shows them right to left.
    function optionField(index) {
        for (let i = 0; i < optionRepeater.count; ++i) {
            const item = optionRepeater.itemAt(i)
            if (item.modelData === index)
                return item
        }
        return null
    }

    // The question as the bridge takes it; empty fields stay empty so that
    // the check names them.
    function record() {
        const question = {
            "دسته بندی": categoryBox.currentIndex >= 0 ? root.categories[categoryBox.currentIndex].title : "",
            "سوال": questionField.text,
            "گزینه صحیح": answerGroup.checkedButton ? answerGroup.checkedButton.letter : "",
            "امتیاز": pointsField.text
        }
        for (let i = 0; i < 4; ++i)
            question[root.letters[i]] = root.optionField(i).text
        if (root._id !== "")
            question._id = root._id
        return question
    }

    function validate() {
        const result = Bridge.validateQuestion(root.record())
        const errors = {}
        for (const error of result.errors) {
            if (errors[error.field] === undefined)
                errors[error.field] = error.message
        }
        root.errors = errors
        return result.valid
    }

    function edit(question) {
        root._id = String(question._id ?? "")
        const shown = Bridge.categoryTitle(String(question["دسته بندی"] ?? ""))
        categoryBox.currentIndex = root.categories.findIndex(category => category.display === shown)
        questionField.text = String(question["سوال"] ?? "")
        for (let i = 0; i < 4; ++i)
            root.optionField(i).text = String(question[root.letters[i]] ?? "")
        const letter = String(question["گزینه صحیح"] ?? "").toUpperCase()
        for (let i = 0; i < 4; ++i)
            root.optionField(i).checked = root.letters[i] === letter
        pointsField.text = String(question["امتیاز"] ?? "")
        root.open()
    }

    // A new question starts in the category the list is showing.
    function add(categoryTitle) {
        categoryBox.currentIndex = root.categories.findIndex(category => category.title === categoryTitle)
        root.open()
    }

    function reset() {
        root._id = ""
        root.errors = {}
        categoryBox.currentIndex = -1
        questionField.text = ""
        for (let i = 0; i < 4; ++i) {
            root.optionField(i).text = ""
            root.optionField(i).checked = false
        }
        pointsField.text = "10"
    }

    title: root._id !== "" ? "ویرایش سؤال" : "افزودن سؤال"
    width: Math.min(720, parent ? parent.width - 48 : 720)
    check: root.validate
    firstField: questionField

    onClosed: reset()

    component FieldError: Label {
        property string field
        property var errors: ({})

        objectName: "questionError_" + field
        Layout.fillWidth: true
        visible: text !== ""
        text: errors[field] ?? ""
        textFormat: Text.PlainText
        color: "#c62828"
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 12

        TextField {
            id: pointsField

            objectName: "questionPointsField"
            Layout.preferredWidth: 140
            horizontalAlignment: TextInput.AlignRight
            placeholderText: "امتیاز (۱ تا ۱۰۰۰)"
            inputMethodHints: Qt.ImhDigitsOnly
            text: "10"
        }

        ComboBox {
            id: categoryBox

            objectName: "questionCategoryBox"
            Layout.fillWidth: true
            model: root.categories.map(category => category.display)
            currentIndex: -1
            displayText: currentIndex < 0 ? "دسته\u200Cبندی را انتخاب کنید" : currentText
        }
    }

    FieldError { field: "امتیاز"; errors: root.errors }
    FieldError { field: "دسته بندی"; errors: root.errors }

    TextArea {
        id: questionField

        objectName: "questionTextField"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(implicitHeight, 64)
        horizontalAlignment: TextInput.AlignRight
        wrapMode: TextEdit.Wrap
        placeholderText: "متن سؤال"
        font.pointSize: global.fontMedium
    }

    FieldError { field: "سوال"; errors: root.errors }

    ButtonGroup {
        id: answerGroup
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 12
        rowSpacing: 0

        // Laid out right to left, A first, as the options are read.
        Repeater {
            id: optionRepeater

            model: [1, 0, 3, 2]

            delegate: ColumnLayout {
                id: option

                required property int modelData
                readonly property string letter: root.letters[modelData]
                property alias text: optionField.text
                property alias checked: answerButton.checked

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    RadioButton {
                        id: answerButton

                        readonly property string letter: option.letter

                        objectName: "questionAnswer" + option.letter
                        ButtonGroup.group: answerGroup
                        text: "درست"
                    }

                    TextField {
                        id: optionField

                        objectName: "questionOption" + option.letter
                        Layout.fillWidth: true
                        horizontalAlignment: TextInput.AlignRight
                        placeholderText: "گزینهٔ " + option.letter
                    }
                }

                FieldError { field: option.letter; errors: root.errors }
            }
        }
    }

    FieldError { field: "گزینه صحیح"; errors: root.errors }
}
