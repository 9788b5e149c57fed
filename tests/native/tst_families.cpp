#include "applicationbridge.h"
#include "recordid.h"
#include "records.h"
#include "score.h"
#include "testsupport.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QtTest>

#include <limits>

class tst_Families : public QObject
{
    Q_OBJECT

private slots:
    void recordIdsAreTimeOrderedUuids();
    void recordHelpers_data();
    void recordHelpers();
    void convertScore_data();
    void convertScore();
    void addNewFamily();
    void editFamilyReplacesTheWholeRecord();
    void changesByUnknownIdRewriteTheFileUnchanged_data();
    void changesByUnknownIdRewriteTheFileUnchanged();
    void removeFamily();
    void addScoreToFamily_data();
    void addScoreToFamily();
    void getFamilyScore_data();
    void getFamilyScore();
};

void tst_Families::recordIdsAreTimeOrderedUuids()
{
    const QRegularExpression format("^[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QSet<QString> ids;
    for (int i = 0; i < 1000; ++i) {
        const QString id = newRecordId();
        QVERIFY2(format.match(id).hasMatch(), qPrintable(id));
        ids.insert(id);
    }
    QCOMPARE(ids.size(), 1000);

    // The first 48 bits are the creation time in Unix milliseconds.
    const qint64 stamp = QString(newRecordId()).remove('-').left(12).toLongLong(nullptr, 16);
    QVERIFY(stamp >= before);
    QVERIFY(stamp <= QDateTime::currentMSecsSinceEpoch());
}

void tst_Families::recordHelpers_data()
{
    QTest::addColumn<QJsonArray>("records");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QJsonObject>("found");
    QTest::addColumn<QJsonArray>("afterRemove");

    const QJsonArray mixed =
            jsonArray(R"([7, "a", {"name": "no id"}, {"_id": 5}, {"_id": "a", "n": 1}, {"_id": "a", "n": 2}])");
    QTest::newRow("first of duplicates") << mixed << "a" << jsonObject(R"({"_id": "a", "n": 1})")
                                         << jsonArray(
                                                    R"([7, "a", {"name": "no id"}, {"_id": 5}, {"_id": "a", "n": 2}])");
    QTest::newRow("case matters") << mixed << "A" << QJsonObject() << mixed;
    QTest::newRow("unknown") << mixed << "b" << QJsonObject() << mixed;
    // A number "_id" reads as empty text; a record without "_id" is never found.
    QTest::newRow("empty id") << mixed << "" << jsonObject(R"({"_id": 5})")
                              << jsonArray(R"([7, "a", {"_id": 5}, {"_id": "a", "n": 1}, {"_id": "a", "n": 2}])");
}

void tst_Families::recordHelpers()
{
    QFETCH(QJsonArray, records);
    QFETCH(QString, id);
    QFETCH(QJsonObject, found);
    QFETCH(QJsonArray, afterRemove);

    QCOMPARE(findRecordById(records, id), found);

    QJsonArray removed = records;
    QCOMPARE(removeRecordById(removed, id), afterRemove != records);
    QCOMPARE(removed, afterRemove);

    // Replacing puts the new object in place of the found one, whole.
    QJsonArray replaced = records;
    const QJsonObject replacement {{"_id", id}, {"new", true}};
    const bool replaces = !id.isEmpty() && !found.isEmpty();
    QCOMPARE(replaceRecordById(replaced, replacement), replaces);
    if (replaces) {
        QCOMPARE(replaced.size(), records.size());
        QCOMPARE(findRecordById(replaced, id), replacement);
    } else {
        QCOMPARE(replaced, records);
    }
}

void tst_Families::convertScore_data()
{
    QTest::addColumn<QJsonValue>("score");
    QTest::addColumn<int>("expected");

    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    QTest::newRow("integer") << QJsonValue(15) << 15;
    QTest::newRow("negative") << QJsonValue(-7) << -7;
    QTest::newRow("whole double") << QJsonValue(3.0) << 3;
    QTest::newRow("fraction") << QJsonValue(2.5) << 0;
    QTest::newRow("largest") << QJsonValue(max) << max;
    QTest::newRow("smallest") << QJsonValue(min) << min;
    QTest::newRow("above range") << QJsonValue(qint64(max) + 1) << 0;
    QTest::newRow("below range") << QJsonValue(qint64(min) - 1) << 0;
    QTest::newRow("text") << QJsonValue("15") << 15;
    QTest::newRow("negative text") << QJsonValue("-15") << -15;
    QTest::newRow("plus sign") << QJsonValue("+15") << 15;
    QTest::newRow("surrounding spaces") << QJsonValue(" 15\t") << 15;
    QTest::newRow("largest text") << QJsonValue("2147483647") << max;
    QTest::newRow("smallest text") << QJsonValue("-2147483648") << min;
    QTest::newRow("text above range") << QJsonValue("2147483648") << 0;
    QTest::newRow("text below range") << QJsonValue("-2147483649") << 0;
    QTest::newRow("long text") << QJsonValue("99999999999999999999999") << 0;
    QTest::newRow("persian digits") << QJsonValue("۱۵") << 15;
    QTest::newRow("arabic-indic digits") << QJsonValue("١٥") << 15;
    QTest::newRow("negative persian") << QJsonValue("-۲۰") << -20;
    QTest::newRow("persian above range") << QJsonValue("۲۱۴۷۴۸۳۶۴۸") << 0;
    QTest::newRow("letters") << QJsonValue("abc") << 0;
    QTest::newRow("fraction text") << QJsonValue("2.5") << 0;
    QTest::newRow("inner space") << QJsonValue("1 5") << 0;
    QTest::newRow("sign only") << QJsonValue("-") << 0;
    QTest::newRow("empty text") << QJsonValue("") << 0;
    QTest::newRow("hexadecimal") << QJsonValue("0x10") << 0;
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 0;
    QTest::newRow("null") << QJsonValue() << 0;
    QTest::newRow("boolean") << QJsonValue(true) << 0;
    QTest::newRow("array") << QJsonValue(QJsonArray {1}) << 0;
    QTest::newRow("object") << QJsonValue(QJsonObject {{"score", 1}}) << 0;
}

void tst_Families::convertScore()
{
    QFETCH(QJsonValue, score);
    QFETCH(int, expected);
    QCOMPARE(::convertScore(score), expected);
}

void tst_Families::addNewFamily()
{
    DataDir data;
    ApplicationBridge bridge(data.path());
    QSignalSpy changed(&bridge, &ApplicationBridge::familyListChanged);

    bridge.addNewFamily(jsonObject(R"({"name": "A", "color": "#ff0000", "score": "15"})"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(bridge.familyList().size(), 1);
    const QJsonObject a = bridge.familyList().first().toObject();
    QCOMPARE(a.value("_id").toString().size(), 36);
    QCOMPARE(a.value("group"), QJsonValue(""));
    QCOMPARE(a.value("score"), QJsonValue(15));
    QCOMPARE(a.value("color"), QJsonValue("#ff0000"));
    QCOMPARE(data.array("families.json"), bridge.familyList());

    // A given id and group are replaced: a new family is in no group.
    bridge.addNewFamily(jsonObject(R"({"name": "B", "_id": "mine", "group": "g1"})"));
    bridge.addNewFamily(jsonObject(R"({"name": "C", "_id": "mine"})"));
    QCOMPARE(changed.count(), 3);

    QStringList names;
    QList<int> scores;
    QSet<QString> ids;
    for (const QJsonValue family : bridge.familyList()) {
        names.append(family["name"].toString());
        scores.append(family["score"].toInt(-1));
        ids.insert(family["_id"].toString());
        QCOMPARE(family["group"], QJsonValue(""));
    }
    QCOMPARE(names, QStringList({"C", "B", "A"}));
    QCOMPARE(scores, QList<int>({0, 0, 15}));
    QCOMPARE(ids.size(), 3);
    QVERIFY(!ids.contains("mine"));
    QCOMPARE(data.array("families.json"), bridge.familyList());
}

void tst_Families::editFamilyReplacesTheWholeRecord()
{
    DataDir data;
    data.write("families.json", R"([{"_id": "f1", "name": "A", "color": "red", "group": "g", "score": 3},
                                    {"_id": "f2", "name": "B", "group": "g", "score": 4}])");
    ApplicationBridge bridge(data.path());
    QSignalSpy changed(&bridge, &ApplicationBridge::familyListChanged);

    bridge.editFamily(jsonObject(R"({"_id": "f1", "name": "A2", "score": "۸"})"));
    const QJsonArray expected = jsonArray(R"([{"_id": "f1", "name": "A2", "score": 8},
                                              {"_id": "f2", "name": "B", "group": "g", "score": 4}])");
    QCOMPARE(bridge.familyList(), expected);
    QCOMPARE(data.array("families.json"), expected);
    QCOMPARE(changed.count(), 0);
    // Without "group" the family belongs to no group.
    QCOMPARE(bridge.getGroupMember("g").size(), 1);
}

void tst_Families::changesByUnknownIdRewriteTheFileUnchanged_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("edit unknown id") << "edit";
    QTest::newRow("edit without id") << "editWithoutId";
    QTest::newRow("remove") << "remove";
    QTest::newRow("add score") << "score";
}

