import QtQuick

// The window's full background picture, stretched over it. Of the picture's
// prepared sizes it reads the smallest that covers the window's pixels, and a
// window that grows (full screen on a TV) swaps the next one in before its
// next frame.
Image {
    id: root

    // The window's size in device pixels.
    property real pixelWidth: 1280
    property real pixelHeight: 800

    // From the game's picture provider, which starts reading it for the size
    // the window opens at while the engine starts.
    source: "image://pictures/MainBackground/" + Math.ceil(root.pixelWidth) + "x" + Math.ceil(root.pixelHeight)
    fillMode: Image.Stretch
    // Read before the first frame, so that the window never shows without
    // it: stored uncompressed, it decodes in a few milliseconds, less than
    // the extra frame that loading it on the side would cost.
    asynchronous: false
    // Filtered through mipmaps only where drawn at under three quarters of
    // its size (a window between two sizes): making them takes a software
    // OpenGL longer than the rest of the first frame.
    mipmap: root.pixelWidth < 0.75 * root.implicitWidth || root.pixelHeight < 0.75 * root.implicitHeight
}
