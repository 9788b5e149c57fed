import QtQuick
import QtQuick.Controls

// The only way on from a judged question: back to the categories.
Rectangle {
    id: root

    signal clicked()

    width: 160
    height: 48
    radius: 12
    color: "white"

    Label {
        objectName: "backLabel"
        anchors.fill: parent
        anchors.margins: 4
        text: "بازگشت به دسته\u200Cبندی"
        color: "black"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
