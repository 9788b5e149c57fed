import QtQuick
import QtQuick.Controls

// One category as a picture tile with its name and the number of questions it
// still holds. The tile only reports clicks; the page decides what they do.
Item {
    id: root

    property string title: "عنوان"
    property url picture: ""
    // Read once: the page is made anew after every question.
    property int count: Bridge.countQuestionCategory(title)
    // Marked as the keyboard's choice.
    property bool highlighted: false

    signal clicked

    Image {
        anchors.fill: parent
        source: root.picture
        sourceSize.width: Math.ceil(width * global.uiScale)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 6
        gradient: Gradient {
            GradientStop { position: 0; color: "#00000000" }
            GradientStop { position: 1; color: "#000000" }
        }
        border.width: root.highlighted ? 4 : 0
        border.color: "#FFC107"
    }

    Label {
        objectName: "tileLabel"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        leftPadding: 6
        rightPadding: 6
        // Stored titles lack some zero-width non-joiners: show the standard spelling.
        text: Bridge.categoryTitle(root.title) + "(" + root.count + ")"
        textFormat: Text.PlainText
        color: "white"
        // Keeps the name readable where it crosses the bright top of a picture.
        style: Text.Outline
        styleColor: "#80000000"
        font.pointSize: global.fontLarge
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideLeft
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
