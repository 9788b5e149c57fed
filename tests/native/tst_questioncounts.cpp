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
#include <QThread>
#include <functional>

class tst_QuestionCounts : public QObject
{
    Q_OBJECT

private slots:
    void summaryMatchesRecount_data();
    void summaryMatchesRecount();
    void keptReadyThroughChanges_data();
    void keptReadyThroughChanges();
    void askedWithoutWaiting_data();
    void askedWithoutWaiting();
    void cacheGoneWhileCounting_data();
    void cacheGoneWhileCounting();
    void listFollowsFilters_data();
    void listFollowsFilters();
    void listFollowsFilterSteps_data();
    void listFollowsFilterSteps();
    void rowShowsTheRightOption_data();
    void rowShowsTheRightOption();
    void listClosedWhileIndexing();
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

static QJsonArray filterBank()
{
    return {question("h1", history, "چالدران؟"),
            question("b1", books, "کتاب اول؟"),
            question("s1", sport, "توپ؟"),
            question("b2", "کتاب" + zwnj + "شناسی و فرهنگ مطالعه", "کتاب دوم؟"),
            QJsonObject {{"_id", "x1"}, {QuestionKeys::question(), "بی‌دسته؟"}, {"A", "چهار"}},
            question("o1", "دستهٔ دیگر", "دیگر؟")};
}

static QStringList shownIds(const QuestionListModel &model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(model.data(model.index(row), QuestionListModel::QuestionIdRole).toString());
    return shown;
}

void tst_QuestionCounts::listFollowsFilters()
{
    QFETCH(QString, category);
    QFETCH(QString, search);
    QFETCH(QStringList, ids);

    DataDir data;
    ApplicationBridge bridge(data.path());
    bridge.setQuestionList(filterBank());
    QuestionListModel model;
    model.setBridge(&bridge);
    model.setCategory(category);
    model.setSearch(search);

    QCOMPARE(shownIds(model), ids);
    QCOMPARE(model.count(), ids.size());
    // The record a click opens is the one of the row shown.
    for (int row = 0; row < ids.size(); ++row)
        QCOMPARE(model.record(row)["_id"].toString(), ids.at(row));
    QCOMPARE(model.record(int(ids.size())), QJsonObject());
    QCOMPARE(model.record(-1), QJsonObject());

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

// One step of a host at the list: a category and a search text chosen, or a
// change of the bank made meanwhile.
struct FilterStep
{
    QString category;
    QString search;
    Change change;
};
using FilterSteps = QList<FilterStep>;
Q_DECLARE_METATYPE(FilterSteps)

void tst_QuestionCounts::listFollowsFilterSteps_data()
{
    QTest::addColumn<FilterSteps>("steps");
    QTest::addColumn<QStringList>("ids");

    const auto filter = [](const QString &category, const QString &search) {
        return FilterStep {category, search, {}};
    };
    const auto change = [](Change change) { return FilterStep {{}, {}, change}; };
    // A change leaves the filter as it is: the steps after it repeat it.
    const Change removeFirst = [](ApplicationBridge &bridge) { QVERIFY(bridge.removeQuestion("h1")); };
    const Change editIntoSport = [](ApplicationBridge &bridge) {
        QVERIFY(bridge.saveQuestion(question("b1", sport, "کتاب اول؟"))["valid"].toBool());
    };
    const Change replace = [](ApplicationBridge &bridge) {
        QJsonArray bank = filterBank();
        bank.append(question("n1", books, "کتاب تازه؟"));
        bank.removeAt(1);
        bridge.setQuestionList(bank);
    };
    const QString arabicKaf = QStringLiteral(u"\u0643");

    QTest::newRow("search narrowed letter by letter")
            << FilterSteps {filter("", "ک"), filter("", "کت"), filter("", "کتاب"), filter("", "کتاب د")}
            << QStringList {"b2"};
    QTest::newRow("search replaced by one that does not hold it")
            << FilterSteps {filter("", "دوم"), filter("", "اول")} << QStringList {"b1"};
    QTest::newRow("search widened again")
            << FilterSteps {filter("", "کتاب د"), filter("", "کتاب")} << QStringList {"b2", "b1"};
    QTest::newRow("search typed with Arabic kaf, then narrowed")
            << FilterSteps {filter("", arabicKaf), filter("", arabicKaf + "تاب")} << QStringList {"b2", "b1"};
    QTest::newRow("a space typed where the text has a non-joiner")
            << FilterSteps {filter("", "بی"), filter("", "بی "), filter("", "بی د")} << QStringList {"x1"};
    QTest::newRow("search narrowed within a category")
            << FilterSteps {filter(books, ""), filter(books, "دو"), filter(books, "دوم")} << QStringList {"b2"};
    QTest::newRow("category chosen under a search")
            << FilterSteps {filter("", "؟"), filter(books, "؟")} << QStringList {"b2", "b1"};
    QTest::newRow("category changed under a search")
            << FilterSteps {filter(books, "؟"), filter(history, "؟")} << QStringList {"h1"};
    QTest::newRow("category changed as the search grows")
            << FilterSteps {filter(books, "کتاب"), filter(history, "کتاب ا")} << QStringList();
    QTest::newRow("search cleared back to the category")
            << FilterSteps {filter(books, "دوم"), filter(books, "")} << QStringList {"b2", "b1"};
    QTest::newRow("everything cleared") << FilterSteps {filter(books, "دوم"), filter("", "")}
                                        << QStringList {"o1", "x1", "b2", "s1", "b1", "h1"};
    QTest::newRow("question removed, then the search narrowed")
            << FilterSteps {filter("", "کتاب"), change(removeFirst), filter("", "کتاب د")} << QStringList {"b2"};
    QTest::newRow("question moved out of the category shown")
            << FilterSteps {filter(books, "کتاب"), change(editIntoSport)} << QStringList {"b2"};
    QTest::newRow("bank replaced under a category and a search")
            << FilterSteps {filter(books, "کتاب"), change(replace)} << QStringList {"n1", "b2"};
    QTest::newRow("bank replaced with no filter, then filtered")
            << FilterSteps {change(replace), filter("", "اول")} << QStringList();
}

// Each case three ways: the bank indexed on the spot; indexed on a thread,
// each step shown before the next; and on a thread with every step made
// before the index is done, as a host typing fast would, where only the
// latest filter over the latest bank may show, and nothing after it.
void tst_QuestionCounts::listFollowsFilterSteps()
{
    QFETCH(FilterSteps, steps);
    QFETCH(QStringList, ids);

    enum Path { OnTheSpot, ThreadStepByStep, ThreadAllAtOnce };
    for (const Path path : {OnTheSpot, ThreadStepByStep, ThreadAllAtOnce}) {
        DataDir data;
        ApplicationBridge bridge(data.path());
        bridge.setQuestionList(filterBank());
        QuestionListModel model;
        if (path != OnTheSpot)
            model.setIndexOnTheSpotLimit(0);
        model.setBridge(&bridge);
        for (const FilterStep &step : steps) {
            if (step.change) {
                step.change(bridge);
            } else {
                model.setCategory(step.category);
                model.setSearch(step.search);
            }
            if (path == OnTheSpot)
                QVERIFY(!model.pending());
            else if (path == ThreadStepByStep)
                QTRY_VERIFY(!model.pending());
        }
        QTRY_VERIFY(!model.pending());
        QCOMPARE(shownIds(model), ids);
        QCOMPARE(model.count(), ids.size());

        int resets = 0;
        connect(&model, &QAbstractItemModel::modelReset, &model, [&resets] { ++resets; });
        QTest::qWait(50);
        QCOMPARE(resets, 0);
    }
}

void tst_QuestionCounts::rowShowsTheRightOption_data()
{
    QTest::addColumn<QJsonValue>("answer");
    QTest::addColumn<QJsonValue>("optionB");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter") << QJsonValue("B") << QJsonValue("دو") << "✓ دو";
    QTest::newRow("small letter") << QJsonValue("b") << QJsonValue("دو") << "✓ دو";
    QTest::newRow("option that is a number") << QJsonValue("B") << QJsonValue(1404) << "✓ 1404";
    QTest::newRow("option left empty") << QJsonValue("b") << QJsonValue("") << "B";
    QTest::newRow("no such option") << QJsonValue("E") << QJsonValue("دو") << "E";
    QTest::newRow("no answer") << QJsonValue(QJsonValue::Undefined) << QJsonValue("دو") << "";
}

void tst_QuestionCounts::rowShowsTheRightOption()
{
    QFETCH(QJsonValue, answer);
    QFETCH(QJsonValue, optionB);
    QFETCH(QString, shown);

    QJsonObject record = question("q1", history, "چالدران؟");
    record.insert("B", optionB);
    if (answer.isUndefined())
        record.remove(QuestionKeys::answer());
    else
        record.insert(QuestionKeys::answer(), answer);
    DataDir data;
    ApplicationBridge bridge(data.path());
    bridge.setQuestionList({record});
    QuestionListModel model;
    model.setBridge(&bridge);
    QCOMPARE(model.data(model.index(0), QuestionListModel::AnswerTextRole).toString(), shown);
}

// A tab closed while its index is still being made: the thread stops, and
// nothing it made reaches the list that is gone.
void tst_QuestionCounts::listClosedWhileIndexing()
{
    QJsonArray bank = filterBank();
    for (int i = 0; i < 20000; ++i)
        bank.append(question(QStringLiteral("g%1").arg(i), sport, QStringLiteral("پرسش %1؟").arg(i)));
    DataDir data;
    ApplicationBridge bridge(data.path());
    bridge.setQuestionList(bank);

    auto *model = new QuestionListModel;
    model->setIndexOnTheSpotLimit(0);
    model->setBridge(&bridge);
    model->setSearch("کتاب د");
    QVERIFY(model->pending());
    delete model;
    QTest::qWait(100);

    // A list opened again filters as before.
    QuestionListModel again;
    again.setIndexOnTheSpotLimit(0);
    again.setBridge(&bridge);
    again.setSearch("کتاب د");
    QTRY_VERIFY(!again.pending());
    QCOMPARE(shownIds(again), QStringList {"b2"});
}

void tst_QuestionCounts::askedWithoutWaiting_data()
{
    QTest::addColumn<int>("onTheSpotLimit");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("answeredAtOnce");

    const Change nothing = [](ApplicationBridge &) {};
    const Change add = [](ApplicationBridge &bridge) {
        QJsonObject input = question("", books, "تازه؟");
        input.remove("_id");
        QVERIFY(bridge.saveQuestion(input)["valid"].toBool());
    };
    const Change answer = [](ApplicationBridge &bridge) { bridge.markQuestionAsAnswered("h1", true, "B"); };
    const Change twoChanges = [add, answer](ApplicationBridge &bridge) {
        add(bridge);
        QTest::qWait(1); // the first change's count may start in between
        answer(bridge);
    };
    const Change replaced = [](ApplicationBridge &bridge) {
        bridge.setQuestionList({question("z1", books, "کتاب؟")});
        bridge.setAnswersList({});
    };

    QTest::newRow("small bank: counted on the spot") << 4000 << nothing << true;
    QTest::newRow("big bank: first request") << 0 << nothing << false;
    QTest::newRow("big bank: question added while counting") << 0 << add << false;
    QTest::newRow("big bank: answer logged while counting") << 0 << answer << false;
    QTest::newRow("big bank: two changes, one after the other") << 0 << twoChanges << false;
    QTest::newRow("big bank: bank and log replaced while counting") << 0 << replaced << false;
}

// The questions tab asks without waiting and fills its counts on ready():
// whatever it is handed then must be the counts of the bank and log as they
// are, never those of a count a change overtook.
void tst_QuestionCounts::askedWithoutWaiting()
{
    QFETCH(int, onTheSpotLimit);
    QFETCH(Change, change);
    QFETCH(bool, answeredAtOnce);
    DataDir data;
    data.write("questions.json",
               QJsonDocument(QJsonArray {question("h1", history, "چالدران؟"), question("s1", sport, "توپ؟")}).toJson());
    data.write("answers.json", QJsonDocument(QJsonArray {answered(question("h0", history, "صفویان؟"))}).toJson());
    ApplicationBridge bridge(data.path());
    bridge.setSelectedUser("f1");
    bridge.questionSummary()->setOnTheSpotLimit(onTheSpotLimit);
    // What ready() made the tab read, beside the counts of the arrays then.
    QList<std::pair<QJsonObject, QJsonObject>> handedOnReady;
    connect(bridge.questionSummary(), &QuestionSummaryCache::ready, &bridge, [&] {
        handedOnReady.append(
                {bridge.requestQuestionBankSummary(),
                 recount(bridge.questionList(), bridge.answersList(), ApplicationBridge::bundledQuestions())});
    });

    const QJsonObject first = bridge.requestQuestionBankSummary();
    QCOMPARE(first.isEmpty(), !answeredAtOnce);
    if (answeredAtOnce)
        QCOMPARE(first, recount(bridge.questionList(), bridge.answersList(), ApplicationBridge::bundledQuestions()));
    change(bridge);
    const QJsonObject expected =
            recount(bridge.questionList(), bridge.answersList(), ApplicationBridge::bundledQuestions());
    // The tab asks again after a change, as it does on questionListChanged.
    const QJsonObject again = bridge.requestQuestionBankSummary();
    if (answeredAtOnce) {
        QCOMPARE(again, expected);
        return;
    }
    // A count may finish between two changes and be handed then, rightly;
    // the last one handed must be of the arrays as they are now.
    if (!again.isEmpty())
        QCOMPARE(again, expected);
    else
        QTRY_VERIFY(!handedOnReady.isEmpty() && handedOnReady.last().first == expected);
    QTest::qWait(50);
    for (const auto &[handed, then] : std::as_const(handedOnReady))
        QCOMPARE(handed, then);
    if (!handedOnReady.isEmpty())
        QCOMPARE(handedOnReady.last().first, expected);
    QCOMPARE(bridge.requestQuestionBankSummary(), expected);
    QCOMPARE(bridge.questionBankSummary(), expected);
}

void tst_QuestionCounts::cacheGoneWhileCounting_data()
{
    QTest::addColumn<int>("extraQuestions");
    QTest::addColumn<int>("pauseMillis");

    QTest::newRow("still counting") << 20000 << 0;
    QTest::newRow("count done, its news on the way") << 0 << 100;
}

void tst_QuestionCounts::cacheGoneWhileCounting()
{
    QFETCH(int, extraQuestions);
    QFETCH(int, pauseMillis);
    QJsonArray bank = filterBank();
    for (int i = 0; i < extraQuestions; ++i)
        bank.append(question(QStringLiteral("g%1").arg(i), sport, QStringLiteral("پرسش %1؟").arg(i)));
    DataDir data;
    auto *bridge = new ApplicationBridge(data.path());
    bridge->setQuestionList(bank);
    bridge->questionSummary()->setOnTheSpotLimit(0);
    int readySignals = 0;
    connect(bridge->questionSummary(), &QuestionSummaryCache::ready, this, [&] { ++readySignals; });

    QVERIFY(bridge->requestQuestionBankSummary().isEmpty());
    QThread::msleep(pauseMillis);
    delete bridge;
    QTest::qWait(100);
    QCOMPARE(readySignals, 0);
}

QTEST_GUILESS_MAIN(tst_QuestionCounts)
#include "tst_questioncounts.moc"
