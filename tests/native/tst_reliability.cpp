// Nothing lost, nothing silent: failed saves are reported and retried, files
// changed by hand are taken in or kept aside, ids are repaired, numbers are
// checked, only regular files are data, and file URLs survive any folder name.

#include "applicationbridge.h"
#include "jsonarraystore.h"
#include "score.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

class tst_Reliability : public QObject
{
    Q_OBJECT

private slots:
    void failedSaveIsReportedAndRetried_data();
    void failedSaveIsReportedAndRetried();
    void bankWaitsForTheLog();
    void startupProblemsAreAnnounced_data();
    void startupProblemsAreAnnounced();
    void idsAreRepairedAtLoad_data();
    void idsAreRepairedAtLoad();
    void repairedIdsAreUsable();
    void scoreText_data();
    void scoreText();
    void outOfRangeNumbers_data();
    void outOfRangeNumbers();
    void onlyRegularFilesAreData_data();
    void onlyRegularFilesAreData();
    void savingKeepsALink();
    void fileUrls_data();
    void fileUrls();
    void outsideEditsAreTakenIn_data();
    void outsideEditsAreTakenIn();
    void outsideEditsWaitForTheQuestion();
    void unseenBytesAreKeptAside_data();
    void unseenBytesAreKeptAside();
    void backgroundWritesKeepOrder();
    void backgroundFailureIsReported();
};

static const QStringList dataFiles = {"families.json", "groups.json", "questions.json", "answers.json"};
static const QString category = QStringLiteral(u"تاریخ");
static const QRegularExpression uuid("^[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");

static QStringList idsOf(const QJsonArray &records)
{
    QStringList ids;
    for (const QJsonValue record : records)
        ids.append(record.toObject().value("_id").toString());
    return ids;
}

#ifdef Q_OS_UNIX
// Writes beyond `bytes` fail with EFBIG while it exists, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_old {};
    void (*m_handler)(int) = nullptr;
};
#endif

// How a save is made to fail, and how the cause is taken away again.
enum class Failure { FolderIsAFile, FileIsAFolder, FileIsAPipe, DiskFull };
Q_DECLARE_METATYPE(Failure)

void tst_Reliability::failedSaveIsReportedAndRetried_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::newRow("data folder is a file") << Failure::FolderIsAFile;
    QTest::newRow("data file is a folder") << Failure::FileIsAFolder;
#ifdef Q_OS_UNIX
    QTest::newRow("data file is a named pipe") << Failure::FileIsAPipe;
    QTest::newRow("disk full") << Failure::DiskFull;
#endif
}

void tst_Reliability::failedSaveIsReportedAndRetried()
{
    QFETCH(Failure, failure);
    QTemporaryDir root;
    const QString dataDir = root.path() + "/data/";
    QVERIFY(QDir().mkpath(dataDir));
    {
        QFile groups(dataDir + "groups.json");
        QVERIFY(groups.open(QIODevice::WriteOnly));
        groups.write(R"([{"_id": "g", "name": "G"}])");
    }

    ApplicationBridge bridge(dataDir);
    QSignalSpy failed(bridge.storage(), &SaveQueue::saveFailed);
    switch (failure) {
    case Failure::FolderIsAFile:
        QVERIFY(QDir(dataDir).removeRecursively());
        QFile(root.path() + "/data").open(QIODevice::WriteOnly);
        break;
    case Failure::FileIsAFolder:
        QVERIFY(QDir().mkpath(dataDir + "families.json"));
        break;
    case Failure::FileIsAPipe:
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(dataDir + "families.json").constData(), 0600), 0);
#endif
        break;
    case Failure::DiskFull:
        break;
    }
    {
#ifdef Q_OS_UNIX
        std::unique_ptr<FileSizeLimit> limit;
        if (failure == Failure::DiskFull)
            limit = std::make_unique<FileSizeLimit>(10);
#endif
        bridge.addNewFamily(jsonObject(R"({"name": "الف", "color": "#123456", "score": "5"})"));
    }
    // The change is kept in memory and the host is told, naming what was not saved.
    QCOMPARE(bridge.familyList().size(), 1);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toString(), QString("families.json"));
    QVERIFY(failed.first().at(1).toString().contains(QStringLiteral(u"«خانواده‌ها»")));
    QVERIFY(bridge.storage()->hasUnsavedChanges("families.json"));

    // Once the cause is gone, the next save of any file brings it to disk.
    if (failure == Failure::FolderIsAFile) {
        QVERIFY(QFile::remove(root.path() + "/data"));
    } else if (failure != Failure::DiskFull) {
        if (QFileInfo(dataDir + "families.json").isDir())
            QVERIFY(QDir(dataDir + "families.json").removeRecursively());
        else
            QVERIFY(QFile::remove(dataDir + "families.json"));
    }
    bridge.addNewGroup(jsonObject(R"({"name": "H"})"));
    QCOMPARE(failed.size(), 1);
    QVERIFY(!bridge.storage()->hasUnsavedChanges("families.json"));
    QFile families(dataDir + "families.json");
    QVERIFY(families.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(families.readAll()).array(), bridge.familyList());
}

