#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>

void DataDir::write(const QString &fileName, const QByteArray &bytes) const
{
    QFile file(filePath(fileName));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray DataDir::read(const QString &fileName) const
{
    QFile file(filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QJsonArray DataDir::array(const QString &fileName) const
{
    return QJsonDocument::fromJson(read(fileName)).array();
}

bool DataDir::exists(const QString &fileName) const
{
    return QFile::exists(filePath(fileName));
}

QStringList DataDir::entries() const
{
    return QDir(path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

static QStringList capturedLines;

static void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const char *level = type == QtInfoMsg ? "info" : type == QtWarningMsg ? "warning" : "other";
    QString line = QLatin1String(level) + QLatin1String(": ") + message;
    if (qstrcmp(context.category, "default") != 0)
        line.prepend(QLatin1Char('[') + QLatin1String(context.category) + QLatin1String("] "));
    capturedLines.append(line);
}

LogCapture::LogCapture() : m_previous(qInstallMessageHandler(captureMessage))
{
    capturedLines.clear();
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::lines() const
{
    return capturedLines;
}

QStringList LogCapture::writesOf(const QString &fileName) const
{
    const QString suffix = QLatin1String("bytes to \"") + fileName + QLatin1Char('"');
    QStringList writes;
    for (const QString &line : std::as_const(capturedLines)) {
        if (line.startsWith(QLatin1String("info: Successfully wrote")) && line.endsWith(suffix))
            writes.append(line);
    }
    return writes;
}

void LogCapture::clear()
{
    capturedLines.clear();
}

QJsonArray jsonArray(const char *json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        qFatal("Bad JSON array in a test: %s", json);
    return document.array();
}

QJsonObject jsonObject(const char *json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("Bad JSON object in a test: %s", json);
    return document.object();
}
