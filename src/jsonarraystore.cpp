#include "jsonarraystore.h"

#include "keptcopies.h"
#include "outofrangenumbers.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSaveFile>

JsonArrayStore::JsonArrayStore(const QString &dataDir) : m_dataDir(dataDir) { }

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
        document = QJsonDocument::fromJson(OutOfRangeNumbers::clamp(data), &parseError);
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
        if (!KeptCopies::keep(path, keepReason))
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
    KeptCopies::syncFolderOf(KeptCopies::finalPath(path));

    const Stamp stamp = stampOf(path);
    {
        QMutexLocker locker(&m_mutex);
        m_seen.insert(fileName, stamp);
    }
    qInfo() << "Successfully wrote" << written << "bytes to" << fileName;
    return true;
}
