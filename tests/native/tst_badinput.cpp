#include "applicationbridge.h"
#include "testsupport.h"

#include <QtTest>

// Data files are edited by hand and copied between machines: whatever they
// hold, the bridge must start, keep working and never lose bytes.
class tst_BadInput : public QObject
{
    Q_OBJECT

private slots:
    void loadsWhateverTheFilesHold_data();
    void loadsWhateverTheFilesHold();
    void operationsSkipWrongTypes();
    void largeFiles();
};

static const QStringList dataFiles = {"families.json", "groups.json", "questions.json", "answers.json"};

void tst_BadInput::loadsWhateverTheFilesHold_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QJsonArray>("loaded");

    const QJsonArray records = jsonArray(R"([{"_id": "1", "name": "نام"}, {"_id": "2"}])");
    const QByteArray text = R"([{"_id": "1", "name": "نام"}, {"_id": "2"}])";
    QTest::newRow("empty") << QByteArray() << QJsonArray();
    QTest::newRow("white space") << QByteArray(" \r\n\t") << QJsonArray();
    QTest::newRow("malformed") << QByteArray("[{\"_id\": }]") << QJsonArray();
    QTest::newRow("cut short") << text.left(text.size() - 5) << QJsonArray();
    QTest::newRow("trailing garbage") << text + "]" << QJsonArray();
    QTest::newRow("object") << QByteArray(R"({"families": []})") << QJsonArray();
    QTest::newRow("number") << QByteArray("12") << QJsonArray();
    QTest::newRow("string") << QByteArray("\"[]\"") << QJsonArray();
    QTest::newRow("null") << QByteArray("null") << QJsonArray();
    QTest::newRow("nul bytes") << QByteArray("[\0]", 3) << QJsonArray();
    QTest::newRow("utf-16") << QByteArray("\xFF\xFE[\0]\0", 6) << QJsonArray();
    QTest::newRow("nested too deep") << QByteArray(100000, '[') + QByteArray(100000, ']') << QJsonArray();
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + text << records;
    QTest::newRow("windows line ends") << QByteArray(text).replace(", ", ",\r\n") + "\r\n" << records;
    QTest::newRow("both") << "\xEF\xBB\xBF" + QByteArray(text).replace(", ", ",\r\n") << records;
    QTest::newRow("wrong types") << QByteArray(R"([1, "x", null, [], {"_id": 3, "score": "5", "group": 2}])")
                                 << jsonArray(R"([1, "x", null, [], {"_id": 3, "score": "5", "group": 2}])");
}

void tst_BadInput::loadsWhateverTheFilesHold()
{
    QFETCH(QByteArray, contents);
    QFETCH(QJsonArray, loaded);
    DataDir data;
    for (const QString &fileName : dataFiles)
        data.write(fileName, contents);

    ApplicationBridge bridge(data.path());
    // Records without a usable id get a fresh one in memory (the answer log
    // keeps what it holds); the file stays as it is until the next save.
    const auto withIdsRepaired = [](QJsonArray records) {
        for (qsizetype i = 0; i < records.size(); ++i) {
            QJsonObject record = records.at(i).toObject();
            if (records.at(i).isObject() && !record.value("_id").isString()) {
                record.insert("_id", "fresh");
                records.replace(i, record);
            }
        }
        return records;
    };
    const auto freshIdsMarked = [](QJsonArray records) {
        for (qsizetype i = 0; i < records.size(); ++i) {
            QJsonObject record = records.at(i).toObject();
            if (records.at(i).isObject() && record.value("_id").toString().size() == 36) {
                record.insert("_id", "fresh");
                records.replace(i, record);
            }
        }
        return records;
    };
    QCOMPARE(freshIdsMarked(bridge.familyList()), withIdsRepaired(loaded));
    QCOMPARE(freshIdsMarked(bridge.groups()), withIdsRepaired(loaded));
    QCOMPARE(freshIdsMarked(bridge.questionList()), withIdsRepaired(loaded));
    QCOMPARE(bridge.answersList(), loaded);
    for (const QString &fileName : dataFiles)
        QCOMPARE(data.read(fileName), contents);
}

void tst_BadInput::operationsSkipWrongTypes()
{
    DataDir data;
    data.write("families.json", R"([1, "f1", null, [{"_id": "f1"}],
                                    {"_id": "f1", "name": "A", "score": "12", "group": 7},
                                    {"_id": "f2", "name": "B", "score": 4, "group": "g"}])");
    data.write("groups.json", R"([true, {"_id": "g", "name": "G"}])");
    data.write("questions.json", R"([3, {"_id": "q1", "دسته بندی": 5}, {"_id": "q2", "دسته بندی": "تاریخ"}])");
    data.write("answers.json", R"(["old", 2])");
    ApplicationBridge bridge(data.path());

    QCOMPARE(bridge.getFamilyScore("f1"), 0);
    bridge.addScoreToFamily("f1", 5);
    QCOMPARE(bridge.getFamilyScore("f1"), 5);
    // A "group" that is not text reads as empty.
    QCOMPARE(bridge.getGroupMember("").size(), 1);
    QVERIFY(bridge.addGroupMembers("g", "f1"));
    bridge.setSelectedGroup("g");
    bridge.nextFamilyInLine();
    QCOMPARE(bridge.selectedUser(), QString("f1"));
    QCOMPARE(bridge.getFamiliesSortedByScore().first()["_id"], QJsonValue("f1"));
    bridge.removeFamily("f2");
    bridge.editGroup(jsonObject(R"({"_id": "g", "name": "G2"})"));

    // Elements that are not records stay where they were.
    QCOMPARE(data.array("families.json"),
             jsonArray(R"([1, "f1", null, [{"_id": "f1"}], {"_id": "f1", "name": "A", "score": 5, "group": "g"}])"));
    QCOMPARE(data.array("groups.json"), jsonArray(R"([true, {"_id": "g", "name": "G2"}])"));

    QCOMPARE(bridge.countQuestionCategory("تاریخ"), 1);
    QCOMPARE(bridge.countQuestionCategory(""), 1);
    bridge.markQuestionAsAnswered("q2", true, "A");
    QCOMPARE(data.array("questions.json"), jsonArray(R"([3, {"_id": "q1", "دسته بندی": 5}])"));
    QCOMPARE(bridge.answersList().size(), 3);
    QCOMPARE(bridge.answersList().last()["_id"], QJsonValue("q2"));
}

void tst_BadInput::largeFiles()
{
    QJsonArray questions;
    for (int i = 0; i < 20000; ++i) {
        questions.append(QJsonObject {{"_id", QString::number(i)},
                                      {"دسته بندی", i % 2 ? "تاریخ" : "ورزش"},
                                      {"سوال", QString(200, QChar(0x0628))}});
    }
    DataDir data;
    data.write("questions.json", QJsonDocument(questions).toJson());
    ApplicationBridge bridge(data.path());
    QCOMPARE(bridge.questionList().size(), 20000);
    QCOMPARE(bridge.countQuestionCategory("ورزش"), 10000);
    bridge.markQuestionAsAnswered("19999", false, "");
    QCOMPARE(data.array("questions.json").size(), 19999);
}

QTEST_GUILESS_MAIN(tst_BadInput)
#include "tst_badinput.moc"
