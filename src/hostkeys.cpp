#include "hostkeys.h"

#include <Qt>

#include <array>

// Keys by their PC/AT (set 1) scan code, which Windows reports as it is and
// XKB reports plus 8 (X11 and Wayland key codes are evdev codes plus 8, and
// evdev numbers these keys as set 1 does).
static QString keyAtScanCode(quint32 code)
{
    static const char digitRow[] = "1234567890";
    static const char topRow[] = "QWERTYUIOP";
    static const char homeRow[] = "ASDFGHJKL";
    static const char bottomRow[] = "ZXCVBNM";
    if (code >= 0x02 && code <= 0x0B)
        return QString(QLatin1Char(digitRow[code - 0x02]));
    if (code >= 0x10 && code <= 0x19)
        return QString(QLatin1Char(topRow[code - 0x10]));
    if (code >= 0x1E && code <= 0x26)
        return QString(QLatin1Char(homeRow[code - 0x1E]));
    if (code >= 0x2C && code <= 0x32)
        return QString(QLatin1Char(bottomRow[code - 0x2C]));
    return {};
}

static QString keyAtPlace(quint32 nativeScanCode, const QString &platform)
{
    if (nativeScanCode == 0)
        return {};
    if (platform == QLatin1String("windows"))
        return keyAtScanCode(nativeScanCode);
    if ((platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) && nativeScanCode >= 8)
        return keyAtScanCode(nativeScanCode - 8);
    return {};
}

// Letters of the standard Persian layout (and its Windows variant) on the
// keys of the Latin letters they share a place with.
static QString latinOfPersianLetter(QChar c)
{
    struct Pair
    {
        char16_t persian;
        char latin;
    };
    static constexpr std::array<Pair, 27> pairs {{
            {u'\u0636', 'Q'}, {u'\u0635', 'W'}, {u'\u062B', 'E'}, {u'\u0642', 'R'}, {u'\u0641', 'T'}, {u'\u063A', 'Y'},
            {u'\u0639', 'U'}, {u'\u0647', 'I'}, {u'\u062E', 'O'}, {u'\u062D', 'P'}, {u'\u0634', 'A'}, {u'\u0633', 'S'},
            {u'\u06CC', 'D'}, {u'\u064A', 'D'}, {u'\u0628', 'F'}, {u'\u0644', 'G'}, {u'\u0627', 'H'}, {u'\u062A', 'J'},
            {u'\u0646', 'K'}, {u'\u0645', 'L'}, {u'\u0638', 'Z'}, {u'\u0637', 'X'}, {u'\u0632', 'C'}, {u'\u0631', 'V'},
            {u'\u0630', 'B'}, {u'\u062F', 'N'}, {u'\u067E', 'M'},
    }};
    for (const Pair &pair : pairs) {
        if (c.unicode() == pair.persian)
            return QString(QLatin1Char(pair.latin));
    }
    return {};
}

QString hostKeyName(int key, const QString &text, quint32 nativeScanCode, const QString &platform)
{
    const QChar typed = text.size() == 1 ? text.front() : QChar();
    // Digits count in any script, so the Persian layout's digit row works as it is.
    if (typed.isDigit())
        return QString::number(typed.digitValue());
    if (typed.isLetter() && typed.unicode() < 0x80)
        return typed.toUpper();
    // Control and Alt combinations type no letter but still report the Latin key.
    const bool printable = !typed.isNull() && typed.isPrint();
    if (key >= Qt::Key_A && key <= Qt::Key_Z && !printable)
        return QString(QLatin1Char(char('A' + (key - Qt::Key_A))));
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !printable)
        return QString(QLatin1Char(char('0' + (key - Qt::Key_0))));

    const QString placed = keyAtPlace(nativeScanCode, platform);
    if (!placed.isEmpty())
        return placed;
    if (printable)
        return latinOfPersianLetter(typed);
    return {};
}
