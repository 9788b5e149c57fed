#include "applicationbridge.h"
#include "testsupport.h"

#include <QtTest>

class tst_Questions : public QObject
{
    Q_OBJECT

private slots:
    void countQuestionCategory_data();
    void countQuestionCategory();
    void pickAQuestion();
    void markQuestionAsAnswered_data();
    void markQuestionAsAnswered();
    void answeringTheLastOfACategoryEmptiesIt();
    void markUnknownQuestionChangesNothing();
    void ranking_data();
    void ranking();
    void rankingLeavesTheRegistryAlone();
};

static const QString history = QStringLiteral("تاریخ");
static const QString sport = QStringLiteral("ورزش");

static QJsonObject question(const QString &id, const QString &category)
{
    return QJsonObject {{"_id", id}, {"دسته بندی", category}, {"سوال", "؟"}, {"A", "a"}, {"B", "b"}, {"C", "c"},
                        {"D", "d"},  {"گزینه صحیح", "B"},     {"امتیاز", 10}};
}

// History questions h1 and h2, sport s1, and one without a category.
static QJsonArray bank()
{
    QJsonObject uncategorised = question("u1", history);
    uncategorised.remove("دسته بندی");
    return {question("h1", history), question("s1", sport), uncategorised, question("h2", history)};
}

static QStringList idsOf(const QJsonArray &records)
{
    QStringList ids;
    for (const QJsonValue record : records)
        ids.append(record["_id"].toString());
    return ids;
}

void tst_Questions::countQuestionCategory_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("count");
    QTest::newRow("history") << history << 2;
    QTest::newRow("sport") << sport << 1;
    QTest::newRow("unknown") << "هنر" << 0;
    QTest::newRow("empty") << "" << 0;
    // The same title however its joins and letters are typed.
    QTest::newRow("zero-width non-joiner") << QString("ورزش").insert(2, QChar(0x200C)) << 1;
    QTest::newRow("arabic yeh") << QString("تاریخ").replace(QChar(0x06CC), QChar(0x064A)) << 2;
    QTest::newRow("extra space") << QString("تاریخ ") << 2;
    QTest::newRow("other letters") << QString("تاریح") << 0;
}

void tst_Questions::countQuestionCategory()
{
    QFETCH(QString, category);
    QFETCH(int, count);
    DataDir data;
    ApplicationBridge bridge(data.path());
    bridge.setQuestionList(bank());
    QCOMPARE(bridge.countQuestionCategory(category), count);
    QCOMPARE(bridge.pickAQuestion(category).isEmpty(), count == 0);
}

void tst_Questions::pickAQuestion()
{
    DataDir data;
    ApplicationBridge bridge(data.path());
    bridge.setQuestionList(bank());

    // Every candidate comes up in time, and drawing takes nothing out of the bank.
    QSet<QString> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(bridge.pickAQuestion(history)["_id"].toString());
    QCOMPARE(drawn, QSet<QString>({"h1", "h2"}));
    for (int i = 0; i < 20; ++i)
        QCOMPARE(bridge.pickAQuestion(sport), question("s1", sport));
    QCOMPARE(bridge.questionList(), bank());
    QCOMPARE(bridge.selectedQuestion(), QJsonObject());
    QCOMPARE(data.entries(), QStringList());
}

void tst_Questions::markQuestionAsAnswered_data()
{
    QTest::addColumn<bool>("userWasRight");
    QTest::addColumn<QString>("userAnswer");
    QTest::newRow("right") << true << "B";
    QTest::newRow("wrong") << false << "C";
    QTest::newRow("time out") << false << "";
}

void tst_Questions::markQuestionAsAnswered()
{
    QFETCH(bool, userWasRight);
    QFETCH(QString, userAnswer);

    DataDir data;
    QJsonArray questions = bank();
    // A stale answer key in the bank is overwritten, other keys are carried along.
    QJsonObject asked = question("h1", history);
    asked.insert("user", "someone else");
    asked.insert("source", "book");
    questions.replace(0, asked);
    data.write("questions.json", QJsonDocument(questions).toJson());
    data.write("answers.json", R"([{"_id": "old"}])");
    ApplicationBridge bridge(data.path());
    bridge.setSelectedUser("f1");

    QSignalSpy answersChanged(&bridge, &ApplicationBridge::answersListChanged);
    QSignalSpy questionsChanged(&bridge, &ApplicationBridge::questionListChanged);
    QJsonArray answersSeenOnSignal;
    connect(&bridge, &ApplicationBridge::answersListChanged, this,
            [&] { answersSeenOnSignal = data.array("answers.json"); });

    LogCapture log;
    bridge.markQuestionAsAnswered("h1", userWasRight, userAnswer);

    QCOMPARE(bridge.countQuestionCategory(history), 1);
    QCOMPARE(idsOf(bridge.questionList()), QStringList({"s1", "u1", "h2"}));
    QCOMPARE(data.array("questions.json"), bridge.questionList());

    QJsonObject answer = asked;
    answer.insert("user", "f1");
    answer.insert("userWasRight", userWasRight);
    answer.insert("userAnswer", userAnswer);
    const QJsonArray answers {jsonObject(R"({"_id": "old"})"), answer};
    QCOMPARE(bridge.answersList(), answers);
    QCOMPARE(data.array("answers.json"), answers);

    // The log is written first, so that a crash between the two writes leaves
    // the question in one of the files; the log signals before it is written.
    QCOMPARE(log.lines().size(), 2);
    QVERIFY(log.lines().at(0).endsWith("\"answers.json\""));
    QVERIFY(log.lines().at(1).endsWith("\"questions.json\""));
    QCOMPARE(answersChanged.count(), 1);
    QCOMPARE(answersSeenOnSignal, jsonArray(R"([{"_id": "old"}])"));
    QCOMPARE(questionsChanged.count(), 0);
}

