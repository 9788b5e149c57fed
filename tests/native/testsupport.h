#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

// A temporary data folder with helpers to put files in and look at them.
class DataDir
{
public:
    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString filePath(const QString &fileName) const { return path() + fileName; }

    void write(const QString &fileName, const QByteArray &bytes) const;
    QByteArray read(const QString &fileName) const;
    QJsonArray array(const QString &fileName) const;
    bool exists(const QString &fileName) const;
    QStringList entries() const;

private:
    QTemporaryDir m_dir;
};

// Collects the messages logged while it exists, as "info: <text>" or
// "warning: <text>"; a category other than "default" is put in front.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    QStringList lines() const;
    // Only the lines that report a write of fileName.
    QStringList writesOf(const QString &fileName) const;
    void clear();

private:
    QtMessageHandler m_previous;
};

// JSON written compactly in a test, as an array or object.
QJsonArray jsonArray(const char *json);
QJsonObject jsonObject(const char *json);
