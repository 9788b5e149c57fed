#include "picturesizes.h"
#include "pictureorigin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// How far into a copy its origin line is looked for.
constexpr qint64 originReach = 512;

} // namespace

QString PictureSizes::copyPath(const QString &picture, QSize size)
{
    const QFileInfo info(picture);
    return info.path() + QStringLiteral("/sizes/") + info.fileName()
            + QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
}

const QList<PictureSizes::Copy> &PictureSizes::copiesOf(const QString &picture)
{
    const auto known = m_copies.constFind(picture);
    if (known != m_copies.cend())
        return *known;

    QList<Copy> copies;
    const QFileInfo info(picture);
    const QDir folder(info.path() + QStringLiteral("/sizes"));
    const QStringList names =
            folder.exists() ? folder.entryList({info.fileName() + QStringLiteral("-*x*")}, QDir::Files) : QStringList();
    if (!names.isEmpty()) {
        const QByteArray origin = pictureOrigin(picture);
        const QRegularExpression sizePattern(QRegularExpression::anchoredPattern(
                QRegularExpression::escape(info.fileName()) + QStringLiteral("-([0-9]{1,5})x([0-9]{1,5})")));
        for (const QString &name : names) {
            const QRegularExpressionMatch match = sizePattern.match(name);
            if (!match.hasMatch())
                continue;
            QFile copy(folder.filePath(name));
            // A comment of the header (PPM) or a text chunk before the pixels (PNG).
            if (origin.isEmpty() || !copy.open(QIODevice::ReadOnly) || !copy.read(originReach).contains(origin))
                continue;
            copies.append({QSize(match.captured(1).toInt(), match.captured(2).toInt()), copy.fileName()});
        }
        std::sort(copies.begin(), copies.end(), [](const Copy &a, const Copy &b) {
            return qint64(a.size.width()) * a.size.height() < qint64(b.size.width()) * b.size.height();
        });
    }
    return *m_copies.insert(picture, copies);
}

QUrl PictureSizes::sized(const QString &picture, int width, int height)
{
    for (const Copy &copy : copiesOf(picture)) {
        if (copy.size.width() >= width && copy.size.height() >= height)
            return QUrl::fromLocalFile(copy.path);
    }
    return QUrl::fromLocalFile(picture);
}
