import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/Records.js" as Records

// Adds a family, or edits one when _id is set. Every closing returns the
// fields to a blank family, so the next opening starts in add mode.
SettingsDialog {
    id: root

    property string _id: ""
    property alias name: nameField.text
    property alias colorReal1: redSlider.value
    property alias colorReal2: greenSlider.value
    property alias colorReal3: blueSlider.value
    readonly property color selectedColor: Qt.rgba(root.colorReal1, root.colorReal2, root.colorReal3, 1)
    property alias score: scoreField.text
    property string group: ""

    // Parses stored colour text back into channels: a colour property accepts
    // every form a colour can be written in.
    property color storedColor: "grey"

    // The colour as it is stored: "#rrggbb" keeps the data file readable and
    // is what the score bar derives its text colour from.
    function colorText(red, green, blue) {
        return Qt.rgba(red, green, blue, 1).toString().toLowerCase()
    }

    // The family record as the bridge takes it.
    function record() {
        const family = {
            "name": root.name,
            "color": root.colorText(root.colorReal1, root.colorReal2, root.colorReal3),
            "score": root.score
        }
        if (root._id !== "") {
            family._id = root._id
            family.group = root.group
        }
        return family
    }

    function edit(family) {
        root._id = Records.text(family, "_id")
        root.name = Records.text(family, "name")
        root.storedColor = Records.colour(family)
        root.colorReal1 = root.storedColor.r
        root.colorReal2 = root.storedColor.g
        root.colorReal3 = root.storedColor.b
        root.score = Records.score(family)
        root.group = Records.text(family, "group")
        root.open()
    }

    function reset() {
        root._id = ""
        root.name = ""
        root.colorReal1 = 0.5
        root.colorReal2 = 0.5
        root.colorReal3 = 0.5
        root.score = "0"
        root.group = ""
    }

    function randomColor() {
        global.playClick()
        root.colorReal1 = Math.random()
        root.colorReal2 = Math.random()
        root.colorReal3 = Math.random()
    }

    title: root._id !== "" ? "ویرایش خانواده" : "افزودن خانواده"
    firstField: nameField
    // A score with a typo (letters, separators, too many digits) counts as missing.
    complete: root.name !== "" && Bridge.isValidScore(root.score)

    onClosed: reset()

    TextField {
        id: nameField

        objectName: "familyNameField"
        // Names are shown on discs, bars and podiums; longer ones only get cut.
        maximumLength: 60
        Layout.fillWidth: true
        Layout.topMargin: 12
        horizontalAlignment: TextInput.AlignRight
        placeholderText: "نام خانواده"
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 8
            rowSpacing: 4

            Label { text: "R" }
            Slider {
                id: redSlider

                objectName: "redSlider"
                Layout.fillWidth: true
                Layout.preferredHeight: 20
                from: 0
                to: 1
                stepSize: 0.01
                value: 0.5
            }

            Label { text: "G" }
            Slider {
                id: greenSlider

                objectName: "greenSlider"
                Layout.fillWidth: true
                Layout.preferredHeight: 20
                from: 0
                to: 1
                stepSize: 0.01
                value: 0.5
            }

            Label { text: "B" }
            Slider {
                id: blueSlider

                objectName: "blueSlider"
                Layout.fillWidth: true
                Layout.preferredHeight: 20
                from: 0
                to: 1
                stepSize: 0.01
                value: 0.5
            }
        }

        Rectangle {
            objectName: "familyColorCircle"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            radius: 24
            color: root.selectedColor
            border.color: "#1f000000"

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.randomColor()
            }
        }
    }

    // The field holds 0 from the start, so its placeholder never shows: a
    // label says what it is.
    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        TextField {
            id: scoreField

            objectName: "familyScoreField"
            Layout.fillWidth: true
            horizontalAlignment: TextInput.AlignRight
            placeholderText: "امتیاز"
            inputMethodHints: Qt.ImhDigitsOnly
            text: "0"
        }

        Label {
            objectName: "familyScoreLabel"
            text: "امتیاز:"
        }
    }
}
