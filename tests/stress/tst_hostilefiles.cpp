// Every data file may hold anything: whatever is in it, the bridge starts with
// what could be read, every operation afterwards keeps working, each file ends
// up mirroring memory, and bytes that could not be read are kept aside before
// the first save replaces them.
//
// TRIVION_HUGE_FILES=1 adds a 100 MB file (about 20 s per row, so not in CI).

#include "applicationbridge.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtTest>

class tst_HostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void startsWithWhatCouldBeRead_data();
    void startsWithWhatCouldBeRead();
};

static const QStringList dataFiles = {"families.json", "groups.json", "questions.json", "answers.json"};
static const QString categoryKey = QStringLiteral(u"\u062F\u0633\u062A\u0647 \u0628\u0646\u062F\u06CC");

static QJsonArray arrayOf(const ApplicationBridge &bridge, const QString &fileName)
{
    if (fileName == "families.json")
        return bridge.familyList();
    if (fileName == "groups.json")
        return bridge.groups();
    if (fileName == "questions.json")
        return bridge.questionList();
    return bridge.answersList();
}

// The "_id" texts of the first records, plus an empty id and one that matches
// nothing. A few records are enough, and keep the huge files fast.
static QStringList idsIn(const QJsonArray &array)
{
    QStringList ids = {QString(), QStringLiteral("no such id")};
    for (qsizetype i = 0; i < qMin(array.size(), qsizetype(12)); ++i)
        ids.append(array.at(i).toObject().value("_id").toString());
    return ids;
}

// Calls every operation, with the ids and categories found in the data.
static void exerciseEveryOperation(ApplicationBridge &bridge)
{
    const QStringList familyIds = idsIn(bridge.familyList());
    const QStringList groupIds = idsIn(bridge.groups());
    for (const QString &id : familyIds) {
        bridge.getFamily(id);
        bridge.getFamilyScore(id);
        bridge.addScoreToFamily(id, 5);
        bridge.getGroupMember(id);
    }
    bridge.addNewFamily(jsonObject(R"({"name": "<b>new</b>", "color": "#ffffff", "score": "۱۲"})"));
    const QString newFamily = bridge.familyList().first().toObject().value("_id").toString();
    bridge.addNewGroup(jsonObject(R"({"name": "گروه"})"));
    const QString newGroup = bridge.groups().first().toObject().value("_id").toString();
    for (const QString &id : familyIds + QStringList {newFamily})
        bridge.addGroupMembers(newGroup, id);
    for (const QString &id : groupIds)
        bridge.getGroupMember(id);
    bridge.setSelectedGroup(newGroup);
    for (int turn = 0; turn < 3; ++turn)
        bridge.nextFamilyInLine();
    QJsonObject edited = bridge.getFamily(newFamily);
    edited.insert("name", "edited");
    bridge.editFamily(edited);
    for (const QString &id : groupIds)
        bridge.editGroup(QJsonObject {{"_id", id}, {"name", "renamed"}});

    QStringList categories = {QString()};
    const QJsonArray questions = bridge.questionList();
    for (qsizetype i = 0; i < qMin(questions.size(), qsizetype(12)); ++i)
        categories.append(questions.at(i).toObject().value(categoryKey).toString());
    for (const QString &category : categories) {
        bridge.countQuestionCategory(category);
        bridge.setSelectedQuestion(bridge.pickAQuestion(category));
    }
    // Answering moves a question from the bank to the log: both files are written.
    QJsonArray bank = bridge.questionList();
    bank.append(jsonObject(R"({"_id": "asked", "دسته بندی": "تاریخ", "سوال": "?", "A": "1", "B": "2",
                               "C": "3", "D": "4", "گزینه صحیح": "A", "امتیاز": 10})"));
    bridge.setQuestionList(bank);
    bridge.markQuestionAsAnswered("asked", true, "A");
    for (const QString &id : idsIn(bridge.questionList()))
        bridge.markQuestionAsAnswered(id, false, "B");

    bridge.getFamiliesSortedByScore();
    bridge.removeGroupMembers(newFamily);
    bridge.removeGroup(newGroup);
    bridge.removeFamily(newFamily);
    for (const QString &id : familyIds)
        bridge.removeGroupMembers(id);
}

void tst_HostileFiles::startsWithWhatCouldBeRead_data()
{
    QTest::addColumn<QString>("fileName");
    // Null bytes for a missing file.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QJsonArray>("expected");
    // Whether the bytes must be kept aside before the first save.
    QTest::addColumn<bool>("kept");

    const QByteArray records = R"([{"_id": "1", "name": "خانواده", "score": 3}, {"_id": "2", "name": "دوم"}])";
    const QJsonArray recordArray = jsonArray(records);

    QByteArray garbage(4096, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char &byte : garbage)
        byte = char(random.bounded(256));

    const QByteArray wrongTypes = R"([{"_id": 1, "name": 5, "score": "7", "group": null, "color": [1]},
        {"_id": "w", "name": {"a": 1}, "score": [], "group": {"x": 2}, "color": null},
        {"_id": "s", "name": "ok", "score": 1e300, "group": 3},
        {"_id": null}, null, 3, "x", [], [[{"_id": "deep"}]], true, {}])";
    const QByteArray duplicates = R"([{"_id": "d", "name": "one", "score": 1, "group": "g"},
        {"_id": "d", "name": "two", "score": 2, "group": "g"}, {"_id": "g", "name": "G"}, {"_id": "g", "name": "H"}])";
    const QByteArray incompleteQuestions = R"([{"_id": "q1"}, {"دسته بندی": "تاریخ"},
        {"_id": "q3", "دسته بندی": "تاریخ", "سوال": "?", "A": 1, "گزینه صحیح": "Z", "امتیاز": "ده"},
        {"_id": "q4", "دسته بندی": ["تاریخ"], "A": null, "B": {}, "امتیاز": -5}])";

    struct Row
    {
        const char *tag;
        QByteArray contents;
        QJsonArray expected;
        bool kept;
    };
    QList<Row> rows = {
            {"missing", QByteArray(), {}, false},
            {"empty", QByteArray(""), {}, false},
            {"white space", " \r\n\t \n", {}, true},
            {"garbage bytes", garbage, {}, true},
            {"invalid UTF-8", "[{\"_id\": \"1\", \"name\": \"\xC3\x28\xFF\xFE\"}]", {}, true},
            {"overlong UTF-8", "[{\"_id\": \"1\", \"name\": \"\xC0\xAF\"}]", {}, true},
            {"top-level object", R"({"families": [{"_id": "1"}]})", {}, true},
            {"byte order mark", "\xEF\xBB\xBF" + records, recordArray, false},
            {"windows line ends", QByteArray(records).replace(", ", ",\r\n") + "\r\n", recordArray, false},
            {"nested 100000 deep", QByteArray(100000, '[') + QByteArray(100000, ']'), {}, true},
            {"unterminated nesting", QByteArray(100000, '['), {}, true},
            {"wrong types", wrongTypes, jsonArray(wrongTypes), false},
            {"duplicate ids", duplicates, jsonArray(duplicates), false},
            {"questions missing keys", incompleteQuestions, jsonArray(incompleteQuestions), false},
    };
    if (qEnvironmentVariableIntValue("TRIVION_HUGE_FILES")) {
        // About 100 MB of records that are each fine.
        QByteArray huge = "[";
        QJsonArray hugeArray;
        const QByteArray record =
                R"({"_id": "%1", "name": "خانواده خیلی بزرگ", "score": 1, "group": "", "دسته بندی": "تاریخ", "سوال": "%2"},)";
        const QByteArray text(400, 'x');
        for (int i = 0; huge.size() < 100'000'000; ++i)
            huge += QByteArray(record).replace("%1", QByteArray::number(i)).replace("%2", text);
        huge.chop(1);
        huge += "]";
        rows.append({"100 MB array", huge, QJsonDocument::fromJson(huge).array(), false});
    }

    for (const QString &fileName : dataFiles) {
        for (const Row &row : std::as_const(rows))
            QTest::addRow("%s: %s", qPrintable(fileName), row.tag)
                    << fileName << row.contents << row.expected << row.kept;
    }
}

