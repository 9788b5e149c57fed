#include "outofrangenumbers.h"

#include <QByteArrayView>

// What stands for a syntactically whole number that does not fit a double.
static QByteArray clampedNumber(const QByteArray &token)
{
    const qsizetype exponent = qMax(token.indexOf('e'), token.indexOf('E'));
    const bool tiny = exponent >= 0 && exponent + 1 < token.size() && token.at(exponent + 1) == '-';
    if (tiny)
        return "0";
    return token.startsWith('-') ? "-1.7976931348623157e308" : "1.7976931348623157e308";
}

QByteArray OutOfRangeNumbers::clamp(const QByteArray &json)
{
    QByteArray result;
    result.reserve(json.size());
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString) {
            result.append(c);
            if (c == '\\' && i + 1 < json.size())
                result.append(json.at(++i));
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            result.append(c);
            continue;
        }
        if (c != '-' && !(c >= '0' && c <= '9')) {
            result.append(c);
            continue;
        }
        qsizetype end = i;
        while (end < json.size() && QByteArrayView("0123456789+-.eE").contains(json.at(end)))
            ++end;
        const QByteArray token = json.mid(i, end - i);
        bool ok = false;
        token.toDouble(&ok);
        result.append(ok ? token : clampedNumber(token));
        i = end - 1;
    }
    return result;
}
