#include "jsonarraystore.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

JsonArrayStore::JsonArrayStore(const QString &dataDir) : m_dataDir(dataDir) { }

// The file a path names once links are followed, as QSaveFile finds it: a save
// replaces the link's target and leaves the link in place.
static QString finalPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 64 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// A rename is only durable once the folder that holds the name is synced too;
// without it a power cut can bring back the old file, or none at all.
static void syncFolderOf(const QString &filePath)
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

JsonArrayStore::Stamp JsonArrayStore::stampOf(const QString &path)
{
    const QFileInfo info(path);
    Stamp stamp;
    stamp.exists = info.exists();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
        stamp.changed = info.metadataChangeTime();
    }
    return stamp;
}

QByteArray JsonArrayStore::clampOutOfRangeNumbers(const QByteArray &json)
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
        if (ok) {
            result.append(token);
        } else {
            // A syntactically whole number that does not fit: an exponent below
            // the smallest double makes it zero, anything else the largest double.
            const qsizetype exponent = qMax(token.indexOf('e'), token.indexOf('E'));
            const bool tiny = exponent >= 0 && exponent + 1 < token.size() && token.at(exponent + 1) == '-';
            if (tiny)
                result.append("0");
            else
                result.append(token.startsWith('-') ? "-1.7976931348623157e308" : "1.7976931348623157e308");
        }
        i = end - 1;
    }
    return result;
}

JsonArrayStore::ReadResult JsonArrayStore::read(const QString &fileName, QJsonArray *array, QString *error) const
{
    const QString path = m_dataDir + fileName;
    const QFileInfo info(path);
    // A pipe or a device would block the read or never end it, and a file of
    // many gigabytes would run the PC out of memory.
    if (info.exists() && !info.isFile() && !info.isDir()) {
        *error = QStringLiteral("not a regular file");
        return ReadResult::Refused;
    }
    if (info.size() > maxFileSize) {
        *error = QStringLiteral("larger than %1 bytes").arg(maxFileSize);
        return ReadResult::Unparsable;
    }

    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (!file.isOpen())
            file.open(QIODevice::ReadOnly | QIODevice::Text);
        *error = file.errorString();
        // A file there that we may not read still holds somebody's data.
        return info.isFile() ? ReadResult::Unparsable : ReadResult::Missing;
    }
    // Asking read() for the whole limit would allocate it; the size known from
    // the folder is read first, then whatever the file grew by since, in chunks.
    QByteArray data = file.read(info.size() + 1);
    while (!file.atEnd() && data.size() <= maxFileSize) {
        const QByteArray more = file.read(qMin<qint64>(qint64(1) << 20, maxFileSize + 1 - data.size()));
        if (more.isEmpty())
            break;
        data += more;
    }
    if (data.size() > maxFileSize) {
        *error = QStringLiteral("larger than %1 bytes").arg(maxFileSize);
        return ReadResult::Unparsable;
    }

    // Windows editors like to start UTF-8 files with a byte order mark, which
    // the JSON parser rejects.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);

    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    bool repaired = false;
    if (parseError.error == QJsonParseError::IllegalNumber) {
        document = QJsonDocument::fromJson(clampOutOfRangeNumbers(data), &parseError);
        repaired = document.isArray();
    }
    if (!document.isArray()) {
        error->clear();
        // An empty file holds nothing worth keeping.
        return file.size() == 0 ? ReadResult::Missing : ReadResult::Unparsable;
    }
    *array = document.array();
    return repaired ? ReadResult::Repaired : ReadResult::Loaded;
}

QJsonArray JsonArrayStore::load(const QString &fileName, LoadResult *result)
{
    const Stamp stamp = stampOf(m_dataDir + fileName);
    QJsonArray array;
    QString error;
    const ReadResult read = this->read(fileName, &array, &error);

    QMutexLocker locker(&m_mutex);
    m_seen.insert(fileName, stamp);
    LoadResult outcome = LoadResult::Unreadable;
    switch (read) {
    case ReadResult::Missing:
    case ReadResult::Refused:
    case ReadResult::Unparsable:
        if (error.isEmpty())
            qWarning() << "File does not contain a valid JSON array:" << fileName;
        else
            qWarning() << "Couldn't open file for reading:" << fileName << error;
        if (read == ReadResult::Unparsable)
            m_unreadable.insert(fileName);
        outcome = read == ReadResult::Missing && !stamp.exists ? LoadResult::Missing : LoadResult::Unreadable;
        // An empty file is as good as a missing one.
        if (read == ReadResult::Missing && stamp.exists && stamp.size == 0)
            outcome = LoadResult::Missing;
        break;
    case ReadResult::Repaired:
        qWarning() << "Numbers out of range were clamped in" << fileName;
        // What the game holds is not what the file says: the original is kept
        // aside before the first save.
        m_unreadable.insert(fileName);
        outcome = LoadResult::Repaired;
        Q_FALLTHROUGH();
    case ReadResult::Loaded:
        qInfo() << "Successfully read JSON array " << fileName << " with" << array.size() << "elements";
        if (read == ReadResult::Loaded)
            outcome = LoadResult::Loaded;
        break;
    }
    if (result)
        *result = outcome;
    return array;
}

