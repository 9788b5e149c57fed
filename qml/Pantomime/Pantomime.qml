import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/"
import "qrc:/qml/Home/"
import "qrc:/qml/General/Records.js" as Records

// The host awards the family in turn any number of points after it has acted
// something out. The turn is passed by hand in the header's score bar; this
// screen only follows it.
Item {
    id: root

    // The name of the family in turn as last read from the bridge.
    property string familyName: ""
    readonly property alias points: pointsBox.value
    // Right after an award the button rests for a moment: quick repeated
    // presses are one award, not several with a single toast.
    readonly property bool resting: restTimer.running

    // The turn may be empty (a group without members) or name a family that
    // has since been deleted; neither may receive points.
    function familyInTurn() {
        if (Bridge.selectedUser === "")
            return null
        const family = Bridge.getFamily(Bridge.selectedUser)
        return JSON.stringify(family) === "{}" ? null : family
    }

    function processSelectedUser() {
        // Leaving the game clears the turn while this screen fades out: keep the name.
        if (Bridge.selectedUser === "")
            return
        const family = root.familyInTurn()
        root.familyName = Records.text(family, "name")
    }

    function setPoints(value) {
        pointsBox.value = Math.max(pointsBox.from, Math.min(pointsBox.to, value))
    }

    function submit() {
        if (root.resting)
            return
        if (!root.familyInTurn()) {
            global.toast("هیچ خانواده‌ای در نوبت نیست", "error")
            return
        }
        const points = root.points
        global.playWin()
        Bridge.awardPoints(Bridge.selectedUser, points)
        Bridge.updateGroupList()
        restTimer.restart()
        // Every award is announced, also one equal to the award still on screen.
        global.toast("\"" + points + "\" امتیاز با موفقیت به خانواده \"" + root.familyName + "\" تعلق گرفت",
                     "success", true)
    }

    Component.onCompleted: processSelectedUser()

    Timer {
        id: restTimer

        interval: 1000
    }

    Connections {
        target: Bridge

        function onSelectedUserChanged() {
            root.processSelectedUser()
        }
    }

    PagePanel {
        RowLayout {
            anchors.fill: parent
            spacing: 0

            Image {
                objectName: "pantomimePicture"
                Layout.leftMargin: 24
                Layout.preferredWidth: 400
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignVCenter
                source: global.brURL + "/resources/images/Pantomime.png"
                sourceSize.width: Math.ceil(400 * global.uiScale)
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }

            ColumnLayout {
                id: controls

                // Takes what the picture leaves, whatever the texts in it want,
                // so that a long family name is elided instead of widening it.
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.alignment: Qt.AlignVCenter
                spacing: 12

                Label {
                    Layout.fillWidth: true
                    text: "اجرای نمایشی"
                    horizontalAlignment: Text.AlignHCenter
                    font.pointSize: global.fontXLarge
                    font.weight: Font.DemiBold
                }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8

                    // The name on a backing of the family's colour, as on the quiz screens.
                    TurnBadge {
                        objectName: "turnBadge"
                        caption: ""
                        maximumWidth: controls.width - awardCaption.implicitWidth - 8
                        fontSize: global.fontXLarge
                    }

                    Label {
                        id: awardCaption

                        text: "اعطای امتیاز به خانواده:"
                        font.pointSize: global.fontLarge
                    }
                }

                SpinBox {
                    id: pointsBox

                    objectName: "pointsBox"
                    Layout.preferredWidth: 300
                    Layout.alignment: Qt.AlignHCenter
                    from: 0
                    to: 1000
                    stepSize: 1
                    value: 10
                    editable: false
                    font.pointSize: global.fontLarge
                }

                QuickPoints {
                    Layout.preferredWidth: 300
                    Layout.alignment: Qt.AlignHCenter
                    onChosen: (value) => {
                        global.playClick()
                        root.setPoints(value)
                    }
                }

                HomeButton {
                    objectName: "submitPoints"
                    Layout.preferredWidth: 300
                    Layout.preferredHeight: 64
                    Layout.alignment: Qt.AlignHCenter
                    title: "ثبت"
                    enabled: !root.resting
                    opacity: enabled ? 1 : 0.6
                    onClicked: root.submit()

                    Icon {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        materialIcon: "mdi-medal"
                        materialIconColor: "white"
                    }
                }
            }
        }
    }
}
