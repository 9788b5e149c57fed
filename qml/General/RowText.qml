import QtQuick

// Text in a list row, drawn as a label of the window would draw it (the
// window's face, the light Material theme's text colour) but without a
// styled label's cost: a page of rows shows a hundred texts at once. Always
// plain text, since rows show data.
Text {
    color: "#dd000000"
    font.family: global.font.family
    textFormat: Text.PlainText
}
