#include "jsonarraystore.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

JsonArrayStore::JsonArrayStore(const QString &dataDir) : m_dataDir(dataDir) { }

QJsonArray JsonArrayStore::load(const QString &fileName)
{
    QFile file(m_dataDir + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "Couldn't open file for reading:" << fileName << file.errorString();
        // A file there that we may not read still holds somebody's data.
        if (QFileInfo(file.fileName()).isFile())
            m_unreadable.insert(fileName);
        return {};
    }

    QByteArray data = file.readAll();
    // Windows editors like to start UTF-8 files with a byte order mark, which
    // the JSON parser rejects.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);

    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isArray()) {
        qWarning() << "File does not contain a valid JSON array:" << fileName;
        // An empty file holds nothing worth keeping.
        if (file.size() > 0)
            m_unreadable.insert(fileName);
        return {};
    }

    const QJsonArray array = document.array();
    qInfo() << "Successfully read JSON array " << fileName << " with" << array.size() << "elements";
    return array;
}

bool JsonArrayStore::save(const QJsonArray &array, const QString &fileName)
{
    const QByteArray data = QJsonDocument(array).toJson(QJsonDocument::Indented);

    if (m_unreadable.contains(fileName)) {
        if (!keepUnreadableFile(fileName))
            return false;
        m_unreadable.remove(fileName);
    }

    // A fresh copy of the game may come without its data folder.
    QDir().mkpath(m_dataDir);

    // The new contents go to a temporary file that replaces the old one only
    // once it is complete, so a failed write never leaves a truncated file.
    QSaveFile file(m_dataDir + fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning() << "Couldn't open file for writing:" << fileName << file.errorString();
        return false;
    }
    const qint64 written = file.write(data);
    // The bytes sit in QFileDevice's buffer until flushed; Qt 6.4's commit()
    // ignores a failed flush and would rename a short file over the old one
    // when the disk is full, so the flush is checked here first.
    if (written != data.size() || !file.flush() || !file.commit()) {
        qWarning() << "Failed to write JSON data:" << file.errorString();
        return false;
    }
    qInfo() << "Successfully wrote" << written << "bytes to" << fileName;
    return true;
}

QString JsonArrayStore::unusedKeepPath(const QString &filePath, const QDateTime &time)
{
    const QString base = filePath + QLatin1String(".unreadable-") + time.toString(u"yyyyMMdd-hhmmss-zzz");
    QString path = base;
    for (int counter = 2; QFileInfo::exists(path); ++counter)
        path = base + QLatin1Char('-') + QString::number(counter);
    return path;
}

bool JsonArrayStore::keepUnreadableFile(const QString &fileName)
{
    const QString filePath = m_dataDir + fileName;
    if (!QFileInfo::exists(filePath))
        return true;

    const QString keepPath = unusedKeepPath(filePath, QDateTime::currentDateTime());
    if (!QFile::copy(filePath, keepPath)) {
        qWarning() << "Couldn't keep a copy of the unreadable file" << fileName << "so it is not overwritten";
        return false;
    }
    qWarning() << "Kept the unreadable contents of" << fileName << "as" << QFileInfo(keepPath).fileName();
    return true;
}
