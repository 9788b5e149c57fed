// The game starts, headless, whatever its data files hold: the start-up probe
// (the game's own start-up path) is copied into a folder of its own with a
// hostile data/ beside it, loads every page once over that data and quits. It
// must neither crash nor hang, must read what could be read, and must leave
// every file as it found it.
//
// TRIVION_HUGE_FILES=1 adds 100 MB files (slow, so not in CI).

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

class tst_HostileStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsAndShowsEveryPage_data();
    void startsAndShowsEveryPage();
    void specialFiles_data();
    void specialFiles();
    void anyInstallFolder_data();
    void anyInstallFolder();

private:
    QTemporaryDir m_appDir;
    QString m_probe;
};

static const QStringList dataFiles = {"families.json", "groups.json", "questions.json", "answers.json"};

void tst_HostileStart::initTestCase()
{
    // The probe reads data/ beside its own executable, so it needs a copy of
    // its own; the pictures and sounds are shared.
    m_probe = m_appDir.filePath("bench_startup");
    QVERIFY(QFile::copy(QStringLiteral(STARTUP_PROBE), m_probe));
    const QString resources = QFileInfo(QStringLiteral(STARTUP_PROBE)).dir().filePath("resources");
    if (QFileInfo::exists(resources))
        QFile::link(resources, m_appDir.filePath("resources"));
}

void tst_HostileStart::startsAndShowsEveryPage_data()
{
    QTest::addColumn<QByteArray>("contents");
    // Elements read from each file, or -1 when it must be refused.
    QTest::addColumn<int>("elements");
    // The one file that gets the contents; empty for all four.
    QTest::addColumn<QString>("only");

    QByteArray garbage(4096, Qt::Uninitialized);
    QRandomGenerator random(11);
    for (char &byte : garbage)
        byte = char(random.bounded(256));

    // Families, groups and questions alike: the same records in every file, so
    // that each screen meets every wrong type in what it reads.
    const QByteArray wrongTypes = R"([
        {"_id": 1, "name": 5, "score": "7", "group": null, "color": [1], "دسته بندی": 3, "سوال": {}, "A": []},
        {"_id": "w", "name": {"a": 1}, "score": [], "group": {"x": 2}, "color": null, "امتیاز": "ده"},
        {"_id": "g", "name": null, "score": 1e300, "group": "g", "color": "not a colour", "گزینه صحیح": 4},
        {"_id": "h", "name": "<b>bold</b> <img src='file:///nonexistent.png'>", "score": -2147483648, "group": "g"},
        {"_id": null}, null, 3, "x", [], true, {}])";
    const QByteArray duplicates = R"([{"_id": "g", "name": "one", "score": 1, "group": "g", "color": "#ff0000"},
        {"_id": "g", "name": "two", "score": 2, "group": "g", "color": "#00ff00"}])";
    const QByteArray incomplete = R"([{"_id": "g"}, {"group": "g"}, {"_id": "q", "دسته بندی": "تاریخ"}])";

    QTest::newRow("missing") << QByteArray() << -1 << QString();
    QTest::newRow("empty") << QByteArray("") << -1 << QString();
    QTest::newRow("white space") << QByteArray(" \r\n\t \n") << -1 << QString();
    QTest::newRow("garbage bytes") << garbage << -1 << QString();
    QTest::newRow("invalid UTF-8") << QByteArray("[{\"_id\": \"1\", \"name\": \"\xC3\x28\xFF\"}]") << -1 << QString();
    QTest::newRow("top-level object") << QByteArray(R"({"_id": "g", "name": "x"})") << -1 << QString();
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + duplicates << 2 << QString();
    QTest::newRow("windows line ends") << QByteArray(duplicates).replace("\n", "\r\n") << 2 << QString();
    QTest::newRow("nested 100000 deep") << QByteArray(100000, '[') + QByteArray(100000, ']') << -1 << QString();
    QTest::newRow("wrong types") << wrongTypes << 11 << QString();
    QTest::newRow("duplicate ids") << duplicates << 2 << QString();
    QTest::newRow("records missing keys") << incomplete << 3 << QString();
    QTest::newRow("number out of range") << QByteArray(R"([{"_id": "g", "name": "n", "score": 1e400, "group": "g",
        "امتیاز": -1e999, "دسته بندی": "تاریخ"}, {"_id": "h", "score": 2}])")
                                         << 2 << QString();
    QTest::newRow("no ids at all") << QByteArray(R"([{"name": "a", "group": "g"}, {"name": "b", "group": "g"}])") << 2
                                   << QString();
    // A name pasted by mistake: drawn cut, never laid out whole.
    QTest::newRow("2 MB texts") << QByteArray(R"([{"_id": "g", "group": "g", "name": ")" + QByteArray(2'000'000, 'n')
                                              + R"(", "سوال": ")" + QByteArray(2'000'000, 'q')
                                              + R"(", "دسته بندی": "تاریخ"}])")
                                << 1 << QString();
    if (qEnvironmentVariableIntValue("TRIVION_HUGE_FILES")) {
        QByteArray huge = "[";
        const QByteArray record =
                R"({"_id": "g%1", "name": "خانواده", "score": %1, "group": "g0", "color": "#123456", "دسته بندی": "تاریخ", "سوال": "%2", "A": "1", "B": "2", "C": "3", "D": "4", "گزینه صحیح": "A", "امتیاز": 10},)";
        const QByteArray text(300, 'x');
        int count = 0;
        for (; huge.size() < 100'000'000; ++count)
            huge += QByteArray(record).replace("%1", QByteArray::number(count)).replace("%2", text);
        huge.chop(1);
        huge += "]";
        // One file at a time: a screen that looks up every group's members
        // over 100 MB of families would take hours, and no party has that.
        for (const QString &name : dataFiles)
            QTest::addRow("100 MB %s", qPrintable(name)) << huge << count << name;
    }
}

