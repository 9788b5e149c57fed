// The counts the questions tab shows and the list it filters, checked against
// a plain recount with the bank's own rules, however the bank got there.

#include "applicationbridge.h"
#include "questionbank.h"
#include "questioncategories.h"
#include "questioncounts.h"
#include "questionkeys.h"
#include "questionlistmodel.h"
#include "testsupport.h"

#include <QJsonDocument>
#include <QTest>
#include <functional>

class tst_QuestionCounts : public QObject
{
    Q_OBJECT

private slots:
    void summaryMatchesRecount_data();
    void summaryMatchesRecount();
    void keptReadyThroughChanges_data();
    void keptReadyThroughChanges();
    void listFollowsFilters_data();
    void listFollowsFilters();
};

static const QString zwnj = QString(QChar(0x200C));
static const QString history = QStringLiteral("تاریخ ایران و جهان");
static const QString sport = QStringLiteral("هنری و ورزشی");
static const QString books = QStringLiteral("کتاب شناسی و فرهنگ مطالعه");

static QJsonObject question(const QString &id, const QJsonValue &category, const QString &text)
{
    return {{"_id", id},
            {QuestionKeys::category(), category},
            {QuestionKeys::question(), text},
            {"A", "یک"},
            {"B", "دو"},
            {"C", "سه"},
            {"D", "چهار"},
            {QuestionKeys::answer(), "B"},
            {QuestionKeys::points(), 10}};
}

static QJsonObject answered(QJsonObject record)
{
    record.insert("user", "f1");
    record.insert("userWasRight", true);
    record.insert("userAnswer", "B");
    return record;
}

// The counts worked out the slow, obvious way: every category compared with
// every question, the asked questions as replay would bring them back.
static QJsonObject recount(const QJsonArray &bank, const QJsonArray &log, const QJsonArray &bundled)
{
    const QJsonArray asked = QuestionBank::askedQuestions(bank, log, QString());
    QJsonArray categories;
    for (const QuestionCategories::Category &category : QuestionCategories::all()) {
        int left = 0;
        for (const QJsonValue record : bank)
            left += QuestionCategories::matches(record.toObject(), category.title) ? 1 : 0;
        int askedCount = 0;
        for (const QJsonValue record : asked)
            askedCount += QuestionCategories::matches(record.toObject(), category.title) ? 1 : 0;
        categories.append(QJsonObject {
                {"title", category.title}, {"display", category.display}, {"left", left}, {"asked", askedCount}});
    }
    return {{"categories", categories}, {"newBundled", QuestionBank::newBundledQuestions(bank, log, bundled).size()}};
}

static QJsonObject summaryJson(const QuestionCounts::Summary &summary)
{
    QJsonArray categories;
    for (qsizetype i = 0; i < summary.categories.size(); ++i) {
        const QuestionCategories::Category &category = QuestionCategories::all().at(i);
        categories.append(QJsonObject {{"title", category.title},
                                       {"display", category.display},
                                       {"left", summary.categories.at(i).left},
                                       {"asked", summary.categories.at(i).asked}});
    }
    return {{"categories", categories}, {"newBundled", summary.newBundled}};
}