void tst_Questions::answeringTheLastOfACategoryEmptiesIt()
{
    DataDir data;
    ApplicationBridge bridge(data.path());
    bridge.setQuestionList(bank());
    bridge.markQuestionAsAnswered("s1", true, "B");
    QCOMPARE(bridge.countQuestionCategory(sport), 0);
    QCOMPARE(bridge.pickAQuestion(sport), QJsonObject());
    QCOMPARE(QJsonDocument(bridge.pickAQuestion(sport)).toJson(QJsonDocument::Compact), QByteArray("{}"));
}

void tst_Questions::markUnknownQuestionChangesNothing()
{
    DataDir data;
    const QByteArray contents = QJsonDocument(bank()).toJson();
    data.write("questions.json", contents);
    ApplicationBridge bridge(data.path());
    QSignalSpy answersChanged(&bridge, &ApplicationBridge::answersListChanged);

    LogCapture log;
    bridge.markQuestionAsAnswered("nothing", true, "A");
    QCOMPARE(log.lines(), QStringList(R"(warning: Question not found in 'markQuestionAsAnswered': "nothing")"));
    QCOMPARE(bridge.questionList(), bank());
    QCOMPARE(bridge.answersList(), QJsonArray());
    QCOMPARE(data.read("questions.json"), contents);
    QVERIFY(!data.exists("answers.json"));
    QCOMPARE(answersChanged.count(), 0);
}

void tst_Questions::ranking_data()
{
    QTest::addColumn<QByteArray>("families");
    QTest::addColumn<QStringList>("ranked");

    QTest::newRow("empty") << QByteArray("[]") << QStringList();
    QTest::newRow("whole and fractional") << QByteArray(R"([{"_id": "a", "score": 5}, {"_id": "b", "score": 12.5},
                                                             {"_id": "c", "score": 12}])")
                                          << QStringList({"b", "c", "a"});
    QTest::newRow("unreadable scores count 0")
            << QByteArray(R"([{"_id": "neg", "score": -1}, {"_id": "text", "score": "99"}, {"_id": "pos", "score": 1},
                             {"_id": "none"}, 7])")
            << QStringList({"pos", "text", "none", "", "neg"});
    QTest::newRow("ties keep their order") << QByteArray(R"([{"_id": "A", "score": 3}, {"_id": "B", "score": 3},
                                                              {"_id": "top", "score": 4}, {"_id": "C", "score": 3}])")
                                           << QStringList({"top", "A", "B", "C"});
}

void tst_Questions::ranking()
{
    QFETCH(QByteArray, families);
    QFETCH(QStringList, ranked);
    DataDir data;
    data.write("families.json", families);
    ApplicationBridge bridge(data.path());
    QCOMPARE(idsOf(bridge.getFamiliesSortedByScore()), ranked);
}

void tst_Questions::rankingLeavesTheRegistryAlone()
{
    DataDir data;
    const QByteArray contents = R"([{"_id": "a", "name": "الف", "color": "#112233", "group": "g", "score": 1},
                                    {"_id": "b", "name": "ب", "score": 2, "extra": [1, 2]}])";
    data.write("families.json", contents);
    ApplicationBridge bridge(data.path());
    QSignalSpy changed(&bridge, &ApplicationBridge::familyListChanged);

    const QJsonArray ranked = bridge.getFamiliesSortedByScore();
    const QJsonArray stored = jsonArray(contents);
    QCOMPARE(ranked, QJsonArray({stored[1], stored[0]}));
    QCOMPARE(bridge.familyList(), stored);
    QCOMPARE(data.read("families.json"), contents);
    QCOMPARE(changed.count(), 0);
}

QTEST_GUILESS_MAIN(tst_Questions)
#include "tst_questions.moc"