void tst_HostileStart::startsAndShowsEveryPage()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, elements);
    QFETCH(QString, only);
    const QStringList hostile = only.isEmpty() ? dataFiles : QStringList {only};

    QDir data(m_appDir.filePath("data"));
    data.removeRecursively();
    if (!contents.isNull()) {
        QVERIFY(data.mkpath("."));
        for (const QString &name : hostile) {
            QFile file(data.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(contents), contents.size());
        }
    }

    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    probe.setProcessEnvironment(environment);
    probe.start(m_probe, {"game", "pages", "1"});
    // Generous: a 100 MB file takes a while to parse on a busy machine.
    const bool finished = probe.waitForFinished(240000);
    if (!finished)
        probe.kill();
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    const QString log = QString::fromUtf8(probe.readAllStandardError());
    QVERIFY2(finished, "the game hung");
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, qPrintable(log.right(3000)));
    QVERIFY2(output.contains("first-frame-ms"), qPrintable(output));
    // Every page was built over the data.
    QVERIFY2(output.contains("page builds over") && !output.contains("not-loaded"), qPrintable(output + log));

    for (const QString &name : hostile) {
        const QString read =
                QStringLiteral("Successfully read JSON array  \"%1\"  with %2 elements").arg(name).arg(elements);
        QVERIFY2(elements < 0 ? !log.contains(QStringLiteral("\"%1\"  with").arg(name)) : log.contains(read),
                 qPrintable(name + ": " + log.left(2000)));
    }
    // The screens complain about records they cannot use (that is fine), but
    // nothing may be fetched from a path found in the data.
    QVERIFY2(!log.contains("nonexistent.png"), qPrintable(log));
    const QStringList warnings =
            log.split('\n').filter(QRegularExpression("qrc:/qml/.*(Error|Unable|Cannot|undefined|null)"));
    if (!warnings.isEmpty())
        qInfo().noquote() << warnings.size() << "warnings from the documents, first:" << warnings.first();

    // Starting and looking at the pages writes nothing.
    for (const QString &name : hostile) {
        QFile file(data.filePath(name));
        if (contents.isNull()) {
            QVERIFY(!file.exists());
        } else {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll() == contents, qPrintable(name));
        }
    }
    if (!contents.isNull())
        QCOMPARE(data.entryList(QDir::Files).size(), hostile.size());
}