void tst_Families::changesByUnknownIdRewriteTheFileUnchanged()
{
    QFETCH(QString, operation);
    DataDir data;
    data.write("families.json", R"([{"_id": "f1", "name": "A", "score": 3}])");
    ApplicationBridge bridge(data.path());
    const QJsonArray before = bridge.familyList();
    QSignalSpy changed(&bridge, &ApplicationBridge::familyListChanged);

    LogCapture log;
    if (operation == "edit")
        bridge.editFamily(jsonObject(R"({"_id": "nobody", "name": "X"})"));
    else if (operation == "editWithoutId")
        bridge.editFamily(jsonObject(R"({"name": "X", "score": 1})"));
    else if (operation == "remove")
        bridge.removeFamily("nobody");
    else
        bridge.addScoreToFamily("nobody", 10);

    QCOMPARE(bridge.familyList(), before);
    QCOMPARE(data.array("families.json"), before);
    QCOMPARE(log.lines(), log.writesOf("families.json"));
    QCOMPARE(log.lines().size(), 1);
    QCOMPARE(changed.count(), 0);
}

void tst_Families::removeFamily()
{
    DataDir data;
    data.write("families.json", R"([{"_id": "f1", "name": "A"}, {"_id": "f2", "name": "B"}, {"_id": "f3"}])");
    ApplicationBridge bridge(data.path());
    bridge.setSelectedUser("f2");
    QSignalSpy changed(&bridge, &ApplicationBridge::familyListChanged);

    bridge.removeFamily("f2");
    const QJsonArray expected = jsonArray(R"([{"_id": "f1", "name": "A"}, {"_id": "f3"}])");
    QCOMPARE(bridge.familyList(), expected);
    QCOMPARE(data.array("families.json"), expected);
    QCOMPARE(changed.count(), 0);
    // The family in turn keeps its id even though it is gone.
    QCOMPARE(bridge.selectedUser(), QString("f2"));
    QCOMPARE(bridge.getFamily("f2"), QJsonObject());
}

