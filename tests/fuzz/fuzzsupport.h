#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// Shared by the fuzz targets: a data folder on a RAM disk where there is one
// (every save syncs its file), silence instead of one log line per file
// operation, and a check that stops the run with a message.

inline void discardMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

inline QString fuzzDataDir()
{
    static QTemporaryDir *dir = [] {
        const QString ramDisk = QStringLiteral("/dev/shm");
        auto *made = QFileInfo(ramDisk).isWritable() ? new QTemporaryDir(ramDisk + QStringLiteral("/trivion-fuzz-XXXXXX"))
                                                      : new QTemporaryDir();
        if (!made->isValid()) {
            std::fprintf(stderr, "cannot make a temporary data folder\n");
            std::abort();
        }
        return made;
    }();
    return dir->path() + QLatin1Char('/');
}

inline void emptyDataDir()
{
    QDir dir(fuzzDataDir());
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(entry);
}

inline void writeDataFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fuzzDataDir() + fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

inline QByteArray readDataFile(const QString &fileName)
{
    QFile file(fuzzDataDir() + fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#define FUZZ_CHECK(condition, what)                                                                                   \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "check failed: %s (%s)\n", what, #condition);                                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