// Records of the bank, the families and the groups whose "_id" is missing,
// not text or used before get a fresh one at load; both sides show it as "fresh".
static QJsonArray markFreshIds(QJsonArray records, const QJsonArray &original)
{
    QSet<QString> originalIds;
    for (const QJsonValue element : original)
        originalIds.insert(element.toObject().value("_id").toString());
    for (qsizetype i = 0; i < records.size(); ++i) {
        QJsonObject record = records.at(i).toObject();
        if (records.at(i).isObject() && !originalIds.contains(record.value("_id").toString())) {
            record.insert("_id", "fresh");
            records.replace(i, record);
        }
    }
    return records;
}

static QJsonArray expectRepairedIds(QJsonArray records)
{
    QSet<QString> taken;
    for (qsizetype i = 0; i < records.size(); ++i) {
        QJsonObject record = records.at(i).toObject();
        const QJsonValue id = record.value("_id");
        if (!records.at(i).isObject())
            continue;
        if (id.isString() && !id.toString().isEmpty() && !taken.contains(id.toString())) {
            taken.insert(id.toString());
            continue;
        }
        record.insert("_id", "fresh");
        records.replace(i, record);
    }
    return records;
}

void tst_HostileFiles::startsWithWhatCouldBeRead()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);
    QFETCH(QJsonArray, expected);
    QFETCH(bool, kept);

    DataDir data;
    if (!contents.isNull())
        data.write(fileName, contents);

    ApplicationBridge bridge(data.path());
    QCOMPARE(arrayOf(bridge, fileName).size(), expected.size());
    if (fileName == "answers.json")
        QVERIFY(arrayOf(bridge, fileName) == expected);
    else
        QVERIFY(markFreshIds(arrayOf(bridge, fileName), expected) == expectRepairedIds(expected));
    for (const QString &other : dataFiles) {
        if (other != fileName)
            QVERIFY(arrayOf(bridge, other).isEmpty());
    }
    // Starting writes nothing.
    QCOMPARE(data.entries(), contents.isNull() ? QStringList() : QStringList {fileName});
    QVERIFY(data.read(fileName) == contents);

    exerciseEveryOperation(bridge);

    // Every file was saved and holds exactly what the bridge holds.
    for (const QString &name : dataFiles) {
        const QJsonDocument saved = QJsonDocument::fromJson(data.read(name));
        QVERIFY2(saved.isArray(), qPrintable(name));
        QVERIFY2(saved.array() == arrayOf(bridge, name), qPrintable(name));
    }
    // The unreadable bytes sit beside the file, untouched.
    QStringList keptFiles = data.entries().filter(fileName + ".unreadable-");
    QCOMPARE(keptFiles.size(), kept ? 1 : 0);
    if (kept)
        QVERIFY(data.read(keptFiles.first()) == contents);
    QCOMPARE(data.entries().size(), dataFiles.size() + keptFiles.size());
}

QTEST_GUILESS_MAIN(tst_HostileFiles)
#include "tst_hostilefiles.moc"
