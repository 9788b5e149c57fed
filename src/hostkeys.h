#pragma once

#include <QString>

// The key a host means, whatever keyboard layout is active. The host's
// keyboard carries Latin and Persian labels, and with the Persian layout the
// key labelled A types "ش": answers and commands are bound to the key's place
// on the keyboard, read from its native scan code, not to the typed character.
//
// Returns "0" to "9" for a digit typed in Latin, Persian or Arabic-Indic form
// (keypad included) or for a key of the digit row, "A" to "Z" for a letter key
// by its place (its typed Latin letter when the layout is Latin), and an empty
// string for any other key. platform is the name of the Qt platform plugin
// ("windows", "xcb", "wayland", ...), which decides how scan codes read; where
// they cannot be read, the letters of the standard Persian layout are
// recognised by the character they type.
QString hostKeyName(int key, const QString &text, quint32 nativeScanCode, const QString &platform);
