import QtQuick

// A glyph (or a small embedded picture) centred in a square.
Item {
    id: root

    readonly property string baseUrlForImageIcons: "qrc:/resources/Icons/"
    property string imageIcon: ""
    property string materialIcon: ""
    property string materialIconColor: "grey"
    property real realScale: 0.5
    property alias materialIconColorAnimation: glyph.colorAnimation
    property alias mipmap: picture.mipmap

    width: 48
    height: 48
    implicitWidth: 48
    implicitHeight: 48

    MaterialIcon {
        id: glyph

        anchors.centerIn: parent
        width: root.width * root.realScale
        height: root.height * root.realScale
        materialIcon: root.materialIcon
        color: root.materialIconColor
    }

    Image {
        id: picture

        // Decoded at the size the window's scale draws it; icons also live outside the game window.
        readonly property real drawScale: (Window.window && Window.window.uiScale) || 1

        anchors.centerIn: parent
        width: root.width * root.realScale * 0.85
        height: root.height * root.realScale * 0.85
        sourceSize: Qt.size(Math.ceil(width * drawScale), Math.ceil(height * drawScale))
        source: root.imageIcon !== "" ? root.baseUrlForImageIcons + root.imageIcon : ""
        fillMode: Image.PreserveAspectFit
        mipmap: false
    }
}