// With the log failing, the bank is not written: the answered question must
// stay in one of the two files.
void tst_Reliability::bankWaitsForTheLog()
{
    DataDir data;
    data.write("questions.json", R"([{"_id": "q1", "دسته بندی": "تاریخ"}, {"_id": "q2", "دسته بندی": "تاریخ"}])");
    ApplicationBridge bridge(data.path());
    QSignalSpy failed(bridge.storage(), &SaveQueue::saveFailed);
    QVERIFY(QDir().mkpath(data.filePath("answers.json")));

    bridge.markQuestionAsAnswered("q1", true, "A");
    QCOMPARE(idsOf(bridge.questionList()), QStringList {"q2"});
    QCOMPARE(idsOf(data.array("questions.json")), QStringList({"q1", "q2"}));
    QCOMPARE(failed.size(), 2);
    QCOMPARE(failed.at(0).at(0).toString(), QString("answers.json"));
    QCOMPARE(failed.at(1).at(0).toString(), QString("questions.json"));

    // A later save writes the log first, then the bank.
    QVERIFY(QDir(data.filePath("answers.json")).removeRecursively());
    LogCapture log;
    bridge.addNewGroup(jsonObject(R"({"name": "G"})"));
    QCOMPARE(log.lines().size(), 3);
    QVERIFY(log.lines().at(0).endsWith("\"answers.json\""));
    QVERIFY(log.lines().at(1).endsWith("\"questions.json\""));
    QCOMPARE(idsOf(data.array("answers.json")), QStringList {"q1"});
    QCOMPARE(idsOf(data.array("questions.json")), QStringList {"q2"});
}

void tst_Reliability::startupProblemsAreAnnounced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("problems");
    QTest::newRow("missing") << "missing" << 0;
    QTest::newRow("empty") << "empty" << 0;
    QTest::newRow("valid") << "valid" << 0;
    QTest::newRow("not JSON") << "garbage" << 1;
    QTest::newRow("object") << "object" << 1;
    QTest::newRow("folder") << "folder" << 1;
    QTest::newRow("number out of range") << "range" << 1;
#ifdef Q_OS_UNIX
    QTest::newRow("named pipe") << "pipe" << 1;
    QTest::newRow("link to a device") << "device" << 1;
    QTest::newRow("unreadable permissions") << "permissions" << (getuid() == 0 ? 0 : 1);
#endif
}

static void putFile(const DataDir &data, const QString &fileName, const QString &kind)
{
    if (kind == "empty")
        data.write(fileName, "");
    else if (kind == "valid")
        data.write(fileName, "[]");
    else if (kind == "garbage")
        data.write(fileName, "{[\x9c");
    else if (kind == "object")
        data.write(fileName, "{}");
    else if (kind == "folder")
        QDir().mkpath(data.filePath(fileName));
    else if (kind == "range")
        data.write(fileName, R"([{"_id": "a", "score": 1e400}])");
#ifdef Q_OS_UNIX
    else if (kind == "pipe")
        ::mkfifo(QFile::encodeName(data.filePath(fileName)).constData(), 0600);
    else if (kind == "device")
        QFile::link("/dev/zero", data.filePath(fileName));
    else if (kind == "permissions") {
        data.write(fileName, "[]");
        QFile::setPermissions(data.filePath(fileName), QFileDevice::Permissions());
    }
#endif
}

