#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

// A picture read from beside the executable can come with copies prepared at
// smaller sizes, so that a window reads and holds no more pixels than it
// shows: the copies of <folder>/<name> are <folder>/sizes/<name>-<W>x<H>.
// Each copy names the picture it was made from (its size in bytes and a
// checksum of its first and last bytes) near its start, so that a picture a
// host swapped in is never hidden behind copies of the one it replaced.
class PictureSizes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The file URL of the smallest copy of the picture at least `width` x
    // `height` pixels large, or of the picture itself when no copy covers
    // that size (or none belongs to it).
    Q_INVOKABLE QUrl sized(const QString &picture, int width, int height);

    // The folder and file name of the copy of `picture` at `size`.
    static QString copyPath(const QString &picture, QSize size);

private:
    struct Copy
    {
        QSize size;
        QString path;
    };

    // The copies that belong to the picture, smallest first; found once.
    const QList<Copy> &copiesOf(const QString &picture);

    QHash<QString, QList<Copy>> m_copies;
};
