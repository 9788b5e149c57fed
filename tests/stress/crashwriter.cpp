// crashwriter <data dir> [--cap N] [--adds N] [--file-size-limit BYTES]
//
// Saves "families.json" through the real bridge again and again: each step adds
// one family (newest first, as the game does) and prints the number of families
// the file now holds, one line per completed save. Once the cap is reached the
// list is emptied and grows again. Started on an existing file it carries on
// from what that file holds, so every run also proves the previous run's file
// loads. The crash-safety test kills it at random moments.
//
// Family k (counting from 1) is named "family k", scores k and carries a note
// whose length depends on k, so the file's size changes with every save.
//
// --adds N stops after N saves. --file-size-limit makes every write beyond
// BYTES fail the way a full disk does (POSIX only). --background writes
// through the game's writer thread (each step waits for its save).
// --questions answers the first question of "questions.json" at each step
// instead, printing the number of answers logged, until the bank is empty.

#include "applicationbridge.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

// Info lines would flood the pipe the test reads; warnings are what matters.
static void logWarningsOnly(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtInfoMsg || type == QtDebugMsg)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::fflush(stderr);
}

static QJsonObject family(int k)
{
    // Persian text, so that multi-byte UTF-8 is cut by a kill as well.
    const QString note = QString((k * 37) % 400, QChar(0x0628));
    return QJsonObject {{QStringLiteral("name"), QStringLiteral("family %1").arg(k)},
                        {QStringLiteral("color"), QStringLiteral("#%1").arg(k % 0xffffff, 6, 16, QLatin1Char('0'))},
                        {QStringLiteral("score"), k},
                        {QStringLiteral("note"), note}};
}

static void printCount(qsizetype count)
{
    // Straight to the pipe, with no buffer a kill could lose.
    const QByteArray line = QByteArray::number(count) + '\n';
#ifdef Q_OS_UNIX
    if (::write(STDOUT_FILENO, line.constData(), size_t(line.size())) < 0)
        std::exit(3);
#else
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
#endif
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: crashwriter <data dir> [--cap N] [--adds N] [--file-size-limit BYTES]\n");
        return 2;
    }
    const auto option = [&](const char *name, qint64 fallback) {
        const qsizetype at = arguments.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toLongLong() : fallback;
    };
    const qint64 cap = option("--cap", 200);
    const qint64 adds = option("--adds", -1);
    const qint64 sizeLimit = option("--file-size-limit", -1);

    if (sizeLimit >= 0) {
#ifdef Q_OS_UNIX
        // Past the limit write() fails with EFBIG instead of raising SIGXFSZ.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {rlim_t(sizeLimit), rlim_t(sizeLimit)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            std::perror("setrlimit");
            return 2;
        }
#else
        std::fprintf(stderr, "--file-size-limit needs a POSIX system\n");
        return 2;
#endif
    }

    qInstallMessageHandler(logWarningsOnly);
    ApplicationBridge bridge(arguments.at(1));
    if (arguments.contains(QLatin1String("--background")))
        bridge.storage()->setBackground(true);

    if (arguments.contains(QLatin1String("--questions"))) {
        bridge.setSelectedUser(QStringLiteral("f"));
        for (qint64 step = 0; (adds < 0 || step < adds) && !bridge.questionList().isEmpty(); ++step) {
            const QString id = bridge.questionList().first().toObject().value(QLatin1String("_id")).toString();
            bridge.markQuestionAsAnswered(id, step % 2 == 0, QStringLiteral("A"));
            bridge.waitForSaves();
            printCount(bridge.answersList().size());
        }
        return 0;
    }

    for (qint64 step = 0; adds < 0 || step < adds; ++step) {
        const qsizetype count = bridge.familyList().size();
        if (count >= cap) {
            bridge.setFamilyList(QJsonArray());
        } else {
            bridge.addNewFamily(family(int(count + 1)));
        }
        bridge.waitForSaves();
        printCount(bridge.familyList().size());
    }
    return 0;
}