void tst_Reliability::startupProblemsAreAnnounced()
{
    QFETCH(QString, kind);
    QFETCH(int, problems);
    for (const QString &fileName : dataFiles) {
        DataDir data;
        putFile(data, fileName, kind);
        ApplicationBridge bridge(data.path());
        const QStringList announced = bridge.storage()->startupProblems();
        QCOMPARE(announced.size(), problems);
        if (problems)
            QVERIFY2(announced.first().contains(fileName), qPrintable(announced.first()));
    }
}

void tst_Reliability::idsAreRepairedAtLoad_data()
{
    QTest::addColumn<QByteArray>("families");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<int>("fresh");
    QTest::newRow("all fine") << QByteArray(R"([{"_id": "a"}, {"_id": "b"}])") << QStringList({"a", "b"}) << 0;
    QTest::newRow("duplicate") << QByteArray(R"([{"_id": "a", "name": "1"}, {"_id": "a", "name": "2"}])")
                               << QStringList({"a", ""}) << 1;
    QTest::newRow("three copies") << QByteArray(R"([{"_id": "a"}, {"_id": "b"}, {"_id": "a"}, {"_id": "a"}])")
                                  << QStringList({"a", "b", "", ""}) << 2;
    QTest::newRow("missing") << QByteArray(R"([{"name": "x"}, {"_id": "b"}])") << QStringList({"", "b"}) << 1;
    QTest::newRow("empty") << QByteArray(R"([{"_id": ""}])") << QStringList({""}) << 1;
    QTest::newRow("number") << QByteArray(R"([{"_id": 7}, {"_id": "7"}])") << QStringList({"", "7"}) << 1;
    QTest::newRow("null and object") << QByteArray(R"([{"_id": null}, {"_id": {"a": 1}}])") << QStringList({"", ""})
                                     << 2;
    QTest::newRow("not records") << QByteArray(R"([1, "a", null, [], {"_id": "a"}])")
                                 << QStringList({"", "", "", "", "a"}) << 0;
}

void tst_Reliability::idsAreRepairedAtLoad()
{
    QFETCH(QByteArray, families);
    QFETCH(QStringList, kept);
    QFETCH(int, fresh);
    DataDir data;
    data.write("families.json", families);
    ApplicationBridge bridge(data.path());

    const QStringList ids = idsOf(bridge.familyList());
    QCOMPARE(ids.size(), kept.size());
    int made = 0;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (!kept.at(i).isEmpty() || !bridge.familyList().at(i).isObject()) {
            QCOMPARE(ids.at(i), kept.at(i));
        } else {
            QVERIFY2(uuid.match(ids.at(i)).hasMatch(), qPrintable(ids.at(i)));
            ++made;
        }
    }
    QCOMPARE(made, fresh);
    // Nothing is written at start; the repair goes with the next save of any file.
    QCOMPARE(data.read("families.json"), families);
    bridge.addNewGroup(jsonObject(R"({"name": "G"})"));
    QCOMPARE(data.array("families.json"), bridge.familyList());
}

// The wrong family lost points, the wrong group was deleted and the wrong
// question left the bank while records shared ids.
void tst_Reliability::repairedIdsAreUsable()
{
    DataDir data;
    data.write("families.json", R"([{"_id": "f", "name": "one", "score": 100, "group": "g"},
                                    {"_id": "f", "name": "two", "score": 100, "group": "g"}])");
    data.write("groups.json", R"([{"_id": "g", "name": "G"}, {"_id": "g", "name": "H"}])");
    data.write("questions.json", R"([{"_id": "q", "دسته بندی": "تاریخ", "سوال": "1"},
                                     {"_id": "q", "دسته بندی": "تاریخ", "سوال": "2"}])");
    ApplicationBridge bridge(data.path());

    const QString second = bridge.familyList().at(1)["_id"].toString();
    QVERIFY(second != "f");
    bridge.addScoreToFamily(second, -100);
    QCOMPARE(bridge.getFamilyScore("f"), 100);
    QCOMPARE(bridge.getFamilyScore(second), 0);
    // Both families still point at the first group, the one that kept the id.
    QCOMPARE(bridge.getGroupMember("g").size(), 2);

    const QString secondGroup = bridge.groups().at(1)["_id"].toString();
    bridge.removeGroup(secondGroup);
    QCOMPARE(idsOf(bridge.groups()), QStringList {"g"});

    const QString secondQuestion = bridge.questionList().at(1)["_id"].toString();
    bridge.markQuestionAsAnswered(secondQuestion, true, "A");
    QCOMPARE(bridge.questionList().size(), 1);
    QCOMPARE(bridge.questionList().first()["سوال"].toString(), QString("1"));
    QCOMPARE(bridge.answersList().first()["سوال"].toString(), QString("2"));
    QCOMPARE(data.array("questions.json"), bridge.questionList());
    QCOMPARE(data.array("families.json"), bridge.familyList());
}

