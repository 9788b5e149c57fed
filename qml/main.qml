import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: global
    width: 1280
    height: 800
    visible: true
    title: qsTr("تریویون")
}
