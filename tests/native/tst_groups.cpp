#include "applicationbridge.h"
#include "testsupport.h"

#include <QtTest>

class tst_Groups : public QObject
{
    Q_OBJECT

private slots:
    void addNewGroup();
    void editAndRemoveGroup();
    void membership();
    void unknownFamilyIsRefused_data();
    void unknownFamilyIsRefused();
    void getGroupMember_data();
    void getGroupMember();
    void nextFamilyInLine_data();
    void nextFamilyInLine();
    void nextFamilyInLineKeepsTheTurn_data();
    void nextFamilyInLineKeepsTheTurn();
};

static QStringList idsOf(const QJsonArray &records)
{
    QStringList ids;
    for (const QJsonValue record : records)
        ids.append(record["_id"].toString());
    return ids;
}

// Families F1 (added first) to F3 (added last) in group g, one outsider in h.
static const char *threeMembers = R"([{"_id": "F3", "group": "g"}, {"_id": "X", "group": "h"},
                                      {"_id": "F2", "group": "g"}, {"_id": "F1", "group": "g"}])";

void tst_Groups::addNewGroup()
{
    DataDir data;
    ApplicationBridge bridge(data.path());
    QSignalSpy changed(&bridge, &ApplicationBridge::groupsChanged);

    bridge.addNewGroup(jsonObject(R"({"name": "A", "_id": "mine"})"));
    bridge.addNewGroup(jsonObject(R"({"name": "B"})"));

    QCOMPARE(changed.count(), 2);
    const QJsonArray groups = bridge.groups();
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups[0]["name"], QJsonValue("B"));
    QCOMPARE(groups[1]["name"], QJsonValue("A"));
    for (const QString &id : idsOf(groups)) {
        QCOMPARE(id.size(), 36);
        QVERIFY(id != "mine");
    }
    QCOMPARE(data.array("groups.json"), groups);
}

void tst_Groups::editAndRemoveGroup()
{
    DataDir data;
    data.write("groups.json", R"([{"_id": "g1", "name": "A"}, {"_id": "g2", "name": "B"}])");
    data.write("families.json", R"([{"_id": "f1", "group": "g1"}])");
    ApplicationBridge bridge(data.path());
    bridge.setSelectedGroup("g1");
    QSignalSpy changed(&bridge, &ApplicationBridge::groupsChanged);

    // The record is replaced whole: without "name" it has no name.
    bridge.editGroup(jsonObject(R"({"_id": "g2", "colour": "red"})"));
    QCOMPARE(bridge.groups(), jsonArray(R"([{"_id": "g1", "name": "A"}, {"_id": "g2", "colour": "red"}])"));

    LogCapture log;
    bridge.editGroup(jsonObject(R"({"_id": "nobody", "name": "X"})"));
    bridge.removeGroup("nobody");
    QCOMPARE(log.writesOf("groups.json").size(), 2);
    QCOMPARE(log.lines().size(), 2);

    // Its families are left as they were.
    bridge.removeGroup("g1");
    QCOMPARE(bridge.groups(), jsonArray(R"([{"_id": "g2", "colour": "red"}])"));
    QCOMPARE(data.array("groups.json"), bridge.groups());
    QCOMPARE(idsOf(bridge.getGroupMember("g1")), QStringList("f1"));
    QCOMPARE(bridge.selectedGroup(), QString("g1"));
    QCOMPARE(changed.count(), 0);
}

void tst_Groups::membership()
{
    DataDir data;
    data.write("families.json", R"([{"_id": "f1", "name": "A", "group": "", "score": 2}, {"_id": "f2"}])");
    ApplicationBridge bridge(data.path());
    QSignalSpy changed(&bridge, &ApplicationBridge::familyListChanged);

    QVERIFY(bridge.addGroupMembers("g1", "f1"));
    QCOMPARE(idsOf(bridge.getGroupMember("g1")), QStringList("f1"));
    // Joining another group leaves the first one.
    QVERIFY(bridge.addGroupMembers("g2", "f1"));
    QCOMPARE(bridge.getGroupMember("g1"), QJsonArray());
    QCOMPARE(bridge.getFamily("f1"), jsonObject(R"({"_id": "f1", "name": "A", "group": "g2", "score": 2})"));
    QCOMPARE(data.array("families.json"), bridge.familyList());

    QVERIFY(bridge.removeGroupMembers("f1"));
    QCOMPARE(bridge.getFamily("f1")["group"], QJsonValue(""));
    // A family in no group, even one without the key, can be taken out again.
    QVERIFY(bridge.removeGroupMembers("f2"));
    QCOMPARE(bridge.getFamily("f2"), jsonObject(R"({"_id": "f2", "group": ""})"));
    QCOMPARE(data.array("families.json"), bridge.familyList());
    QCOMPARE(changed.count(), 0);
}