void tst_Reliability::scoreText_data()
{
    QTest::addColumn<QJsonValue>("score");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("converted");
    QTest::newRow("ascii") << QJsonValue("12") << true << 12;
    QTest::newRow("persian digits, spaces") << QJsonValue(u" ۱۲ "_qs) << true << 12;
    QTest::newRow("arabic-indic digits") << QJsonValue(u"١٢"_qs) << true << 12;
    QTest::newRow("signs") << QJsonValue("-5") << true << -5;
    QTest::newRow("plus") << QJsonValue("+7") << true << 7;
    QTest::newRow("minus sign") << QJsonValue(u"\u22123"_qs) << true << -3;
    QTest::newRow("lowest") << QJsonValue("-2147483648") << true << INT_MIN;
    QTest::newRow("highest") << QJsonValue("2147483647") << true << INT_MAX;
    QTest::newRow("number") << QJsonValue(40) << true << 40;
    QTest::newRow("empty") << QJsonValue("") << false << 0;
    QTest::newRow("sign only") << QJsonValue("-") << false << 0;
    QTest::newRow("letters mixed in") << QJsonValue("12a") << false << 0;
    QTest::newRow("letter o for zero") << QJsonValue("1O0") << false << 0;
    QTest::newRow("thousands comma") << QJsonValue("1,000") << false << 0;
    QTest::newRow("persian thousands separator") << QJsonValue(u"۱٬۰۰۰"_qs) << false << 0;
    QTest::newRow("space inside") << QJsonValue("1 000") << false << 0;
    QTest::newRow("decimal") << QJsonValue("1.5") << false << 0;
    QTest::newRow("exponent") << QJsonValue("1e3") << false << 0;
    QTest::newRow("one past highest") << QJsonValue("2147483648") << false << 0;
    QTest::newRow("too many digits") << QJsonValue("99999999999999999999") << false << 0;
    QTest::newRow("fraction number") << QJsonValue(1.5) << false << 0;
    QTest::newRow("number out of range") << QJsonValue(1e10) << false << 0;
    QTest::newRow("null") << QJsonValue() << false << 0;
}

void tst_Reliability::scoreText()
{
    QFETCH(QJsonValue, score);
    QFETCH(bool, valid);
    QFETCH(int, converted);
    DataDir data;
    ApplicationBridge bridge(data.path());
    QCOMPARE(bridge.isValidScore(score), valid);
    QCOMPARE(convertScore(score), converted);
}

void tst_Reliability::outOfRangeNumbers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QJsonArray>("loaded");
    QTest::newRow("huge") << QByteArray(R"([{"_id": "a", "score": 1e400}, {"_id": "b", "score": 3}])")
                          << QJsonArray {QJsonObject {{"_id", "a"}, {"score", 1.7976931348623157e308}},
                                         QJsonObject {{"_id", "b"}, {"score", 3}}};
    QTest::newRow("huge negative") << QByteArray(R"([-1E+999, 2])") << QJsonArray {-1.7976931348623157e308, 2};
    QTest::newRow("tiny") << QByteArray(R"([1e-400, -2.5e-999])") << QJsonArray {0, 0};
    QTest::newRow("just past the largest")
            << QByteArray(R"([1.7976931348623159e308])") << QJsonArray {1.7976931348623157e308};
    QTest::newRow("inside a string is text")
            << QByteArray(R"(["1e400", "\"1e400", 1e400])") << QJsonArray {"1e400", "\"1e400", 1.7976931348623157e308};
    QTest::newRow("beside broken syntax") << QByteArray(R"([1e400, }])") << QJsonArray();
}

void tst_Reliability::outOfRangeNumbers()
{
    QFETCH(QByteArray, json);
    QFETCH(QJsonArray, loaded);
    DataDir data;
    data.write("answers.json", json);
    ApplicationBridge bridge(data.path());
    QCOMPARE(bridge.answersList(), loaded);
    // The original is kept aside before the first save replaces it.
    bridge.setAnswersList(QJsonArray {1});
    const QStringList kept = data.entries().filter("answers.json.unreadable-");
    QCOMPARE(kept.size(), 1);
    QCOMPARE(data.read(kept.first()), json);
}

