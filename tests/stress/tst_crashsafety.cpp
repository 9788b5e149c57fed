// The data files survive a game that dies in the middle of saving, and a disk
// that fills up: the file on disk is always one whole array, the old one or the
// new one, and no half-written file is ever read back.
//
// TRIVION_CRASH_KILLS sets how many times the writer is killed (100 by
// default); TRIVION_CRASH_SEED replays the random kill moments of a failed run.

#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

static const QString familiesFile = QStringLiteral("families.json");
static constexpr int cap = 150;

class tst_CrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileSaving_data();
    void killedWhileSaving();
    void killedWhileAnswering_data();
    void killedWhileAnswering();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
};

// Runs the writer to the end and returns what it wrote to stderr.
static QByteArray runWriter(const QString &dataDir, const QStringList &options)
{
    QProcess writer;
    writer.start(QStringLiteral(CRASHWRITER), QStringList {dataDir} + options);
    if (!writer.waitForFinished(60000))
        writer.kill();
    const QByteArray errors = writer.readAllStandardError();
    if (writer.exitStatus() != QProcess::NormalExit || writer.exitCode() != 0)
        qWarning() << "crashwriter failed:" << writer.exitCode() << errors;
    return errors;
}

// What the file holds after the writer stopped with `count` families saved.
static QString checkFamilies(const QByteArray &bytes, qsizetype *count)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!document.isArray())
        return QStringLiteral("not a JSON array: ") + error.errorString();
    const QJsonArray families = document.array();
    *count = families.size();
    QSet<QString> ids;
    static const QRegularExpression idPattern(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    for (qsizetype i = 0; i < families.size(); ++i) {
        const QJsonObject family = families.at(i).toObject();
        // Newest first: the last family added is at the front.
        const qsizetype k = families.size() - i;
        const QString id = family.value("_id").toString();
        if (family.value("name").toString() != QStringLiteral("family %1").arg(k) || family.value("score").toInt() != k
            || family.value("note").toString().size() != (k * 37) % 400 || !idPattern.match(id).hasMatch()
            || ids.contains(id))
            return QStringLiteral("record %1 of %2 is wrong: %3")
                    .arg(i)
                    .arg(families.size())
                    .arg(QString::fromUtf8(QJsonDocument(family).toJson(QJsonDocument::Compact).left(200)));
        ids.insert(id);
    }
    return {};
}

static int killCount()
{
    return qEnvironmentVariableIsSet("TRIVION_CRASH_KILLS") ? qEnvironmentVariableIntValue("TRIVION_CRASH_KILLS") : 100;
}

static quint32 killSeed()
{
    return qEnvironmentVariableIsSet("TRIVION_CRASH_SEED") ? quint32(qEnvironmentVariableIntValue("TRIVION_CRASH_SEED"))
                                                           : QRandomGenerator::system()->generate();
}

void tst_CrashSafety::killedWhileSaving_data()
{
    QTest::addColumn<bool>("background");
    QTest::newRow("saved on the GUI thread") << false;
    QTest::newRow("saved by the writer thread") << true;
}

