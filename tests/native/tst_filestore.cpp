#include "applicationbridge.h"
#include "jsonarraystore.h"
#include "keptcopies.h"
#include "outofrangenumbers.h"
#include "testsupport.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QtTest>

class tst_FileStore : public QObject
{
    Q_OBJECT

private slots:
    void startupReadsFilesInOrderAndLogsEach();
    void saveWritesIndentedUtf8();
    void saveLogsWhenFileCannotBeOpened();
    void saveReplacesTheFileWhole();
    void saveCreatesMissingDataDir();
    void unreadableFileIsKeptBeforeFirstSave_data();
    void unreadableFileIsKeptBeforeFirstSave();
    void emptyFileIsNotKept();
    void keptCopiesAreNeverOverwritten();
    void outOfRangeNumbersAreClampedInPlace_data();
    void outOfRangeNumbersAreClampedInPlace();
};

static QString openError(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    return file.errorString();
}

void tst_FileStore::startupReadsFilesInOrderAndLogsEach()
{
    DataDir data;
    data.write("families.json", R"([{"_id": "a"}, {"_id": "b"}])");
    data.write("groups.json", "[]");
    data.write("answers.json", R"({"_id": "a"})");

    LogCapture log;
    ApplicationBridge bridge(data.path());

    const QStringList expected = {
            R"(info: Successfully read JSON array  "families.json"  with 2 elements)",
            R"(info: Successfully read JSON array  "groups.json"  with 0 elements)",
            QString(R"(warning: Couldn't open file for reading: "questions.json" "%1")")
                    .arg(openError(data.filePath("questions.json"))),
            R"(warning: File does not contain a valid JSON array: "answers.json")",
    };
    QCOMPARE(log.lines(), expected);
    QCOMPARE(bridge.familyList().size(), 2);
    // Loading writes nothing, not even over the file it could not read.
    QCOMPARE(data.read("answers.json"), QByteArray(R"({"_id": "a"})"));
    QVERIFY(!data.exists("questions.json"));
}

void tst_FileStore::saveWritesIndentedUtf8()
{
    DataDir data;
    JsonArrayStore store(data.path());
    const QJsonArray array = jsonArray(R"([{"name": "خانواده رضایی", "_id": "x", "score": 5}])");

    LogCapture log;
    QVERIFY(store.save(array, "families.json"));

    // Indented, members sorted by key, Persian as raw UTF-8 rather than escapes.
    const QByteArray expected = "[\n"
                                "    {\n"
                                "        \"_id\": \"x\",\n"
                                "        \"name\": \"خانواده رضایی\",\n"
                                "        \"score\": 5\n"
                                "    }\n"
                                "]\n";
    QCOMPARE(data.read("families.json"), expected);
    QCOMPARE(log.lines(),
             QStringList(QString(R"(info: Successfully wrote %1 bytes to "families.json")").arg(expected.size())));
    QCOMPARE(store.load("families.json"), array);

    QVERIFY(store.save(QJsonArray(), "groups.json"));
    QCOMPARE(data.read("groups.json"), QByteArray("[\n]\n"));
}

void tst_FileStore::saveLogsWhenFileCannotBeOpened()
{
    DataDir data;
    QVERIFY(QDir(data.path()).mkdir("families.json"));
    QSaveFile probe(data.filePath("families.json"));
    QVERIFY(!probe.open(QIODevice::WriteOnly | QIODevice::Text));

    JsonArrayStore store(data.path());
    LogCapture log;
    QVERIFY(!store.save(jsonArray("[1]"), "families.json"));
    QCOMPARE(log.lines(),
             QStringList(QString(R"(warning: Couldn't open file for writing: "families.json" "%1")")
                                 .arg(probe.errorString())));
}

void tst_FileStore::saveReplacesTheFileWhole()
{
    DataDir data;
    data.write("families.json", "[\"old\"]");
    QFile oldFile(data.filePath("families.json"));
    QVERIFY(oldFile.open(QIODevice::ReadOnly));

    JsonArrayStore store(data.path());
    QVERIFY(store.save(jsonArray(R"(["new"])"), "families.json"));

    QCOMPARE(data.array("families.json"), jsonArray(R"(["new"])"));
    // No temporary file is left behind.
    QCOMPARE(data.entries(), QStringList("families.json"));
#ifdef Q_OS_UNIX
    // The new contents arrived by renaming a complete file over the old one:
    // the old file was never truncated, so a failed write cannot empty it.
    QCOMPARE(oldFile.readAll(), QByteArray("[\"old\"]"));
#endif
}

void tst_FileStore::saveCreatesMissingDataDir()
{
    DataDir data;
    ApplicationBridge bridge(data.path() + "data/");
    bridge.addNewGroup(jsonObject(R"({"name": "A"})"));
    QCOMPARE(data.array("data/groups.json"), bridge.groups());
}

void tst_FileStore::unreadableFileIsKeptBeforeFirstSave_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("malformed") << QByteArray(R"([{"_id": "a", "name": )");
    QTest::newRow("object") << QByteArray(R"({"_id": "a"})");
    QTest::newRow("number") << QByteArray("42");
    QTest::newRow("not utf-8") << QByteArray("[\"\xff\xfe\"]");
    QTest::newRow("byte order mark only") << QByteArray("\xEF\xBB\xBF");
}