void tst_Reliability::onlyRegularFilesAreData_data()
{
    QTest::addColumn<QString>("kind");
#ifdef Q_OS_UNIX
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("link to a named pipe") << "pipe link";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("link to /dev/null") << "null";
    QTest::newRow("link to /dev/urandom") << "urandom";
    QTest::newRow("link to a folder") << "folder link";
#endif
    QTest::newRow("file over the size limit") << "huge";
}

void tst_Reliability::onlyRegularFilesAreData()
{
    QFETCH(QString, kind);
    DataDir data;
    const QString path = data.filePath("families.json");
#ifdef Q_OS_UNIX
    if (kind == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "pipe link") {
        QCOMPARE(::mkfifo(QFile::encodeName(data.filePath("pipe")).constData(), 0600), 0);
        QVERIFY(QFile::link(data.filePath("pipe"), path));
    } else if (kind == "folder link") {
        QVERIFY(QDir().mkpath(data.filePath("folder")));
        QVERIFY(QFile::link(data.filePath("folder"), path));
    } else if (kind != "huge") {
        QVERIFY(QFile::link("/dev/" + kind.split(' ').first(), path));
    }
#endif
    if (kind == "huge") {
        // Sparse: no disk space is used, and none of it may be read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(JsonArrayStore::maxFileSize + 1));
    }
    const QFileInfo before(path);
    QElapsedTimer timer;
    timer.start();
    ApplicationBridge bridge(data.path());
    QVERIFY2(timer.elapsed() < 5000, "start-up waited on the file");
    QCOMPARE(bridge.familyList(), QJsonArray());
    QCOMPARE(bridge.storage()->startupProblems().size(), 1);
    if (kind == "huge")
        return;

    // A save never replaces it: the device or pipe stays what it was.
    QSignalSpy failed(bridge.storage(), &SaveQueue::saveFailed);
    bridge.addNewFamily(jsonObject(R"({"name": "a", "score": 1})"));
    QCOMPARE(failed.size(), 1);
    const QFileInfo after(path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isFile(), false);
}

// A data file that is a link to a file elsewhere stays a link: the save goes
// to the file it points at.
void tst_Reliability::savingKeepsALink()
{
    DataDir data;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.path() + "/families.json";
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"([{"_id": "a", "name": "A", "score": 1}])");
    file.close();
    QVERIFY(QFile::link(target, data.filePath("families.json")));

    ApplicationBridge bridge(data.path());
    QCOMPARE(bridge.familyList().size(), 1);
    bridge.addScoreToFamily("a", 4);
    QVERIFY(QFileInfo(data.filePath("families.json")).isSymLink());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).array(), bridge.familyList());
    QCOMPARE(data.entries(), QStringList {"families.json"});
}

void tst_Reliability::fileUrls_data()
{
    QTest::addColumn<QString>("folder");
    const QStringList names = {"plain",
                               "with space",
                               "hash#sign",
                               "percent%20sign",
                               "per%cent",
                               "question?mark",
                               "semi;colon",
                               "amp&ersand",
                               "brackets[1]",
                               "braces{x}",
                               "plus+sign",
                               "quote'mark",
                               "comma,sign",
                               "at@sign",
                               "equals=sign",
                               u"بازی خانوادگی"_qs,
                               u"بازی‌ها #۲"_qs,
                               "..dots..",
                               "trailing dot."};
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_Reliability::fileUrls()
{
    QFETCH(QString, folder);
    QTemporaryDir root;
    const QString appDir = root.path() + "/" + folder;
    QVERIFY(QDir().mkpath(appDir + "/resources/images"));
    QFile picture(appDir + "/resources/images/Logo.png");
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.close();

    DataDir data;
    ApplicationBridge bridge(data.path());
    // The screens append asset paths to the folder's URL.
    const QUrl url(bridge.fileUrl(appDir) + "/resources/images/Logo.png");
    QVERIFY(url.isValid());
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), appDir + "/resources/images/Logo.png");
    QVERIFY(QFile::exists(url.toLocalFile()));
}

