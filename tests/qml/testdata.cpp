#include "testdata.h"

#include "applicationbridge.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStringDecoder>

TestData::TestData(QObject *parent) : QObject(parent), m_bridge(new ApplicationBridge(dataDir(), this))
{
    // Exported pictures and tables stay inside the test's folder.
    m_bridge->setExportDir(dataDir() + QLatin1String("exports"));
}

QString TestData::dataDir() const
{
    return m_dir.path() + QLatin1Char('/');
}

QJsonArray TestData::readArray(const QString &fileName) const
{
    QFile file(dataDir() + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

bool TestData::fileExists(const QString &fileName) const
{
    return QFile::exists(dataDir() + fileName);
}

bool TestData::blockFile(const QString &fileName) const
{
    QFile::remove(dataDir() + fileName);
    return QDir().mkpath(dataDir() + fileName);
}

bool TestData::unblockFile(const QString &fileName) const
{
    return QDir(dataDir() + fileName).removeRecursively();
}

bool TestData::writeFile(const QString &fileName, const QString &text) const
{
    QFile file(dataDir() + fileName);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

QString TestData::readText(const QString &path) const
{
    QFile file(QDir::isAbsolutePath(path) ? path : dataDir() + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A byte order mark stays in the text, so tests can see it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(file.readAll());
}
