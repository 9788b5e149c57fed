import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/Persian.js" as Persian
import "qrc:/qml/General/Records.js" as Records

// The standings drawn as one picture to share in a family chat: the podium,
// the families after it, and the date.
Rectangle {
    id: root

    // As Bridge.getStandings() gives them: rank, name, color, score.
    property var standings: []
    property string date: ""
    readonly property var rest: root.standings.slice(3, 13)

    function place(index) {
        return index < root.standings.length ? root.standings[index] : null
    }

    width: 1080
    height: 1350
    color: "#1a237e"

    component Place: Item {
        id: place

        property var standing: null
        property url block: ""
        property url medal: ""
        property real medalInset: 0.1

        Image {
            anchors.fill: parent
            source: place.block
            fillMode: Image.Stretch
            smooth: true

            Image {
                anchors.fill: parent
                anchors.margins: parent.width * place.medalInset
                source: place.medal
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
        }

        Column {
            anchors.bottom: parent.top
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width + 40
            visible: place.standing !== null
            spacing: 4

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 56
                radius: 28
                color: place.standing ? Records.colour(place.standing) : "transparent"
                border.color: "white"
                border.width: 3
            }

            Label {
                width: parent.width
                text: place.standing ? Records.text(place.standing, "name") : ""
                textFormat: Text.PlainText
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideLeft
                font.pixelSize: 40
                font.weight: Font.DemiBold
            }

            Label {
                width: parent.width
                text: place.standing ? Persian.digits(Records.score(place.standing)) + " امتیاز" : ""
                textFormat: Text.PlainText
                color: "#c5cae9"
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 32
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 60
        spacing: 0

        Label {
            Layout.fillWidth: true
            text: "جدول امتیاز تریویون"
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 64
            font.weight: Font.Bold
        }

        Label {
            objectName: "shareCardDate"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: root.date
            textFormat: Text.PlainText
            color: "#c5cae9"
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 36
        }

        Item {
            id: podium

            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 230
            Layout.preferredWidth: 840
            Layout.preferredHeight: 300

            Row {
                anchors.fill: parent

                Place {
                    y: podium.height - height
                    width: podium.width / 3
                    height: podium.height * 0.8
                    standing: root.place(1)
                    block: "qrc:/resources/Images/secondPlaceBg.png"
                    medal: "qrc:/resources/Images/secondPlaceMedal.png"
                }

                Place {
                    y: podium.height - height
                    width: podium.width / 3
                    height: podium.height
                    standing: root.place(0)
                    block: "qrc:/resources/Images/firstPlaceBg.png"
                    medal: "qrc:/resources/Images/firstPlaceMedal.png"
                    medalInset: 0.12
                }

                Place {
                    y: podium.height - height
                    width: podium.width / 3
                    height: podium.height * 0.7
                    standing: root.place(2)
                    block: "qrc:/resources/Images/thirdPlaceBg.png"
                    medal: "qrc:/resources/Images/thirdPlaceMedal.png"
                }
            }
        }

        // Shared ranks are spelt out: the podium shows places, not ranks.
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 16
            visible: text !== ""
            text: {
                const shared = root.standings.slice(0, 3).filter((s, i) => s.rank !== i + 1
                        || (i + 1 < root.standings.length && root.standings[i + 1].rank === s.rank))
                return shared.length > 0 ? "امتیاز برابر، رتبهٔ برابر: " + shared.map(
                        s => Records.text(s, "name") + " (" + Persian.digits(s.rank) + ")").join("، ") : ""
            }
            textFormat: Text.PlainText
            color: "#ffe082"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 30
        }

        Repeater {
            model: root.rest

            delegate: RowLayout {
                required property var modelData

                Layout.fillWidth: true
                Layout.topMargin: 12
                spacing: 16

                Label {
                    text: Persian.digits(Records.score(modelData))
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 34
                }

                Label {
                    Layout.fillWidth: true
                    text: Records.text(modelData, "name")
                    textFormat: Text.PlainText
                    color: "white"
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    font.pixelSize: 34
                }

                Label {
                    Layout.preferredWidth: 70
                    text: Persian.digits(modelData.rank)
                    color: "#ffe082"
                    horizontalAlignment: Text.AlignRight
                    font.pixelSize: 34
                    font.weight: Font.DemiBold
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
