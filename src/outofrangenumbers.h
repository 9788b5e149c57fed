#pragma once

#include <QByteArray>

// A JSON text whose numbers all fit a double. QJsonDocument refuses a whole
// file for one number too large (1e400) or too small (1e-400) for a double;
// replacing such numbers with the nearest one that fits lets the rest of the
// file load. Everything else, strings included, is kept byte for byte.
class OutOfRangeNumbers
{
public:
    // An exponent below the smallest double makes zero, anything else that
    // does not fit the largest double of the same sign.
    static QByteArray clamp(const QByteArray &json);
};
