// One game per data folder, between real processes: a second start on the same
// folder is refused and asks the first to come to the front; a game that was
// killed leaves no lock behind that keeps the next one out.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondStart_data();
    void secondStart();
    void killedGameLeavesNoLock_data();
    void killedGameLeavesNoLock();
    void gameRefusesSecondStart();
};

// Starts a probe and waits for its verdict.
static QByteArray startProbe(QProcess &probe, const QString &dataDir)
{
    probe.start(QStringLiteral(INSTANCEPROBE), {dataDir});
    if (!probe.waitForStarted(10000))
        return "not started";
    QByteArray output;
    QElapsedTimer waited;
    waited.start();
    while (!output.contains('\n') && waited.elapsed() < 10000) {
        probe.waitForReadyRead(100);
        output += probe.readAllStandardOutput();
    }
    return output.trimmed();
}

static void stop(QProcess &probe)
{
    probe.closeWriteChannel();
    if (!probe.waitForFinished(5000))
        probe.kill();
    probe.waitForFinished(5000);
}

void tst_SingleInstance::secondStart_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("refused");
    QTest::newRow("same folder") << "data"
                                 << "data" << true;
    QTest::newRow("trailing slash") << "data"
                                    << "data/" << true;
    QTest::newRow("dot dot") << "data"
                             << "other/../data" << true;
    QTest::newRow("through a link") << "data"
                                    << "link" << true;
    QTest::newRow("Persian name with spaces")
            << u"داده‌ها ی من"_qs << u"داده‌ها ی من/"_qs << true;
    QTest::newRow("folder not made yet") << "missing"
                                         << "missing" << true;
    QTest::newRow("other folder") << "data"
                                  << "other" << false;
    QTest::newRow("folder inside") << "data"
                                   << "data/inner" << false;
}

void tst_SingleInstance::secondStart()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, refused);
    QTemporaryDir root;
    for (const char *folder : {"data/inner", "other"})
        QVERIFY(QDir(root.path()).mkpath(folder));
    QVERIFY(QDir(root.path()).mkpath(first) || first == "missing");
    QFile::link(root.path() + "/data", root.path() + "/link");

    QProcess running;
    QCOMPARE(startProbe(running, root.path() + "/" + first), QByteArray("claimed"));
    QProcess later;
    QCOMPARE(startProbe(later, root.path() + "/" + second), refused ? QByteArray("refused") : QByteArray("claimed"));
    if (refused) {
        QVERIFY(later.waitForFinished(5000));
        QCOMPARE(later.exitCode(), 1);
        // The running one heard of it, to come to the front.
        QByteArray heard;
        QTRY_VERIFY((heard += running.readAllStandardOutput()).contains("asked to front"));
    }
    stop(later);
    stop(running);

    // Once the first has ended, the folder is free again.
    QProcess next;
    QCOMPARE(startProbe(next, root.path() + "/" + second), QByteArray("claimed"));
    stop(next);
}

void tst_SingleInstance::killedGameLeavesNoLock_data()
{
    QTest::addColumn<int>("kills");
    QTest::newRow("one kill") << 1;
    QTest::newRow("five kills in a row") << 5;
}

void tst_SingleInstance::killedGameLeavesNoLock()
{
    QFETCH(int, kills);
    QTemporaryDir root;
    for (int i = 0; i < kills; ++i) {
        QProcess game;
        QCOMPARE(startProbe(game, root.path()), QByteArray("claimed"));
        game.kill();
        QVERIFY(game.waitForFinished(5000));
    }
    QProcess next;
    QCOMPARE(startProbe(next, root.path()), QByteArray("claimed"));
    QProcess refused;
    QCOMPARE(startProbe(refused, root.path()), QByteArray("refused"));
    stop(refused);
    stop(next);
}

// The game itself: a copy of it started twice shows the message in the
// second process and keeps the first running.
void tst_SingleInstance::gameRefusesSecondStart()
{
    QTemporaryDir root;
    const QString game = root.path() + "/TrivionTVQt";
    QVERIFY(QFile::copy(QStringLiteral(GAME), game));
    QVERIFY(QDir(root.path()).mkpath("data"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(game, {});
    QVERIFY(first.waitForStarted());
    // The data files are read once the folder is claimed.
    QByteArray firstLog;
    QTRY_VERIFY2_WITH_TIMEOUT((firstLog += first.readAllStandardError()).contains("questions.json"),
                              firstLog.constData(), 20000);

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(game, {});
    QVERIFY(second.waitForStarted());
    QByteArray secondLog;
    QTRY_VERIFY2_WITH_TIMEOUT(
            (secondLog += second.readAllStandardError()).contains("Another game is running on this data folder"),
            secondLog.constData(), 20000);
    QVERIFY2(!secondLog.contains("questions.json"), "the second start read the data files");
    second.kill();
    second.waitForFinished();
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