void tst_Families::addScoreToFamily_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("expected");

    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    QTest::newRow("gain") << QJsonValue(5) << 10 << 15;
    QTest::newRow("loss below zero") << QJsonValue(15) << -20 << -5;
    QTest::newRow("no score yet") << QJsonValue(QJsonValue::Undefined) << 3 << 3;
    QTest::newRow("score as text") << QJsonValue("12") << 10 << 10;
    QTest::newRow("fractional score") << QJsonValue(2.5) << 1 << 1;
    QTest::newRow("held at the top") << QJsonValue(max - 1) << 5 << max;
    QTest::newRow("held at the bottom") << QJsonValue(min + 1) << -5 << min;
    QTest::newRow("largest step down") << QJsonValue(max) << min << -1;
}

void tst_Families::addScoreToFamily()
{
    QFETCH(QJsonValue, stored);
    QFETCH(int, points);
    QFETCH(int, expected);

    QJsonObject family = jsonObject(R"({"_id": "f1", "name": "A", "color": "blue", "group": "g"})");
    if (!stored.isUndefined())
        family.insert("score", stored);
    DataDir data;
    ApplicationBridge bridge(data.path());
    bridge.setFamilyList({family, jsonObject(R"({"_id": "f2", "score": 1})")});
    QSignalSpy changed(&bridge, &ApplicationBridge::familyListChanged);

    bridge.addScoreToFamily("f1", points);
    family.insert("score", expected);
    QCOMPARE(bridge.getFamily("f1"), family);
    QCOMPARE(bridge.getFamilyScore("f1"), expected);
    QCOMPARE(bridge.getFamilyScore("f2"), 1);
    QCOMPARE(data.array("families.json"), bridge.familyList());
    QCOMPARE(changed.count(), 0);
}

void tst_Families::getFamilyScore_data()
{
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<int>("expected");
    QTest::newRow("integer") << QByteArray(R"({"_id": "f", "score": -3})") << -3;
    QTest::newRow("fraction") << QByteArray(R"({"_id": "f", "score": 12.5})") << 0;
    QTest::newRow("text") << QByteArray(R"({"_id": "f", "score": "15"})") << 0;
    QTest::newRow("out of range") << QByteArray(R"({"_id": "f", "score": 3e10})") << 0;
    QTest::newRow("missing") << QByteArray(R"({"_id": "f"})") << 0;
    QTest::newRow("unknown id") << QByteArray(R"({"_id": "other", "score": 4})") << 0;
}

void tst_Families::getFamilyScore()
{
    QFETCH(QByteArray, family);
    QFETCH(int, expected);
    DataDir data;
    data.write("families.json", '[' + family + ']');
    ApplicationBridge bridge(data.path());
    QCOMPARE(bridge.getFamilyScore("f"), expected);
}

QTEST_GUILESS_MAIN(tst_Families)
#include "tst_families.moc"
