#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QMutex>
#include <QSet>
#include <QString>

// Reads and writes the data files. Each file holds one JSON array as indented
// UTF-8 text; every call opens, uses and closes its file and logs the outcome.
//
// Only regular files (or links to one) are read or replaced, and never more
// than maxFileSize bytes of one. Bytes on disk that the game has not read are
// copied aside before a save replaces them: a file that did not load, and a
// file changed by somebody else since the game last read or wrote it.
//
// save() may run on a writer thread while the GUI thread asks whether a file
// changed on disk: the bookkeeping is guarded by a mutex.
class JsonArrayStore
{
public:
    // Far above any real game (100,000 families take about 20 MB), low enough
    // that reading a file never runs a PC out of memory.
    static constexpr qint64 maxFileSize = qint64(256) * 1024 * 1024;

    // How a file's contents reached memory at start-up.
    enum class LoadResult { Missing, Loaded, Repaired, Unreadable };

    explicit JsonArrayStore(const QString &dataDir);

    QString dataDir() const { return m_dataDir; }

    QJsonArray load(const QString &fileName, LoadResult *result = nullptr);
    bool save(const QJsonArray &array, const QString &fileName, QString *error = nullptr);

    // Whether the file on disk is not the one the game last read or wrote.
    bool changedOnDisk(const QString &fileName) const;
    // Reads a file changed on disk again. False, with nothing changed, when it
    // does not hold a whole array (an editor may be half way through writing).
    bool reload(const QString &fileName, QJsonArray *array);

private:
    // What identifies one version of a file on disk.
    struct Stamp
    {
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        QDateTime changed;
        bool operator==(const Stamp &other) const
        {
            return exists == other.exists && size == other.size && modified == other.modified
                    && changed == other.changed;
        }
    };
    static Stamp stampOf(const QString &path);

    enum class ReadResult { Missing, Refused, Unparsable, Loaded, Repaired };
    ReadResult read(const QString &fileName, QJsonArray *array, QString *error) const;

    QString m_dataDir;
    mutable QMutex m_mutex;
    // Files that exist but did not load. Saving would replace bytes nobody has
    // read, so their contents are copied aside before the first save.
    QSet<QString> m_unreadable;
    // The version of each file the game last read or wrote.
    QHash<QString, Stamp> m_seen;
};
