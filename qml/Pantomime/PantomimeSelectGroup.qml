import QtQuick
import "qrc:/qml/Trivion/"

// The pantomime game lists its groups exactly as the quiz does; starting a
// group opens the pantomime screen instead of the categories.
TrivionSelectGroup {
    id: root

    nextPage: "Pantomime"
}
