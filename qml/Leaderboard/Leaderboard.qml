import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qml/General/"
import "qrc:/qml/General/Records.js" as Records
import "qrc:/qml/General/Persian.js" as Persian

// Every family ranked by score: the best three on a podium, the rest in a
// numbered list below. The ranking is read once, when the page opens.
Item {
    id: root

    // Every family by score, their ranks (equal scores share a rank: 1, 2, 2,
    // 4), and the places from the fourth on: models that read a family only
    // when its row is built, so that the page opens as fast with a hundred
    // thousand families as with ten.
    property var ranking: null
    property var standings: null
    property var rows: null

    // After each attempt to save the picture: its path, or "" when it failed.
    signal pictureSaved(string path)

    function sharesRank(index) {
        const rank = root.standings.rank(index)
        return (index > 0 && root.standings.rank(index - 1) === rank)
                || (index + 1 < root.standings.count && root.standings.rank(index + 1) === rank)
    }

    // A place without a family keeps its title; a family that shares its rank
    // says so, since the podium's medals count places.
    function caption(index, title) {
        if (!root.ranking || index >= root.ranking.count)
            return title
        const family = root.ranking.get(index)
        const shared = root.sharesRank(index) ? " رتبهٔ " + Persian.digits(root.standings.rank(index)) + " مشترک" : ""
        return Records.text(family, "name") + "\n(" + Records.score(family) + ")" + shared
    }

    function processFamilies() {
        root.ranking = Bridge.lists.ranking()
        root.standings = Bridge.lists.standingsOf(root.ranking)
        root.rows = root.ranking.slice(3)
        rest.model = root.rows
    }

    // A file path reads left to right inside the Persian sentence.
    function isolated(path) {
        return "\u2066" + path + "\u2069"
    }

    function saveTable() {
        global.playClick()
        const path = Bridge.saveStandingsCsv()
        if (path === "")
            global.toast("ذخیرهٔ جدول ممکن نشد", "error")
        else
            global.toast("جدول امتیاز در «" + root.isolated(path) + "» ذخیره شد", "success")
    }

    // The picture is drawn off screen at its own size and saved once drawn.
    function savePicture() {
        global.playClick()
        shareCard.active = true
    }

    function pictureReady(card) {
        const path = Bridge.newExportPath("png")
        const grabbed = card.grabToImage(result => {
            const saved = result.saveToFile(path)
            shareCard.active = false
            if (saved)
                global.toast("تصویر جدول در «" + root.isolated(path) + "» ذخیره شد", "success")
            else
                global.toast("ذخیرهٔ تصویر ممکن نشد", "error")
            root.pictureSaved(saved ? path : "")
        })
        if (!grabbed) {
            shareCard.active = false
            global.toast("ذخیرهٔ تصویر ممکن نشد", "error")
            root.pictureSaved("")
        }
    }

    // A page of rows at a time, for the keyboard and the clicker.
    function scroll(direction) {
        rest.flick(0, -direction * 2000)
    }

    Component.onCompleted: processFamilies()

    component PodiumPlace: Item {
        id: place

        property alias caption: captionLabel.text
        property url block: ""
        property url medal: ""
        property real medalInset: 0.1

        Image {
            id: blockImage

            anchors.fill: parent
            source: place.block
            sourceSize.width: Math.max(400, Math.ceil(width * global.uiScale))
            // Decoding the podium pictures off the GUI thread keeps the page switch smooth.
            asynchronous: true
            fillMode: Image.Stretch
            smooth: true

            Image {
                anchors.fill: parent
                anchors.margins: parent.width * place.medalInset
                source: place.medal
                sourceSize.width: Math.max(400, Math.ceil(width * global.uiScale))
                asynchronous: true
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
        }

        Label {
            id: captionLabel

            objectName: "placeCaption"
            anchors.bottom: parent.top
            anchors.bottomMargin: 12
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font.pointSize: global.fontMedium
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Loader {
        id: shareCard

        objectName: "shareCardLoader"
        // Drawn beside the window, where nobody sees it being made.
        x: -1300
        active: false
        sourceComponent: ShareCard {
            // Made only when a picture is saved.
            standings: root.standings ? root.standings.toArray() : []
            date: Bridge.todayText()
        }
        onLoaded: Qt.callLater(root.pictureReady, item)
    }

    PagePanel {
        panelOpacity: 0.75

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                id: podium

                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 64
                Layout.preferredWidth: 400
                Layout.maximumWidth: 400
                Layout.preferredHeight: 120

                Row {
                    anchors.fill: parent

                    PodiumPlace {
                        objectName: "secondPlace"
                        y: podium.height - height
                        width: podium.width / 3
                        height: podium.height * 0.8
                        caption: root.caption(1, "نفر دوم")
                        block: "qrc:/resources/Images/secondPlaceBg.png"
                        medal: "qrc:/resources/Images/secondPlaceMedal.png"
                    }

                    PodiumPlace {
                        objectName: "firstPlace"
                        y: podium.height - height
                        width: podium.width / 3
                        height: podium.height
                        caption: root.caption(0, "نفر اول")
                        block: "qrc:/resources/Images/firstPlaceBg.png"
                        medal: "qrc:/resources/Images/firstPlaceMedal.png"
                        medalInset: 0.12
                    }

                    PodiumPlace {
                        objectName: "thirdPlace"
                        y: podium.height - height
                        width: podium.width / 3
                        height: podium.height * 0.7
                        caption: root.caption(2, "نفر سوم")
                        block: "qrc:/resources/Images/thirdPlaceBg.png"
                        medal: "qrc:/resources/Images/thirdPlaceMedal.png"
                    }
                }
            }

            ListView {
                id: rest

                objectName: "rankList"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 400
                Layout.maximumWidth: 400
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: null

                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    id: row

                    required property var modelData
                    required property int index

                    objectName: "rankRow_" + (index + 4)
                    width: ListView.view.width
                    height: 54
                    color: "white"

                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 5
                        spacing: 5

                        Label {
                            objectName: "rankScore"
                            text: Records.score(row.modelData)
                            textFormat: Text.PlainText
                            font.pointSize: global.fontMedium
                            horizontalAlignment: Text.AlignLeft
                        }

                        Label {
                            objectName: "rankName"
                            Layout.fillWidth: true
                            text: Records.text(row.modelData, "name")
                            textFormat: Text.PlainText
                            font.pointSize: global.fontMedium
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideLeft
                        }

                        Label {
                            objectName: "rankNumber"
                            Layout.preferredWidth: 50
                            text: root.standings?.rank(row.index + 3) || row.index + 4
                            textFormat: Text.PlainText
                            font.pointSize: global.fontMedium
                            horizontalAlignment: Text.AlignRight
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1.5
                        color: "indigo"
                    }
                }
            }
        }
    }

    // Named buttons, as the question screen's, rather than bare icons: the
    // host finds them across the room.
    PageCornerButton {
        objectName: "savePictureButton"
        text: "ذخیرهٔ تصویر"
        onClicked: root.savePicture()
    }

    PageCornerButton {
        objectName: "saveTableButton"
        y: 68
        text: "ذخیرهٔ جدول"
        onClicked: root.saveTable()
    }
}