void tst_Reliability::outsideEditsAreTakenIn_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("edited");
    QTest::newRow("name corrected") << "families.json"
                                    << QByteArray(R"([{"_id": "f", "name": "نام درست", "score": 3, "group": ""}])");
    QTest::newRow("family added") << "families.json"
                                  << QByteArray(R"([{"_id": "f", "name": "A", "score": 3, "group": ""},
                                                   {"_id": "n", "name": "B", "score": 0, "group": ""}])");
    QTest::newRow("question added") << "questions.json" << QByteArray(R"([{"_id": "q1", "دسته بندی": "تاریخ"},
                                                     {"_id": "q2", "دسته بندی": "تاریخ"},
                                                     {"_id": "new", "دسته بندی": "تاریخ", "سوال": "تازه"}])");
    QTest::newRow("group renamed") << "groups.json" << QByteArray(R"([{"_id": "g", "name": "گروه تازه"}])");
    QTest::newRow("edited with duplicate id")
            << "families.json" << QByteArray(R"([{"_id": "f", "name": "A", "score": 3, "group": ""},
                                                               {"_id": "f", "name": "copy", "score": 3, "group": ""}])");
}

static void writeStartingFiles(const DataDir &data)
{
    data.write("families.json", R"([{"_id": "f", "name": "A", "score": 3, "group": ""}])");
    data.write("groups.json", R"([{"_id": "g", "name": "G"}])");
    data.write("questions.json", R"([{"_id": "q1", "دسته بندی": "تاریخ"}, {"_id": "q2", "دسته بندی": "تاریخ"}])");
}

// Taken in by the next change the game makes, and by the file watch.
void tst_Reliability::outsideEditsAreTakenIn()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, edited);
    for (const bool byWatch : {false, true}) {
        DataDir data;
        writeStartingFiles(data);
        ApplicationBridge bridge(data.path());
        QSignalSpy takenIn(bridge.storage(), &SaveQueue::outsideEditTakenIn);
        data.write(fileName, edited);
        QJsonArray expected = QJsonDocument::fromJson(edited).array();
        if (byWatch) {
            QTRY_COMPARE(takenIn.size(), 1);
        } else {
            // Every file is changed by one operation or other.
            bridge.addScoreToFamily("f", 1);
            bridge.editGroup(jsonObject(R"({"_id": "g", "name": "G"})"));
            bridge.markQuestionAsAnswered("q1", true, "A");
            QCOMPARE(takenIn.size(), 1);
        }
        const QJsonArray now = fileName == "families.json" ? bridge.familyList()
                : fileName == "groups.json"                ? bridge.groups()
                                                           : bridge.questionList();
        // What was typed outside is there (ids repaired), plus the game's own change.
        QCOMPARE(now.size(), expected.size() - (byWatch || fileName != "questions.json" ? 0 : 1));
        for (const QJsonValue record : now) {
            if (record["_id"] == QJsonValue("new"))
                QCOMPARE(record["سوال"].toString(), QStringLiteral(u"تازه"));
        }
        if (fileName == "families.json")
            QCOMPARE(now.first()["name"], expected.first()["name"]);
        const QStringList ids = idsOf(now);
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), now.size());
        QVERIFY(data.entries().filter(".outside-edit-").isEmpty());
    }
}

// While a question is on screen the bank and the families stay as they are;
// the edit comes in once it is answered.
void tst_Reliability::outsideEditsWaitForTheQuestion()
{
    DataDir data;
    writeStartingFiles(data);
    ApplicationBridge bridge(data.path());
    QSignalSpy takenIn(bridge.storage(), &SaveQueue::outsideEditTakenIn);
    bridge.setSelectedQuestion(bridge.pickAQuestion(category));
    const QString asked = bridge.selectedQuestion()["_id"].toString();

    // The asked question is even taken out of the bank by hand.
    data.write("questions.json", R"([{"_id": "x1", "دسته بندی": "تاریخ"}, {"_id": "x2", "دسته بندی": "تاریخ"},
                                     {"_id": "x3", "دسته بندی": "تاریخ"}])");
    QTest::qWait(800);
    QCOMPARE(takenIn.size(), 0);
    QCOMPARE(bridge.countQuestionCategory(category), 2);

    bridge.markQuestionAsAnswered(asked, true, "A");
    QCOMPARE(takenIn.size(), 1);
    QCOMPARE(idsOf(bridge.questionList()), QStringList({"x1", "x2", "x3"}));
    QCOMPARE(idsOf(bridge.answersList()), QStringList {asked});
    QCOMPARE(data.array("answers.json"), bridge.answersList());
}

