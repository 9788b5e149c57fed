#include "applicationbridge.h"
#include "recordlistmodel.h"
#include "recordlists.h"
#include "testsupport.h"

#include <QtTest>
#include <memory>

// The list models hand the screens the same records, in the same order, as
// the bridge operations they stand in for.
class tst_RecordLists : public QObject
{
    Q_OBJECT

private slots:
    void membershipMatchesGetGroupMember_data();
    void membershipMatchesGetGroupMember();
    void rankingMatchesSortedFamilies();
    void rowsAndSlices();
    void snapshotsKeepTheirRecords();
};

namespace {

QJsonArray rowsOf(const RecordListModel &model)
{
    QJsonArray rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(model.data(model.index(row), Qt::UserRole).toJsonValue());
    return rows;
}

} // namespace

void tst_RecordLists::membershipMatchesGetGroupMember_data()
{
    QTest::addColumn<QByteArray>("families");
    QTest::addColumn<QStringList>("groups");

    QTest::newRow("members in file order") << QByteArray(R"([{"_id": "F3", "group": "g"}, {"_id": "X", "group": "h"},
            {"_id": "F2", "group": "g"}, {"_id": "F1", "group": "g"}])")
                                           << QStringList {"g", "h", "none", ""};
    // Hand-edited files: no "group" key is no group, not even the empty one;
    // a group that is not a string reads as the empty id.
    QTest::newRow("missing and odd groups")
            << QByteArray(R"([{"_id": "A"}, {"_id": "B", "group": ""}, {"_id": "C", "group": 7},
                              {"_id": "D", "group": null}, "not a record", 12, {"_id": "E", "group": "g"}])")
            << QStringList {"", "g", "7"};
    QTest::newRow("no families") << QByteArray("[]") << QStringList {"g", ""};
}

void tst_RecordLists::membershipMatchesGetGroupMember()
{
    QFETCH(QByteArray, families);
    QFETCH(QStringList, groups);

    DataDir data;
    data.write(QStringLiteral("families.json"), families);
    ApplicationBridge bridge(data.path());
    const std::unique_ptr<GroupMembership> membership(bridge.lists()->membership());
    for (const QString &group : groups) {
        const std::unique_ptr<RecordListModel> members(membership->members(group));
        QCOMPARE(rowsOf(*members), bridge.getGroupMember(group));
        QCOMPARE(membership->memberCount(group), bridge.getGroupMember(group).size());
    }
}

void tst_RecordLists::rankingMatchesSortedFamilies()
{
    DataDir data;
    // Ties keep file order; a missing score counts as 0.
    data.write(QStringLiteral("families.json"), R"([{"_id": "a", "score": 5}, {"_id": "b", "score": 9},
        {"_id": "c"}, {"_id": "d", "score": 5}, {"_id": "e", "score": -1}])");
    ApplicationBridge bridge(data.path());
    const std::unique_ptr<RecordListModel> ranking(bridge.lists()->ranking());
    QCOMPARE(rowsOf(*ranking), bridge.getFamiliesSortedByScore());
    QCOMPARE(ranking->toArray(), bridge.getFamiliesSortedByScore());
    const std::unique_ptr<StandingsList> standings(bridge.lists()->standingsOf(ranking.get()));
    const QJsonArray expected = bridge.getStandings();
    QCOMPARE(standings->toArray(), expected);
    QCOMPARE(standings->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(standings->rank(i), expected.at(i)["rank"].toInt());
    QCOMPARE(standings->rank(expected.size()), 0);
}

void tst_RecordLists::rowsAndSlices()
{
    const QJsonArray records = jsonArray(R"([{"_id": "0"}, {"_id": "1"}, {"_id": "2"}, {"_id": "3"}, {"_id": "4"}])");
    RecordListModel all(records);
    QCOMPARE(all.count(), 5);
    QCOMPARE(all.roleNames().value(Qt::UserRole), QByteArray("record"));
    QCOMPARE(all.get(4)["_id"].toString(), QStringLiteral("4"));
    QVERIFY(all.get(5).isUndefined());
    QVERIFY(all.get(-1).isUndefined());
    QVERIFY(!all.data(all.index(0), Qt::DisplayRole).isValid());

    const std::unique_ptr<RecordListModel> rest(all.slice(3));
    QCOMPARE(rest->toArray(), jsonArray(R"([{"_id": "3"}, {"_id": "4"}])"));
    const std::unique_ptr<RecordListModel> last(rest->slice(1));
    QCOMPARE(last->toArray(), jsonArray(R"([{"_id": "4"}])"));
    QCOMPARE(std::unique_ptr<RecordListModel>(all.slice(9))->count(), 0);
    QCOMPARE(std::unique_ptr<RecordListModel>(all.slice(-2))->count(), 5);
}

void tst_RecordLists::snapshotsKeepTheirRecords()
{
    DataDir data;
    data.write(QStringLiteral("families.json"), R"([{"_id": "a", "name": "x", "group": "g"}])");
    ApplicationBridge bridge(data.path());
    const std::unique_ptr<RecordListModel> families(bridge.lists()->families());
    const std::unique_ptr<GroupMembership> membership(bridge.lists()->membership());

    bridge.addNewFamily(QJsonObject {{"name", "y"}, {"color", "#000000"}, {"score", "0"}});
    bridge.removeGroupMembers(QStringLiteral("a"));

    QCOMPARE(families->count(), 1);
    QCOMPARE(std::unique_ptr<RecordListModel>(membership->members(QStringLiteral("g")))->count(), 1);
    QCOMPARE(std::unique_ptr<RecordListModel>(bridge.lists()->families())->count(), 2);
}

QTEST_GUILESS_MAIN(tst_RecordLists)

#include "tst_recordlists.moc"