bool JsonArrayStore::changedOnDisk(const QString &fileName) const
{
    const Stamp now = stampOf(m_dataDir + fileName);
    QMutexLocker locker(&m_mutex);
    return m_seen.contains(fileName) && !(m_seen.value(fileName) == now);
}

bool JsonArrayStore::reload(const QString &fileName, QJsonArray *array)
{
    const Stamp stamp = stampOf(m_dataDir + fileName);
    QString error;
    QJsonArray loaded;
    const ReadResult read = this->read(fileName, &loaded, &error);
    // A file that went missing is not taken as an empty one: editors delete
    // and create again, and the game's next save puts it back anyway.
    if (read != ReadResult::Loaded)
        return false;
    QMutexLocker locker(&m_mutex);
    m_seen.insert(fileName, stamp);
    // Whatever could not be read before has been replaced by what was read now.
    m_unreadable.remove(fileName);
    *array = loaded;
    qInfo() << "Successfully read JSON array " << fileName << " with" << loaded.size() << "elements";
    return true;
}

bool JsonArrayStore::save(const QJsonArray &array, const QString &fileName, QString *error)
{
    const QByteArray data = QJsonDocument(array).toJson(QJsonDocument::Indented);
    const QString path = m_dataDir + fileName;
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };

    // Only a regular file is replaced: a device or pipe there is not ours.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        qWarning() << "Couldn't open file for writing:" << fileName << "not a regular file";
        return fail(QStringLiteral("not a regular file"));
    }

    // Bytes nobody has read are copied aside before they are replaced.
    QString keepReason;
    {
        QMutexLocker locker(&m_mutex);
        if (m_unreadable.contains(fileName))
            keepReason = QStringLiteral("unreadable");
        else if (m_seen.contains(fileName) && info.exists() && !(m_seen.value(fileName) == stampOf(path)))
            keepReason = QStringLiteral("outside-edit");
    }
    if (!keepReason.isEmpty()) {
        if (!keepAside(fileName, keepReason))
            return fail(QStringLiteral("the old contents could not be kept aside"));
        QMutexLocker locker(&m_mutex);
        m_unreadable.remove(fileName);
    }

    // A fresh copy of the game may come without its data folder.
    QDir().mkpath(m_dataDir);

    // The new contents go to a temporary file that replaces the old one only
    // once it is complete, so a failed write never leaves a truncated file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning() << "Couldn't open file for writing:" << fileName << file.errorString();
        return fail(file.errorString());
    }
    const qint64 written = file.write(data);
    // The bytes sit in QFileDevice's buffer until flushed; Qt 6.4's commit()
    // ignores a failed flush and would rename a short file over the old one
    // when the disk is full, so the flush is checked here first.
    if (written != data.size() || !file.flush() || !file.commit()) {
        qWarning() << "Failed to write JSON data:" << file.errorString();
        return fail(file.errorString());
    }
    syncFolderOf(finalPath(path));

    const Stamp stamp = stampOf(path);
    {
        QMutexLocker locker(&m_mutex);
        m_seen.insert(fileName, stamp);
    }
    qInfo() << "Successfully wrote" << written << "bytes to" << fileName;
    return true;
}

QString JsonArrayStore::unusedKeepPath(const QString &filePath, const QDateTime &time, const QString &reason)
{
    const QString base =
            filePath + QLatin1Char('.') + reason + QLatin1Char('-') + time.toString(u"yyyyMMdd-hhmmss-zzz");
    QString path = base;
    for (int counter = 2; QFileInfo::exists(path); ++counter)
        path = base + QLatin1Char('-') + QString::number(counter);
    return path;
}

bool JsonArrayStore::keepAside(const QString &fileName, const QString &reason)
{
    const QString filePath = m_dataDir + fileName;
    if (!QFileInfo::exists(filePath))
        return true;

    const QString keepPath = unusedKeepPath(filePath, QDateTime::currentDateTime(), reason);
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