void tst_Groups::unknownFamilyIsRefused_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("warning");
    QTest::newRow("add") << true << "warning: Family not found in 'addGroupMembers'";
    QTest::newRow("remove") << false << "warning: Family not found in 'removeGroupMembers'";
}

void tst_Groups::unknownFamilyIsRefused()
{
    QFETCH(bool, adding);
    QFETCH(QString, warning);
    DataDir data;
    const QByteArray contents = R"([{"_id": "f1", "group": "g1"}])";
    data.write("families.json", contents);
    ApplicationBridge bridge(data.path());

    LogCapture log;
    QVERIFY(!(adding ? bridge.addGroupMembers("g2", "nobody") : bridge.removeGroupMembers("nobody")));
    QCOMPARE(log.lines(), QStringList(warning));
    QCOMPARE(data.read("families.json"), contents);
    QCOMPARE(bridge.familyList(), jsonArray(contents));
}

void tst_Groups::getGroupMember_data()
{
    QTest::addColumn<QByteArray>("families");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("members");

    QTest::newRow("registry order") << QByteArray(threeMembers) << "g" << QStringList({"F3", "F2", "F1"});
    QTest::newRow("exact text") << QByteArray(threeMembers) << "G" << QStringList();
    QTest::newRow("no group") << QByteArray(R"([{"_id": "a", "group": ""}, {"_id": "b"}, {"_id": "c", "group": 3}])")
                              << "" << QStringList({"a", "c"});
    QTest::newRow("not objects") << QByteArray(R"([5, "g", null, {"_id": "a", "group": "g"}])") << "g"
                                 << QStringList("a");
}

void tst_Groups::getGroupMember()
{
    QFETCH(QByteArray, families);
    QFETCH(QString, group);
    QFETCH(QStringList, members);
    DataDir data;
    data.write("families.json", families);
    ApplicationBridge bridge(data.path());
    QCOMPARE(idsOf(bridge.getGroupMember(group)), members);
}

void tst_Groups::nextFamilyInLine_data()
{
    QTest::addColumn<QString>("selectedUser");
    QTest::addColumn<QStringList>("turns");
    QTest::newRow("round the group") << "F3" << QStringList({"F2", "F1", "F3", "F2"});
    QTest::newRow("nobody in turn") << "" << QStringList({"F3", "F2"});
    QTest::newRow("outsider in turn") << "X" << QStringList({"F3", "F2"});
}

void tst_Groups::nextFamilyInLine()
{
    QFETCH(QString, selectedUser);
    QFETCH(QStringList, turns);
    DataDir data;
    data.write("families.json", threeMembers);
    ApplicationBridge bridge(data.path());
    bridge.setSelectedGroup("g");
    bridge.setSelectedUser(selectedUser);
    QSignalSpy changed(&bridge, &ApplicationBridge::selectedUserChanged);

    LogCapture log;
    QStringList actual;
    for (int i = 0; i < turns.size(); ++i) {
        bridge.nextFamilyInLine();
        actual.append(bridge.selectedUser());
    }
    QCOMPARE(actual, turns);
    QCOMPARE(changed.count(), turns.size());
    QCOMPARE(log.lines(), QStringList());
}

void tst_Groups::nextFamilyInLineKeepsTheTurn_data()
{
    QTest::addColumn<QString>("group");
    QTest::newRow("single member") << "h";
    QTest::newRow("no members") << "empty";
}

void tst_Groups::nextFamilyInLineKeepsTheTurn()
{
    QFETCH(QString, group);
    DataDir data;
    data.write("families.json", threeMembers);
    ApplicationBridge bridge(data.path());
    bridge.setSelectedGroup(group);
    bridge.setSelectedUser("X");
    QSignalSpy changed(&bridge, &ApplicationBridge::selectedUserChanged);

    bridge.nextFamilyInLine();
    QCOMPARE(bridge.selectedUser(), QString("X"));
    QCOMPARE(changed.count(), 0);
}

QTEST_GUILESS_MAIN(tst_Groups)
#include "tst_groups.moc"