void tst_FileStore::unreadableFileIsKeptBeforeFirstSave()
{
    QFETCH(QByteArray, contents);
    DataDir data;
    data.write("families.json", contents);
    ApplicationBridge bridge(data.path());
    QCOMPARE(bridge.familyList(), QJsonArray());

    LogCapture log;
    bridge.addNewFamily(jsonObject(R"({"name": "A"})"));

    const QStringList kept = QDir(data.path()).entryList({"families.json.unreadable-*"});
    QCOMPARE(kept.size(), 1);
    QCOMPARE(data.read(kept.first()), contents);
    QCOMPARE(log.lines().first(),
             QString(R"(warning: Kept the unreadable contents of "families.json" as "%1")").arg(kept.first()));
    QCOMPARE(data.array("families.json"), bridge.familyList());

    // Only the bytes nobody could read are kept, and only once.
    bridge.addNewFamily(jsonObject(R"({"name": "B"})"));
    QCOMPARE(QDir(data.path()).entryList({"families.json.unreadable-*"}), kept);
}

void tst_FileStore::emptyFileIsNotKept()
{
    DataDir data;
    data.write("groups.json", "");
    ApplicationBridge bridge(data.path());
    bridge.addNewGroup(jsonObject(R"({"name": "A"})"));
    QCOMPARE(data.entries(), QStringList("groups.json"));
}

void tst_FileStore::keptCopiesAreNeverOverwritten()
{
    DataDir data;
    const QString path = data.filePath("answers.json");
    const QDateTime time(QDate(2024, 3, 1), QTime(9, 5, 7, 42));
    QCOMPARE(KeptCopies::unusedPath(path, time), path + ".unreadable-20240301-090507-042");
    data.write("answers.json.unreadable-20240301-090507-042", "x");
    QCOMPARE(KeptCopies::unusedPath(path, time), path + ".unreadable-20240301-090507-042-2");
    data.write("answers.json.unreadable-20240301-090507-042-2", "x");
    QCOMPARE(KeptCopies::unusedPath(path, time), path + ".unreadable-20240301-090507-042-3");

    // Two runs over the same broken file keep two copies, however close in time.
    DataDir runs;
    for (const QByteArray &contents : {QByteArray("[1,"), QByteArray("[2,")}) {
        runs.write("answers.json", contents);
        ApplicationBridge bridge(runs.path());
        bridge.setAnswersList(jsonArray("[3]"));
    }
    const QStringList kept = QDir(runs.path()).entryList({"answers.json.unreadable-*"}, QDir::Files, QDir::Time);
    QCOMPARE(kept.size(), 2);
    QCOMPARE(QSet<QByteArray>({runs.read(kept.at(0)), runs.read(kept.at(1))}), QSet<QByteArray>({"[1,", "[2,"}));
}

// The text around a clamped number stays byte for byte: strings (with their
// escapes), keys, layout and numbers that fit.
void tst_FileStore::outOfRangeNumbersAreClampedInPlace_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("clamped");

    QTest::newRow("numbers that fit") << QByteArray("[1, -2.5, 3e10, 4E-300, 0.000001, -0]")
                                      << QByteArray("[1, -2.5, 3e10, 4E-300, 0.000001, -0]");
    QTest::newRow("layout around it") << QByteArray("{\n    \"a\":\t1e400 ,\n}")
                                      << QByteArray("{\n    \"a\":\t1.7976931348623157e308 ,\n}");
    QTest::newRow("no space after a key")
            << QByteArray(R"({"a":-1E+999,"b":1e-999})") << QByteArray(R"({"a":-1.7976931348623157e308,"b":0})");
    QTest::newRow("escaped backslash ends the string")
            << QByteArray(R"(["\\", 1e400])") << QByteArray(R"(["\\", 1.7976931348623157e308])");
    QTest::newRow("escaped quote does not") << QByteArray(R"(["a\" 1e400", 2])") << QByteArray(R"(["a\" 1e400", 2])");
    QTest::newRow("number as a key") << QByteArray(R"({"1e400": 1e400})")
                                     << QByteArray(R"({"1e400": 1.7976931348623157e308})");
    QTest::newRow("Persian text") << QByteArray(R"(["خانوادهٔ ۱e400", -1e-400])")
                                  << QByteArray(R"(["خانوادهٔ ۱e400", 0])");
    QTest::newRow("cut off inside a string")
            << QByteArray(R"([1e400, "abc\)") << QByteArray(R"([1.7976931348623157e308, "abc\)");
    QTest::newRow("cut off inside a number") << QByteArray("[2, 1e40") << QByteArray("[2, 1e40");
}

void tst_FileStore::outOfRangeNumbersAreClampedInPlace()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, clamped);
    QCOMPARE(OutOfRangeNumbers::clamp(json), clamped);
}

QTEST_GUILESS_MAIN(tst_FileStore)
#include "tst_filestore.moc"