void tst_Reliability::unseenBytesAreKeptAside_data()
{
    QTest::addColumn<QByteArray>("edited");
    QTest::addColumn<bool>("unsavedChange");
    // Broken, or half written by an editor: nothing to take in.
    QTest::newRow("edit that does not parse") << QByteArray(R"([{"_id": "f", "name": )") << false;
    // The game's own change could not be saved and wins; the edit is kept.
    QTest::newRow("edit against an unsaved change")
            << QByteArray(R"([{"_id": "f", "name": "outside", "score": 3, "group": ""}])") << true;
}

void tst_Reliability::unseenBytesAreKeptAside()
{
    QFETCH(QByteArray, edited);
    QFETCH(bool, unsavedChange);
    DataDir data;
    writeStartingFiles(data);
    ApplicationBridge bridge(data.path());
    if (unsavedChange) {
        // Fails: a folder is where the file goes.
        QVERIFY(QFile::remove(data.filePath("families.json")));
        QVERIFY(QDir().mkpath(data.filePath("families.json")));
        bridge.addScoreToFamily("f", 10);
        QVERIFY(QDir(data.filePath("families.json")).removeRecursively());
    }
    data.write("families.json", edited);
    bridge.addScoreToFamily("f", 1);

    QCOMPARE(data.array("families.json"), bridge.familyList());
    QCOMPARE(bridge.getFamilyScore("f"), unsavedChange ? 14 : 4);
    const QStringList kept = data.entries().filter("families.json.outside-edit-");
    QCOMPARE(kept.size(), 1);
    QCOMPARE(data.read(kept.first()), edited);
}

// Files are written by the writer thread in the order the changes were made.
void tst_Reliability::backgroundWritesKeepOrder()
{
    DataDir data;
    writeStartingFiles(data);
    LogCapture log;
    {
        ApplicationBridge bridge(data.path());
        bridge.storage()->setBackground(true);
        log.clear();
        bridge.setSelectedUser("f");
        bridge.markQuestionAsAnswered("q1", true, "A");
        for (int i = 0; i < 20; ++i)
            bridge.addScoreToFamily("f", 1);
        bridge.markQuestionAsAnswered("q2", false, "");
        // The bridge's end waits for every write.
    }
    QStringList files;
    for (const QString &line : log.lines()) {
        if (line.startsWith("info: Successfully wrote"))
            files.append(line.section('"', 1, 1));
    }
    // Consecutive awards may be merged into one write, but nothing is reordered.
    files.removeDuplicates();
    QCOMPARE(files.first(), QString("answers.json"));
    QCOMPARE(files.at(1), QString("questions.json"));
    QCOMPARE(files.at(2), QString("families.json"));
    QCOMPARE(data.array("answers.json").size(), 2);
    QCOMPARE(data.array("questions.json"), QJsonArray());
    QCOMPARE(data.array("families.json").first()["score"].toInt(), 23);
    const QStringList writes = log.lines().filter("Successfully wrote");
    QVERIFY(writes.last().endsWith("\"questions.json\""));
    QVERIFY(writes.at(writes.size() - 2).endsWith("\"answers.json\""));
}

void tst_Reliability::backgroundFailureIsReported()
{
    DataDir data;
    writeStartingFiles(data);
    ApplicationBridge bridge(data.path());
    bridge.storage()->setBackground(true);
    QSignalSpy failed(bridge.storage(), &SaveQueue::saveFailed);
    QVERIFY(QDir().mkpath(data.filePath("answers.json")));
    bridge.markQuestionAsAnswered("q1", true, "A");
    // Reported through the event loop, after the write.
    QTRY_COMPARE(failed.size(), 2);
    QCOMPARE(failed.at(0).at(0).toString(), QString("answers.json"));
    QCOMPARE(idsOf(data.array("questions.json")), QStringList({"q1", "q2"}));

    QVERIFY(QDir(data.filePath("answers.json")).removeRecursively());
    bridge.addScoreToFamily("f", 1);
    bridge.waitForSaves();
    QCOMPARE(idsOf(data.array("answers.json")), QStringList {"q1"});
    QCOMPARE(idsOf(data.array("questions.json")), QStringList {"q2"});
    QCOMPARE(failed.size(), 2);
}

QTEST_GUILESS_MAIN(tst_Reliability)
#include "tst_reliability.moc"
