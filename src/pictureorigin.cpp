#include "pictureorigin.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

// How much of each end of the picture the checksum reads: with the size,
// enough to tell two pictures apart (headers, first and last rows of pixels),
// little enough to cost the first frame nothing.
constexpr qint64 endBytes = 4096;

} // namespace

QByteArray pictureOrigin(const QString &picture)
{
    QFile file(picture);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(file.read(endBytes));
    if (size > endBytes && file.seek(qMax(endBytes, size - endBytes)))
        hash.addData(file.read(endBytes));
    // Short enough to be stored as plain text in a PNG (longer text is compressed).
    return QByteArray::number(size) + '-' + hash.result().left(10).toHex();
}
