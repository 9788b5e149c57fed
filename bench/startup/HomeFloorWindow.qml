import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Trivion.Pictures
import "qrc:/qml/General/"

// What the home screen draws, as plain items: the background, the logo, the
// five buttons with their Persian titles in the buttons' face and their icon
// glyphs, on the label window. What the game's first frame costs beyond this
// is how the screen is built, not what it shows.
ApplicationWindow {
    width: 1280
    height: 800
    visible: true
    font.family: "IRANSansXFaNum"

    Image {
        anchors.fill: parent
        source: PictureSizes.sized(AppDir + "/resources/images/MainBackground", 1280, 800)
        asynchronous: false
    }

    Image {
        x: 1028
        y: 15
        source: PictureSizes.sized(AppDir + "/resources/images/Logo.png", 0, 80)
        sourceSize.height: 80
        asynchronous: false
    }

    Column {
        anchors.centerIn: parent
        spacing: 5

        Repeater {
            model: ["چالش چهارگزینه\u200Cای", "چالش پانتومیم", "چالش سرعتی", "جدول امتیاز", "تنظیمات"]

            Rectangle {
                required property string modelData

                width: 300
                height: 64
                color: "indigo"
                radius: 24

                Label {
                    anchors.centerIn: parent
                    text: parent.modelData
                    textFormat: Text.PlainText
                    color: "white"
                    font.pointSize: 14
                    font.family: "IRANSansXFaNum DemiBold"
                }

                Label {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\uF70E"
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: "Material Design Icons"
                    font.pixelSize: 21
                }
            }
        }
    }

    Label {
        anchors.centerIn: parent
        text: "تریویون"
        textFormat: Text.PlainText
    }
}
