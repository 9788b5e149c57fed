#include "applicationbridge.h"
#include "testsupport.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QtTest>

class tst_Bridge : public QObject
{
    Q_OBJECT

private slots:
    void startsEmptyWithoutFiles();
    void metaObjectOrder();
    void setterSignalsAndSavesOnlyOnChange_data();
    void setterSignalsAndSavesOnlyOnChange();
    void signalComesBeforeTheWrite_data();
    void signalComesBeforeTheWrite();
};

void tst_Bridge::startsEmptyWithoutFiles()
{
    DataDir data;
    ApplicationBridge bridge(data.path());
    QCOMPARE(bridge.familyList(), QJsonArray());
    QCOMPARE(bridge.groups(), QJsonArray());
    QCOMPARE(bridge.questionList(), QJsonArray());
    QCOMPARE(bridge.answersList(), QJsonArray());
    QCOMPARE(bridge.selectedGroup(), QString());
    QCOMPARE(bridge.selectedUser(), QString());
    QCOMPARE(bridge.selectedQuestion(), QJsonObject());
    QCOMPARE(data.entries(), QStringList());
}

// The user interface relies on these names; the order is the method index.
void tst_Bridge::metaObjectOrder()
{
    const QStringList expected = {
            "familyListChanged()",
            "groupsChanged()",
            "selectedGroupChanged()",
            "questionListChanged()",
            "answersListChanged()",
            "selectedQuestionChanged()",
            "selectedUserChanged()",
            "updateGroupList()",
            "addNewFamily(QJsonObject)",
            "editFamily(QJsonObject)",
            "removeFamily(QString)",
            "addScoreToFamily(QString,int)",
            "getFamilyScore(QString)",
            "getFamily(QString)",
            "nextFamilyInLine()",
            "markQuestionAsAnswered(QString,bool,QString)",
            "addNewGroup(QJsonObject)",
            "editGroup(QJsonObject)",
            "removeGroup(QString)",
            "addGroupMembers(QString,QString)",
            "removeGroupMembers(QString)",
            "getGroupMember(QString)",
            "countQuestionCategory(QString)",
            "pickAQuestion(QString)",
            "getFamiliesSortedByScore()",
            "isValidScore(QJsonValue)",
            "fileUrl(QString)",
            // Managing the question bank, after the specified operations.
            "questionCategories()",
            "categoryTitle(QString)",
            "validateQuestion(QJsonObject)",
            "saveQuestion(QJsonObject)",
            "removeQuestion(QString)",
            "previewQuestionText(QString)",
            "previewQuestionFile(QString)",
            "addQuestions(QJsonArray)",
            "exportQuestions(QString)",
            "saveQuestionTemplate(QString)",
            "countAskedQuestions(QString)",
            "replayAskedQuestions(QString)",
            "countNewBundledQuestions()",
            "addNewBundledQuestions()",
            "savedFullScreen()",
            "saveFullScreen(bool)",
            "awardPoints(QString,int)",
            "judgeQuestion(QString,bool,QString,int)",
            "passTurn()",
            "undoLastAction()",
            "getStandings()",
            "startNewMatch()",
            "newExportPath(QString)",
            "saveStandingsCsv()",
            "hostKeyName(int,QString,uint,QString)",
            "todayText()",
            "questionBankSummary()",
            "chooseTurn(QString)",
            "requestQuestionBankSummary()",
    };
    const QMetaObject &meta = ApplicationBridge::staticMetaObject;
    QStringList actual;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        actual.append(QString::fromLatin1(meta.method(i).methodSignature()));
    QCOMPARE(actual, expected);

    QStringList properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        properties.append(QString::fromLatin1(meta.property(i).name()));
    QCOMPARE(properties,
             QStringList({"familyList", "groups", "selectedGroup", "selectedQuestion", "selectedUser", "questionList",
                          "answersList", "storage", "undoJournal", "lists", "questionSummary"}));
}

void tst_Bridge::setterSignalsAndSavesOnlyOnChange_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("savedTo");

    const QJsonArray array = jsonArray(R"([{"_id": "1", "name": "نام"}])");
    QTest::newRow("familyList") << QByteArray("familyList") << QVariant(array) << "families.json";
    QTest::newRow("groups") << QByteArray("groups") << QVariant(array) << "groups.json";
    QTest::newRow("answersList") << QByteArray("answersList") << QVariant(array) << "answers.json";
    QTest::newRow("questionList") << QByteArray("questionList") << QVariant(array) << QString();
    QTest::newRow("selectedQuestion") << QByteArray("selectedQuestion") << QVariant(array.first().toObject())
                                      << QString();
    QTest::newRow("selectedGroup") << QByteArray("selectedGroup") << QVariant("g1") << QString();
    QTest::newRow("selectedUser") << QByteArray("selectedUser") << QVariant("f1") << QString();
}

void tst_Bridge::setterSignalsAndSavesOnlyOnChange()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QString, savedTo);

    DataDir data;
    ApplicationBridge bridge(data.path());
    const QMetaProperty meta = bridge.metaObject()->property(bridge.metaObject()->indexOfProperty(property));
    QSignalSpy changed(&bridge, meta.notifySignal());

    // The empty value it already holds changes nothing.
    QVERIFY(bridge.setProperty(property, QVariant(meta.metaType())));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(data.entries(), QStringList());

    QVERIFY(bridge.setProperty(property, value));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(bridge.property(property), value);
    if (savedTo.isEmpty()) {
        QCOMPARE(data.entries(), QStringList());
        return;
    }
    QCOMPARE(QVariant(data.array(savedTo)), value);

    // An equal value is neither signalled nor written again.
    data.write(savedTo, "sentinel");
    QVERIFY(bridge.setProperty(property, value));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(data.read(savedTo), QByteArray("sentinel"));
}

void tst_Bridge::signalComesBeforeTheWrite_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("familyList") << QByteArray("familyList") << "families.json";
    QTest::newRow("groups") << QByteArray("groups") << "groups.json";
    QTest::newRow("answersList") << QByteArray("answersList") << "answers.json";
}

void tst_Bridge::signalComesBeforeTheWrite()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, fileName);

    DataDir data;
    data.write(fileName, R"([{"_id": "old"}])");
    ApplicationBridge bridge(data.path());
    const QMetaProperty meta = bridge.metaObject()->property(bridge.metaObject()->indexOfProperty(property));

    QJsonArray seenInFile;
    QSignalSpy changed(&bridge, meta.notifySignal());
    connect(&bridge, &ApplicationBridge::familyListChanged, this, [&] { seenInFile = data.array(fileName); });
    connect(&bridge, &ApplicationBridge::groupsChanged, this, [&] { seenInFile = data.array(fileName); });
    connect(&bridge, &ApplicationBridge::answersListChanged, this, [&] { seenInFile = data.array(fileName); });

    QVERIFY(bridge.setProperty(property, QVariant(jsonArray(R"([{"_id": "new"}])"))));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(seenInFile, jsonArray(R"([{"_id": "old"}])"));
    QCOMPARE(data.array(fileName), jsonArray(R"([{"_id": "new"}])"));
}

QTEST_GUILESS_MAIN(tst_Bridge)
#include "tst_bridge.moc"