void tst_QuestionCounts::summaryMatchesRecount_data()
{
    QTest::addColumn<QJsonArray>("bank");
    QTest::addColumn<QJsonArray>("log");
    QTest::addColumn<QJsonArray>("bundled");

    const QJsonArray plainBank {question("h1", history, "چالدران؟"), question("s1", sport, "توپ؟")};
    QTest::newRow("empty") << QJsonArray() << QJsonArray() << QJsonArray();
    QTest::newRow("category spellings") << QJsonArray {
            question("b1", books, "یک؟"),
            question("b2", "کتاب" + zwnj + "شناسی و فرهنگ مطالعه", "دو؟"),
            question("b3", "کتابشناسی و فرهنگ  مطالعه", "سه؟"),
            question("b4", QStringLiteral(u"\u0643\u062A\u0627\u0628 شناسی و فرهنگ مطالعه"), "چهار؟"),
            question("x1", "دستهٔ دیگر", "پنج؟"),
            question("x2", 7, "شش؟"),
            QJsonObject {{"_id", "x3"}, {QuestionKeys::question(), "هفت؟"}},
            QJsonValue(
                    5)} << QJsonArray() << QJsonArray();
    QTest::newRow("asked, and asked again")
            << plainBank
            << QJsonArray {answered(question("h0", history, "صفویان؟")), answered(question("s0", sport, "والیبال؟")),
                           answered(question("h0", history, "صفویان؟"))}
            << QJsonArray();
    QTest::newRow("logged question back in the bank by id")
            << plainBank << QJsonArray {answered(question("h1", history, "متن قدیم؟"))} << QJsonArray();
    QTest::newRow("logged question back in the bank by its text")
            << QJsonArray {question("n1", history, "کتاب" + zwnj + "خانه؟")}
            << QJsonArray {answered(question("o1", history, "کتاب خانه؟"))} << QJsonArray();
    QTest::newRow("the latest copy decides the category")
            << QJsonArray()
            << QJsonArray {answered(question("q", history, "یک؟")), answered(question("q", sport, "یک؟"))}
            << QJsonArray();
    QTest::newRow("same text under two ids is one question")
            << QJsonArray()
            << QJsonArray {answered(question("a", history, "یک؟")), answered(question("b", sport, "یک" + zwnj + "؟"))}
            << QJsonArray();
    QTest::newRow("log entries without id or text")
            << QJsonArray {question("e0", history, "")}
            << QJsonArray {answered(question("", history, "بی‌شناسه؟")),
                           answered(question("e1", history, "")), answered(question("e2", sport, "")),
                           QJsonValue("not a record")}
            << QJsonArray();
    QTest::newRow("bundled questions") << plainBank << QJsonArray {answered(question("in-log", history, "لاگ؟"))}
                                       << QJsonArray {question("h1", history, "؟"),
                                                      question("in-log", history, "؟"),
                                                      question("new", sport, "؟"),
                                                      question("new", sport, "؟"),
                                                      question("", sport, "؟"),
                                                      question("new-2", books, "؟"),
                                                      QJsonValue(3)};
}

void tst_QuestionCounts::summaryMatchesRecount()
{
    QFETCH(QJsonArray, bank);
    QFETCH(QJsonArray, log);
    QFETCH(QJsonArray, bundled);
    QCOMPARE(summaryJson(QuestionCounts::summarize(bank, log, bundled)), recount(bank, log, bundled));
}

using Change = std::function<void(ApplicationBridge &)>;
Q_DECLARE_METATYPE(Change)

void tst_QuestionCounts::keptReadyThroughChanges_data()
{
    QTest::addColumn<Change>("change");

    const Change nothing = [](ApplicationBridge &) {};
    const Change add = [](ApplicationBridge &bridge) {
        QJsonObject input = question("", "کتاب" + zwnj + "شناسی و فرهنگ مطالعه", "تازه؟");
        input.remove("_id");
        QVERIFY(bridge.saveQuestion(input)["valid"].toBool());
    };
    const Change edit = [](ApplicationBridge &bridge) {
        QVERIFY(bridge.saveQuestion(question("h1", sport, "چالدران؟"))["valid"].toBool());
    };
    const Change remove = [](ApplicationBridge &bridge) { QVERIFY(bridge.removeQuestion("s1")); };
    const Change import = [](ApplicationBridge &bridge) {
        const QJsonObject preview = bridge.previewQuestionText(
                "هنری و ورزشی,وارداتی یک؟,۱,۲,۳,۴,A,5\nتاریخ ایران و جهان,وارداتی دو؟,۱,۲,۳,۴,B,5\n");
        QCOMPARE(bridge.addQuestions(preview["records"].toArray()), 2);
    };
    const Change answer = [](ApplicationBridge &bridge) { bridge.markQuestionAsAnswered("h1", true, "B"); };
    const Change answerAndUndo = [](ApplicationBridge &bridge) {
        bridge.judgeQuestion("s1", false, "C", 10);
        QVERIFY(bridge.undoLastAction()["undone"].toBool());
    };
    const Change replay = [](ApplicationBridge &bridge) { QCOMPARE(bridge.replayAskedQuestions(history), 2); };
    const Change bundled = [](ApplicationBridge &bridge) { QCOMPARE(bridge.addNewBundledQuestions(), 2); };
    const Change replaced = [](ApplicationBridge &bridge) {
        bridge.setQuestionList({question("z1", books, "کتاب؟")});
        bridge.setAnswersList({});
    };

    QTest::newRow("as loaded") << nothing;
    QTest::newRow("question added") << add;
    QTest::newRow("category edited") << edit;
    QTest::newRow("question deleted") << remove;
    QTest::newRow("rows imported") << import;
    QTest::newRow("question answered") << answer;
    QTest::newRow("answer taken back") << answerAndUndo;
    QTest::newRow("asked questions brought back") << replay;
    QTest::newRow("bundled questions added") << bundled;
    QTest::newRow("bank and log replaced") << replaced;
}