void tst_CrashSafety::killedWhileSaving()
{
    QFETCH(bool, background);
    const int kills = killCount();
    const quint32 seed = killSeed();
    qInfo("%d kills, TRIVION_CRASH_SEED=%u", kills, seed);
    QRandomGenerator random(seed);

    DataDir data;
    // A save of QSaveFile that never got committed leaves "<name>.XXXXXX".
    static const QRegularExpression tempName(QStringLiteral("^families\\.json\\.[A-Za-z]{6}$"));
    qsizetype known = 0;
    int duringSaves = 0;
    int savedButUnreported = 0;
    int leftovers = 0;
    QSet<QString> seenLeftovers;
    bool fileWritten = false;
    QStringList options = {data.path(), QStringLiteral("--cap"), QString::number(cap)};
    if (background)
        options.append(QStringLiteral("--background"));

    for (int kill = 0; kill < kills; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(CRASHWRITER), options);
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));

        // Mostly after a few completed saves, so the kill lands in a save
        // (creating, writing, syncing or renaming); sometimes while starting.
        const int savesFirst = int(random.bounded(12));
        QElapsedTimer waited;
        waited.start();
        QByteArray output;
        while (output.count('\n') < savesFirst && waited.elapsed() < 20000) {
            writer.waitForReadyRead(100);
            output += writer.readAllStandardOutput();
        }
        QThread::usleep(random.bounded(6000));
        writer.kill();
        QVERIFY(writer.waitForFinished(20000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        output += writer.readAllStandardOutput();
        // Nothing to report but the files missing at the very first start.
        const QByteArray errors = writer.readAllStandardError();
        for (const QByteArray &line : errors.split('\n'))
            QVERIFY2(line.isEmpty() || line.startsWith("Couldn't open file for reading:"), line.constData());

        qsizetype reported = known;
        const QList<QByteArray> lines = output.split('\n');
        for (const QByteArray &line : lines) {
            if (!line.isEmpty())
                reported = line.toLongLong();
        }
        if (output.contains('\n'))
            ++duringSaves;

        qsizetype count = -1;
        QString problem;
        // Killed before its first save ever completed, the writer leaves no
        // file at all: the state of a game that has saved nothing yet.
        if (!fileWritten && !data.exists(familiesFile))
            count = 0;
        else
            problem = checkFamilies(data.read(familiesFile), &count);
        fileWritten = fileWritten || data.exists(familiesFile);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(kill).arg(problem)));
        // The save under way when the kill came either happened whole or not at all.
        const qsizetype next = reported >= cap ? 0 : reported + 1;
        QVERIFY2(count == reported || count == next,
                 qPrintable(QStringLiteral("after kill %1 the file holds %2 families, the writer reported %3")
                                    .arg(kill)
                                    .arg(count)
                                    .arg(reported)));
        if (count != reported)
            ++savedButUnreported;
        known = count;

        // Nothing but the data file and, at worst, QSaveFile's temporary files,
        // which the loader never opens: the next run starts over them and must
        // read the real file (checked above on the following kill).
        for (const QString &entry : data.entries()) {
            if (entry == familiesFile)
                continue;
            QVERIFY2(!entry.contains(".unreadable-"),
                     qPrintable("the writer found an unreadable file after kill " + QString::number(kill)));
            QVERIFY2(tempName.match(entry).hasMatch(), qPrintable("unexpected file " + entry));
            if (!seenLeftovers.contains(entry)) {
                seenLeftovers.insert(entry);
                ++leftovers;
            }
        }
    }

    // Most kills must have hit a running save loop, or this proved little.
    QVERIFY2(duringSaves * 2 > kills, qPrintable(QStringLiteral("only %1 kills came after a save").arg(duringSaves)));
    qInfo("%d kills: %d during the save loop, %d after a save had completed but before it was reported, "
          "%d temporary files left behind; the file always held one whole array",
          kills, duringSaves, savedButUnreported, leftovers);
}

void tst_CrashSafety::killedWhileAnswering_data()
{
    killedWhileSaving_data();
}

// Answering moves a question from the bank to the log, two files: whenever
// the game dies, every question is in one of them (in both at worst).
void tst_CrashSafety::killedWhileAnswering()
{
    QFETCH(bool, background);
    const int kills = killCount() / 2;
    const quint32 seed = killSeed();
    qInfo("%d kills, TRIVION_CRASH_SEED=%u", kills, seed);
    QRandomGenerator random(seed);

    constexpr int bankSize = 40;
    QJsonArray bank;
    QSet<QString> allIds;
    for (int i = 0; i < bankSize; ++i) {
        const QString id = QStringLiteral("q%1").arg(i);
        bank.append(QJsonObject {{"_id", id}, {"دسته بندی", "تاریخ"}, {"سوال", QString(50 + i * 13, QChar(0x0628))}});
        allIds.insert(id);
    }
    DataDir data;
    QStringList options = {data.path(), QStringLiteral("--questions")};
    if (background)
        options.append(QStringLiteral("--background"));
    int inBoth = 0;
    for (int kill = 0; kill < kills; ++kill) {
        if (!data.exists("questions.json") || data.array("questions.json").isEmpty()) {
            QFile::remove(data.filePath("answers.json"));
            data.write("questions.json", QJsonDocument(bank).toJson());
        }
        QProcess writer;
        writer.start(QStringLiteral(CRASHWRITER), options);
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        const int savesFirst = int(random.bounded(6));
        QElapsedTimer waited;
        waited.start();
        QByteArray output;
        while (output.count('\n') < savesFirst && waited.elapsed() < 20000 && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(100);
            output += writer.readAllStandardOutput();
        }
        QThread::usleep(random.bounded(4000));
        // With the bank empty the writer ends by itself.
        if (writer.state() != QProcess::NotRunning) {
            writer.kill();
            QVERIFY(writer.waitForFinished(20000));
        }

        QSet<QString> bankIds;
        for (const QJsonValue question : data.array("questions.json"))
            bankIds.insert(question.toObject().value("_id").toString());
        QSet<QString> logIds;
        if (data.exists("answers.json")) {
            const QJsonDocument log = QJsonDocument::fromJson(data.read("answers.json"));
            QVERIFY2(log.isArray(), qPrintable(QStringLiteral("answers.json broken after kill %1").arg(kill)));
            for (const QJsonValue answer : log.array())
                logIds.insert(answer.toObject().value("_id").toString());
        }
        QVERIFY2(data.exists("questions.json") && QJsonDocument::fromJson(data.read("questions.json")).isArray(),
                 qPrintable(QStringLiteral("questions.json broken after kill %1").arg(kill)));
        const QSet<QString> lost = allIds - bankIds - logIds;
        QVERIFY2(lost.isEmpty(),
                 qPrintable(
                         QStringLiteral("after kill %1 lost %2").arg(kill).arg(QStringList(lost.values()).join(", "))));
        inBoth += int((bankIds & logIds).size());
        for (const QString &entry : data.entries())
            QVERIFY2(!entry.contains(".unreadable-") && !entry.contains(".outside-edit-"), qPrintable(entry));
    }
    qInfo("%d kills: no question lost; a question was in both files %d times", kills, inBoth);
}