// Runs the probe in appDir over whatever data/ holds; returns its log.
static QString runProbe(const QString &probePath, bool *ok)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    probe.setProcessEnvironment(environment);
    probe.start(probePath, {"game", "pages", "1"});
    const bool finished = probe.waitForFinished(120000);
    if (!finished)
        probe.kill();
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    *ok = finished && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0
            && output.contains("page builds over") && !output.contains("not-loaded");
    return output + QString::fromUtf8(probe.readAllStandardError());
}

// Data "files" that are no files: start-up neither blocks on them nor reads
// without end, and nothing replaces them.
void tst_HostileStart::specialFiles_data()
{
    QTest::addColumn<QString>("kind");
#ifdef Q_OS_UNIX
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("link to /dev/urandom") << "urandom";
    QTest::newRow("folder") << "folder";
#endif
}

void tst_HostileStart::specialFiles()
{
    QFETCH(QString, kind);
    QDir data(m_appDir.filePath("data"));
    data.removeRecursively();
    QVERIFY(data.mkpath("."));
    for (const QString &name : dataFiles) {
        const QString path = data.filePath(name);
        if (kind == "pipe")
            QVERIFY(QProcess::execute("mkfifo", {path}) == 0);
        else if (kind == "folder")
            QVERIFY(data.mkpath(name));
        else
            QVERIFY(QFile::link("/dev/" + kind, path));
    }
    bool ok = false;
    const QString log = runProbe(m_probe, &ok);
    QVERIFY2(ok, qPrintable(log.right(3000)));
    for (const QString &name : dataFiles) {
        QVERIFY2(log.contains(QStringLiteral("Couldn't open file for reading: \"%1\"").arg(name)), qPrintable(log));
        const QFileInfo info(data.filePath(name));
        QVERIFY(!info.isFile());
        QCOMPARE(info.isSymLink(), kind == "zero" || kind == "urandom");
    }
}

// Pictures are found whatever the folder the game is installed in is called.
void tst_HostileStart::anyInstallFolder_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &name : {QStringLiteral("with space"), QStringLiteral("hash#sign"), QStringLiteral("100%"),
                                QStringLiteral("what?"), QStringLiteral("a;b&c=d"), QStringLiteral(u"بازی خانوادگی"),
                                QStringLiteral(u"تریویون #۲ (نسخه‌ی تازه)")})
        QTest::newRow(qPrintable(name)) << name;
}

void tst_HostileStart::anyInstallFolder()
{
    QFETCH(QString, folder);
    const QString resources = QFileInfo(QStringLiteral(STARTUP_PROBE)).dir().filePath("resources");
    if (!QFileInfo::exists(resources + "/images/Logo.png"))
        QSKIP("the pictures are not laid out beside the probe");
    QTemporaryDir root;
    const QString appDir = root.path() + "/" + folder;
    QVERIFY(QDir().mkpath(appDir + "/data"));
    QVERIFY(QFile::copy(QStringLiteral(STARTUP_PROBE), appDir + "/bench_startup"));
    QVERIFY(QFile::link(resources, appDir + "/resources"));
    bool ok = false;
    const QString log = runProbe(appDir + "/bench_startup", &ok);
    QVERIFY2(ok, qPrintable(log.right(3000)));
    // A URL joined from the path would lose the pictures at "#", "%" or "?".
    const QStringList missing = log.split('\n').filter("Cannot open");
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
}

QTEST_GUILESS_MAIN(tst_HostileStart)
#include "tst_hostilestart.moc"
