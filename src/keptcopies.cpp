#include "keptcopies.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

QString KeptCopies::finalPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 64 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

void KeptCopies::syncFolderOf(const QString &filePath)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::fsync(fd) != 0)
        qWarning() << "Couldn't sync the data folder:" << qt_error_string(errno);
    ::close(fd);
#else
    // NTFS journals the rename that QSaveFile makes; there is no folder handle to flush.
    Q_UNUSED(filePath);
#endif
}

static bool syncFile(const QString &filePath)
{
#ifdef Q_OS_UNIX
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ::fsync(file.handle()) == 0;
#else
    QFile file(filePath);
    return file.open(QIODevice::ReadWrite) && file.flush();
#endif
}

QString KeptCopies::unusedPath(const QString &filePath, const QDateTime &time, const QString &reason)
{
    const QString base =
            filePath + QLatin1Char('.') + reason + QLatin1Char('-') + time.toString(u"yyyyMMdd-hhmmss-zzz");
    QString path = base;
    for (int counter = 2; QFileInfo::exists(path); ++counter)
        path = base + QLatin1Char('-') + QString::number(counter);
    return path;
}

bool KeptCopies::keep(const QString &filePath, const QString &reason)
{
    if (!QFileInfo::exists(filePath))
        return true;

    const QString fileName = QFileInfo(filePath).fileName();
    const QString keepPath = unusedPath(filePath, QDateTime::currentDateTime(), reason);
    // The copy must be on disk before the original is replaced, or a power cut
    // could leave neither.
    if (!QFile::copy(filePath, keepPath) || !syncFile(keepPath)) {
        QFile::remove(keepPath);
        if (reason == QLatin1String("unreadable"))
            qWarning() << "Couldn't keep a copy of the unreadable file" << fileName << "so it is not overwritten";
        else
            qWarning() << "Couldn't keep a copy of the file changed outside the game" << fileName
                       << "so it is not overwritten";
        return false;
    }
    syncFolderOf(keepPath);
    if (reason == QLatin1String("unreadable"))
        qWarning() << "Kept the unreadable contents of" << fileName << "as" << QFileInfo(keepPath).fileName();
    else
        qWarning() << "Kept the contents of" << fileName << "changed outside the game as"
                   << QFileInfo(keepPath).fileName();
    return true;
}