void tst_CrashSafety::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("unreadable");
    // A file size limit fails write() with EFBIG for everybody; a full tmpfs
    // fails it with ENOSPC, but mounting one needs root.
    QTest::newRow("file size limit, valid file") << false << false;
    QTest::newRow("file size limit, unreadable file") << false << true;
    QTest::newRow("full disk, valid file") << true << false;
    QTest::newRow("full disk, unreadable file") << true << true;
}

void tst_CrashSafety::failedWriteKeepsOldFile()
{
    QFETCH(bool, fullDisk);
    QFETCH(bool, unreadable);

    QTemporaryDir mountPoint;
    QString dataDir = mountPoint.path() + "/data/";
    auto unmount = qScopeGuard([&] {
        if (fullDisk)
            QProcess::execute(QStringLiteral("umount"), {mountPoint.path()});
    });
    if (fullDisk) {
        if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=256k", "tmpfs", mountPoint.path()})
            != 0) {
            fullDisk = false;
            QSKIP("cannot mount a tmpfs here (needs root)");
        }
    }
    QVERIFY(QDir().mkpath(dataDir));

    // The old file: three families written by the writer itself, or bytes that
    // are not JSON and must be kept aside before anything replaces them.
    if (unreadable) {
        QFile file(dataDir + familiesFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, '\x9c') + "not json");
    } else {
        runWriter(dataDir, {"--adds", "3"});
    }
    const QByteArray before = [&] {
        QFile file(dataDir + familiesFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!before.isEmpty());

    QStringList options = {"--adds", "1"};
    if (fullDisk) {
        // Fill what is left of the disk.
        QFile filler(mountPoint.path() + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) { }
    } else {
        // Too small for a copy of the old file, and for the new one.
        options << "--file-size-limit" << QString::number(before.size() - 1);
    }
    const QByteArray errors = runWriter(dataDir, options);

    QFile file(dataDir + familiesFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    if (unreadable)
        QVERIFY2(errors.contains("Couldn't keep a copy of the unreadable file"), errors.constData());
    else
        QVERIFY2(errors.contains("Failed to write JSON data:") || errors.contains("Couldn't open file for writing:"),
                 errors.constData());
    // No half-written file or copy is left over.
    QCOMPARE(QDir(dataDir).entryList(QDir::Files | QDir::Hidden), QStringList {familiesFile});

    // Once there is room again, the next save goes through and keeps the old bytes.
    if (fullDisk)
        QVERIFY(QFile::remove(mountPoint.path() + "/filler"));
    runWriter(dataDir, {"--adds", "1"});
    QStringList entries = QDir(dataDir).entryList(QDir::Files | QDir::Hidden);
    qsizetype count = -1;
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(checkFamilies(file.readAll(), &count), QString());
    QCOMPARE(count, unreadable ? 1 : 4);
    if (unreadable) {
        QCOMPARE(entries.size(), 2);
        entries.removeOne(familiesFile);
        QFile kept(dataDir + entries.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
    } else {
        QCOMPARE(entries, QStringList {familiesFile});
    }
}

QTEST_GUILESS_MAIN(tst_CrashSafety)
#include "tst_crashsafety.moc"
