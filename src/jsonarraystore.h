#pragma once

#include <QJsonArray>
#include <QSet>
#include <QString>

class QDateTime;

// Reads and writes the data files. Each file holds one JSON array as indented
// UTF-8 text; every call opens, uses and closes its file and logs the outcome.
class JsonArrayStore
{
public:
    explicit JsonArrayStore(const QString &dataDir);

    QString dataDir() const { return m_dataDir; }

    QJsonArray load(const QString &fileName);
    bool save(const QJsonArray &array, const QString &fileName);

    // A path beside filePath, stamped with time, that no file has yet.
    static QString unusedKeepPath(const QString &filePath, const QDateTime &time);

private:
    bool keepUnreadableFile(const QString &fileName);

    QString m_dataDir;
    // Files that exist but did not load. Saving would replace bytes nobody has
    // read, so their contents are copied aside before the first save.
    QSet<QString> m_unreadable;
};
