#include "recordid.h"

#include <QUuid>

#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
#include <QDateTime>
#include <QRandomGenerator>
#include <array>
#include <cstring>
#endif

#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)

QString newRecordId()
{
    return QUuid::createUuidV7().toString(QUuid::WithoutBraces);
}

#else

// Qt learnt to make version-7 UUIDs only in 6.9; this follows RFC 9562:
// 48 bits of Unix time in milliseconds, the version, the variant, and random
// bits for the rest.
QString newRecordId()
{
    std::array<quint32, 4> random;
    QRandomGenerator::global()->fillRange(random.data(), random.size());

    std::array<char, 16> bytes;
    std::memcpy(bytes.data(), random.data(), bytes.size());

    const quint64 msecs = quint64(QDateTime::currentMSecsSinceEpoch());
    for (int i = 0; i < 6; ++i)
        bytes[i] = char(msecs >> (8 * (5 - i)));
    bytes[6] = char(0x70 | (bytes[6] & 0x0f));
    bytes[8] = char(0x80 | (bytes[8] & 0x3f));

    return QUuid::fromRfc4122(QByteArray(bytes.data(), int(bytes.size()))).toString(QUuid::WithoutBraces);
}

#endif
