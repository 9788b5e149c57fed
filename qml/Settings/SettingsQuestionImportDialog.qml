import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// What an import would do, before anything is added: how many rows are good,
// how many repeat a question the game already has, and every bad row with
// its row number, field and reason. Submitting adds all the good rows at once.
SettingsDialog {
    id: root

    // The bridge's preview: error, good, duplicates, badRowCount, badRows, records.
    property var preview: ({})
    readonly property int good: root.preview.good ?? 0
    readonly property int duplicates: root.preview.duplicates ?? 0
    readonly property int badRowCount: root.preview.badRowCount ?? 0
    readonly property string error: root.preview.error ?? ""

    function show(preview) {
        root.preview = preview
        root.open()
    }

    title: "پیش\u200Cنمایش ورود سؤال\u200Cها"
    width: Math.min(760, parent ? parent.width - 48 : 760)
    submittable: root.good > 0
    submitText: "افزودن " + root.good + " سؤال"

    onClosed: root.preview = ({})

    Label {
        objectName: "importError"
        Layout.fillWidth: true
        Layout.topMargin: 12
        visible: root.error !== ""
        text: root.error
        textFormat: Text.PlainText
        color: "#c62828"
        font.pointSize: global.fontMedium
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
    }

    Label {
        objectName: "importSummary"
        Layout.fillWidth: true
        Layout.topMargin: 12
        visible: root.error === ""
        text: root.good + " ردیف درست است و افزوده می\u200Cشود."
              + (root.duplicates > 0 ? "\n" + root.duplicates + " ردیف سؤالی تکراری دارد و کنار گذاشته می\u200Cشود." : "")
              + (root.badRowCount > 0 ? "\n" + root.badRowCount + " ردیف ایراد دارد و افزوده نمی\u200Cشود:" : "")
        textFormat: Text.PlainText
        font.pointSize: global.fontMedium
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        lineHeight: 1.2
    }

    ListView {
        id: badRows

        objectName: "importBadRows"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 300)
        visible: count > 0
        clip: true
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        model: root.preview.badRows ?? []
        ScrollBar.vertical: ScrollBar {}

        delegate: Rectangle {
            id: badRow

            required property var modelData
            required property int index

            objectName: "importBadRow_" + index
            width: ListView.view.width
            height: rowText.implicitHeight + 12
            radius: 8
            color: "#fdecea"

            Label {
                id: rowText

                objectName: "importBadRowText"
                anchors.fill: parent
                anchors.margins: 6
                anchors.rightMargin: 12
                text: "ردیف " + badRow.modelData.row
                      + (badRow.modelData.field !== "" ? "، " + badRow.modelData.field : "")
                      + ": " + badRow.modelData.reason
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
            }
        }
    }

    Label {
        Layout.fillWidth: true
        visible: root.badRowCount > 0 && root.good > 0
        text: "ردیف\u200Cهای درست را می\u200Cتوانید همین حالا بیفزایید و ردیف\u200Cهای بد را پس از درست کردن، دوباره وارد کنید."
        textFormat: Text.PlainText
        color: "#616161"
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
    }
}