// Each change is checked twice: asked for at once, when the counts are made
// on the spot, and again once the thread that keeps them ready has run.
void tst_QuestionCounts::keptReadyThroughChanges()
{
    QFETCH(Change, change);
    DataDir data;
    data.write("questions.json",
               QJsonDocument(QJsonArray {question("h1", history, "چالدران؟"), question("s1", sport, "توپ؟"),
                                         question("in-bank", history, "یک؟")})
                       .toJson());
    data.write("answers.json",
               QJsonDocument(QJsonArray {answered(question("h0", history, "صفویان؟")),
                                         answered(question("in-log", history, "دو؟"))})
                       .toJson());
    ApplicationBridge bridge(data.path());
    bridge.setSelectedUser("f1");
    // Counted once before the change, so that a stale result could show.
    QCOMPARE(bridge.questionBankSummary(),
             recount(bridge.questionList(), bridge.answersList(), ApplicationBridge::bundledQuestions()));

    change(bridge);
    const QJsonObject expected =
            recount(bridge.questionList(), bridge.answersList(), ApplicationBridge::bundledQuestions());
    QCOMPARE(bridge.questionBankSummary(), expected);
    QTest::qWait(100);
    QCOMPARE(bridge.questionBankSummary(), expected);
    for (const QJsonValue category : expected["categories"].toArray()) {
        QCOMPARE(bridge.countQuestionCategory(category["title"].toString()), category["left"].toInt());
        QCOMPARE(bridge.countQuestionCategory(category["display"].toString()), category["left"].toInt());
    }
    QCOMPARE(bridge.questionCategories(), expected["categories"].toArray());
    QCOMPARE(bridge.countNewBundledQuestions(), expected["newBundled"].toInt());
}

void tst_QuestionCounts::listFollowsFilters_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("ids");

    QTest::newRow("everything, newest first") << ""
                                              << "" << QStringList {"o1", "x1", "b2", "s1", "b1", "h1"};
    QTest::newRow("stored title") << books << "" << QStringList {"b2", "b1"};
    QTest::newRow("title with its non-joiner") << "کتاب" + zwnj + "شناسی و فرهنگ مطالعه"
                                               << "" << QStringList {"b2", "b1"};
    QTest::newRow("title with Arabic kaf")
            << QStringLiteral(u"\u0643\u062A\u0627\u0628 شناسی و فرهنگ مطالعه") << "" << QStringList {"b2", "b1"};
    QTest::newRow("a category of the host's own") << "دستهٔ دیگر"
                                                  << "" << QStringList {"o1"};
    QTest::newRow("a category nobody has") << "ناموجود"
                                           << "" << QStringList();
    QTest::newRow("search alone") << ""
                                  << "توپ" << QStringList {"s1"};
    QTest::newRow("search in the options") << ""
                                           << "چهار" << QStringList {"o1", "x1", "b2", "s1", "b1", "h1"};
    QTest::newRow("search within a category") << books << "دوم" << QStringList {"b2"};
    QTest::newRow("search outside the category") << books << "توپ" << QStringList();
}

void tst_QuestionCounts::listFollowsFilters()
{
    QFETCH(QString, category);
    QFETCH(QString, search);
    QFETCH(QStringList, ids);

    DataDir data;
    ApplicationBridge bridge(data.path());
    bridge.setQuestionList({question("h1", history, "چالدران؟"), question("b1", books, "کتاب اول؟"),
                            question("s1", sport, "توپ؟"),
                            question("b2", "کتاب" + zwnj + "شناسی و فرهنگ مطالعه", "کتاب دوم؟"),
                            QJsonObject {{"_id", "x1"}, {QuestionKeys::question(), "بی‌دسته؟"}, {"A", "چهار"}},
                            question("o1", "دستهٔ دیگر", "دیگر؟")});
    QuestionListModel model;
    model.setBridge(&bridge);
    model.setCategory(category);
    model.setSearch(search);

    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(model.data(model.index(row), QuestionListModel::QuestionIdRole).toString());
    QCOMPARE(shown, ids);
    QCOMPARE(model.count(), ids.size());

    // Filters set in the other order, and cleared again.
    QuestionListModel other;
    other.setSearch(search);
    other.setCategory(category);
    other.setBridge(&bridge);
    QCOMPARE(other.count(), ids.size());
    other.setCategory(QString());
    other.setSearch(QString());
    QCOMPARE(other.count(), 6);
}

QTEST_GUILESS_MAIN(tst_QuestionCounts)
#include "tst_questioncounts.moc"
