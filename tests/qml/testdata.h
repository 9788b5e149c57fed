#pragma once

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

class ApplicationBridge;

// Gives the QML tests a bridge of their own over an empty data folder, and a
// way to look at the files it writes.
class TestData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dataDir READ dataDir CONSTANT)

public:
    explicit TestData(QObject *parent = nullptr);

    ApplicationBridge *bridge() const { return m_bridge; }
    QString dataDir() const;

    // The array stored in a data file, or an empty array.
    Q_INVOKABLE QJsonArray readArray(const QString &fileName) const;
    Q_INVOKABLE bool fileExists(const QString &fileName) const;
    // Puts a folder where the data file goes, so that saving it fails, and
    // takes it away again.
    Q_INVOKABLE bool blockFile(const QString &fileName) const;
    Q_INVOKABLE bool unblockFile(const QString &fileName) const;
    // Writes a data file as an editor outside the game would.
    Q_INVOKABLE bool writeFile(const QString &fileName, const QString &text) const;
    // The bytes of a file (a path within the data folder, or absolute) read as UTF-8, byte order mark included.
    Q_INVOKABLE QString readText(const QString &path) const;

private:
    QTemporaryDir m_dir;
    ApplicationBridge *m_bridge;
};
