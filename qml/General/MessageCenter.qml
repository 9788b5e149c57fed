import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Short notices in the top-right corner, above every screen and dialog. Each
// card slides in from the right, leaves by itself after a while or when
// clicked, and the cards below close the gap.
Item {
    id: root

    // The text of the newest card while that card is on screen; the same text
    // is not shown twice in a row.
    property string lastMessage: ""
    // How far down the cards begin: below the header, so that they never hide
    // the score bar.
    property real topInset: 32

    function createMessage(message, messageType, autoClose, repeatable) {
        if (message === root.lastMessage && !repeatable)
            return
        root.lastMessage = message
        messageCard.createObject(mainColumn, {
            "message": message,
            "messageType": messageType,
            "selfDestruct": autoClose
        })
    }

    parent: Overlay.overlay
    anchors.fill: parent
    z: 9999

    component MessageCard: Rectangle {
        id: card

        readonly property var looks: ({
            "info": { "color": "#3498D8", "icon": "qrc:/resources/Icons/General/information.png" },
            "success": { "color": "#73e678", "icon": "qrc:/resources/Icons/General/Checkmark.png" },
            "warning": { "color": "#EBBC2E", "icon": "qrc:/resources/Icons/General/Warning.png" },
            "error": { "color": "#D45949", "icon": "qrc:/resources/Icons/General/error.png" }
        })
        readonly property var look: card.looks[card.messageType] ?? { "color": "#3498D8", "icon": "" }
        property string message: ""
        property string messageType: ""
        property int duration: 5000
        property bool selfDestruct: true
        readonly property bool leaving: departure.running

        function leave() {
            if (!departure.running)
                departure.start()
        }

        Layout.leftMargin: card.width + 32
        Layout.preferredWidth: 320
        Layout.minimumWidth: 320
        Layout.maximumWidth: 320
        implicitWidth: 320
        implicitHeight: content.implicitHeight
        color: "#F5F5F5"
        border.width: 3
        border.color: card.look.color
        radius: 5
        clip: true

        Component.onDestruction: {
            if (root.lastMessage === card.message)
                root.lastMessage = ""
        }

        RowLayout {
            id: content

            width: parent.width
            spacing: 0

            Image {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 15
                Layout.leftMargin: 12
                source: card.look.icon
                sourceSize: Qt.size(Math.max(48, Math.ceil(24 * global.uiScale)), Math.max(48, Math.ceil(24 * global.uiScale)))
                fillMode: Image.PreserveAspectFit
            }

            Label {
                objectName: "toastText"
                Layout.fillWidth: true
                Layout.margins: 12
                Layout.minimumHeight: 30
                text: card.message
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                // Near black and a size up from the body text: read from the sofa.
                color: "#1A1A1A"
                font.pointSize: global.fontMedium
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                global.playClick()
                if (!arrival.running)
                    card.leave()
            }
        }

        NumberAnimation {
            id: arrival

            target: card
            property: "Layout.leftMargin"
            from: card.implicitWidth + 32
            to: 0
            duration: 1000
            easing.type: Easing.InExpo
            running: true
        }

        SequentialAnimation {
            id: departure

            NumberAnimation {
                target: card
                property: "Layout.leftMargin"
                from: 0
                to: card.width + 32
                duration: 1000
                easing.type: Easing.OutExpo
            }
            PropertyAction { target: card; property: "opacity"; value: 0 }
            NumberAnimation {
                target: card
                property: "implicitHeight"
                to: 0
                duration: 1000
                easing.type: Easing.OutExpo
            }
            ScriptAction { script: card.destroy() }
        }

        Timer {
            running: card.selfDestruct
            interval: card.duration
            onTriggered: card.leave()
        }
    }

    Component {
        id: messageCard

        MessageCard {}
    }

    ColumnLayout {
        id: mainColumn

        objectName: "messageColumn"
        anchors.top: parent.top
        anchors.topMargin: root.topInset
        anchors.right: parent.right
        anchors.rightMargin: 32
        width: 320
    }
}
