#include "questioncategories.h"
#include "questionkeys.h"
#include "questiontext.h"
#include "questionvalidator.h"

#include <QtTest>

// Cleaning typed text, matching category titles however they are spelt, and
// checking a question before it is stored.
class tst_QuestionText : public QObject
{
    Q_OBJECT

private slots:
    void normalized_data();
    void normalized();
    void looselyEqual_data();
    void looselyEqual();
    void categories_data();
    void categories();
    void validate_data();
    void validate();
    void validRecordIsNormalised();
    void parsePoints_data();
    void parsePoints();
    void parseLetter_data();
    void parseLetter();
};

static const QString zwnj = QString(QChar(0x200C));

void tst_QuestionText::normalized_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("arabic yeh and kaf") << QStringLiteral(u"\u064A\u0643") << QStringLiteral(u"\u06CC\u06A9");
    QTest::newRow("trimmed") << " \t سلام \n"
                             << "سلام";
    QTest::newRow("space runs") << "یک   دو \t سه"
                                << "یک دو سه";
    QTest::newRow("no-break space") << QStringLiteral(u"یک\u00A0\u00A0دو") << "یک دو";
    QTest::newRow("line break kept") << "یک\nدو"
                                     << "یک\nدو";
    QTest::newRow("zwnj kept") << QStringLiteral(u"می\u200Cروم") << QStringLiteral(u"می\u200Cروم");
    // Nothing else is rewritten: digits, hamza, Arabic heh and punctuation stay.
    QTest::newRow("nothing else") << QStringLiteral(u"سؤال ١٢ ة ? , ى") << QStringLiteral(u"سؤال ١٢ ة ? , ى");
    QTest::newRow("empty") << "   "
                           << "";
}

void tst_QuestionText::normalized()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(QuestionText::normalized(input), expected);
}

void tst_QuestionText::looselyEqual_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << "کتاب"
                          << "کتاب" << true;
    QTest::newRow("zwnj and space") << ("کتاب" + zwnj + "شناسی") << "کتاب شناسی" << true;
    QTest::newRow("zwnj and none") << ("کتاب" + zwnj + "شناسی") << "کتابشناسی" << true;
    QTest::newRow("arabic letters") << QStringLiteral(u"\u0643\u062A\u0627\u0628 \u0634\u0646\u0627\u0633\u064A")
                                    << QStringLiteral(u"کتاب شناسی") << true;
    QTest::newRow("surrounding space") << " تاریخ  "
                                       << "تاریخ" << true;
    QTest::newRow("other word") << "کتاب"
                                << "کباب" << false;
    QTest::newRow("prefix") << "کتاب"
                            << "کتابها" << false;
    QTest::newRow("both empty") << "" << zwnj << true;
}

void tst_QuestionText::looselyEqual()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QCOMPARE(QuestionText::looselyEqual(a, b), equal);
    QCOMPARE(QuestionText::looselyEqual(b, a), equal);
    QCOMPARE(QuestionText::looseKey(a) == QuestionText::looseKey(b), equal);
    if (equal)
        QCOMPARE(QuestionText::looseHash(a), QuestionText::looseHash(b));
}

void tst_QuestionText::categories_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    const QString productivity = "بهره وری در کار و صنعت";
    const QString productivityShown = "بهره" + zwnj + "وری در کار و صنعت";
    QTest::newRow("stored title") << productivity << productivity << productivityShown;
    QTest::newRow("standard spelling") << productivityShown << productivity << productivityShown;
    QTest::newRow("joined") << "بهرهوری در کار و صنعت" << productivity << productivityShown;
    QTest::newRow("iran studies") << ("ایران" + zwnj + "شناسی و هویت ملی") << "ایران شناسی و هویت ملی"
                                  << ("ایران" + zwnj + "شناسی و هویت ملی");
    QTest::newRow("book studies, arabic yeh")
            << QStringLiteral(u"کتاب شناسي و فرهنگ مطالعه") << "کتاب شناسی و فرهنگ مطالعه"
            << ("کتاب" + zwnj + "شناسی و فرهنگ مطالعه");
    QTest::newRow("unchanged title") << "تاریخ ایران و جهان"
                                     << "تاریخ ایران و جهان"
                                     << "تاریخ ایران و جهان";
    QTest::newRow("unknown") << "آشپزی"
                             << ""
                             << "آشپزی";
}

void tst_QuestionText::categories()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(QuestionCategories::canonical(typed), stored);
    QCOMPARE(QuestionCategories::display(typed), shown);
    const QJsonObject record {{QuestionKeys::category(), typed}};
    for (const QuestionCategories::Category &category : QuestionCategories::all())
        QCOMPARE(QuestionCategories::matches(record, category.title), category.title == stored);
}

static QJsonObject goodInput()
{
    return {{QuestionKeys::category(), "هنری و ورزشی"},
            {QuestionKeys::question(), "رنگ آسمان؟"},
            {"A", "آبی"},
            {"B", "سبز"},
            {"C", "زرد"},
            {"D", "قرمز"},
            {QuestionKeys::answer(), "A"},
            {QuestionKeys::points(), "10"}};
}

void tst_QuestionText::validate_data()
{
    QTest::addColumn<QJsonObject>("input");
    // Each problem as "<key>: <words the message must contain>".
    QTest::addColumn<QStringList>("problems");

    const auto with = [](const QString &key, const QJsonValue &value) {
        QJsonObject input = goodInput();
        input.insert(key, value);
        return input;
    };
    QTest::newRow("good") << goodInput() << QStringList();
    QTest::newRow("points as number") << with(QuestionKeys::points(), 1000) << QStringList();
    QTest::newRow("persian digits") << with(QuestionKeys::points(), "۲۰") << QStringList();
    QTest::newRow("lower-case letter") << with(QuestionKeys::answer(), "d") << QStringList();
    QTest::newRow("blank question") << with(QuestionKeys::question(), "  ")
                                    << QStringList({"سوال: «متن سؤال» خالی است."});
    QTest::newRow("missing option") << with("C", QJsonValue()) << QStringList({"C: «گزینهٔ C» خالی است."});
    QTest::newRow("equal options") << with("D", "  آبی ") << QStringList({"D: «گزینهٔ D» با «گزینهٔ A» یکی است"});
    QTest::newRow("options equal once normalised")
            << with("B", QStringLiteral(u"آبي")) << QStringList({"B: «گزینهٔ B» با «گزینهٔ A» یکی است"});
    QTest::newRow("letter E") << with(QuestionKeys::answer(), "E") << QStringList({"گزینه صحیح: «گزینهٔ درست» باید"});
    QTest::newRow("no letter") << with(QuestionKeys::answer(), "") << QStringList({"گزینه صحیح: «گزینهٔ درست» خالی"});
    QTest::newRow("points zero") << with(QuestionKeys::points(), "0") << QStringList({"امتیاز: «امتیاز» باید"});
    QTest::newRow("points 1001") << with(QuestionKeys::points(), 1001) << QStringList({"امتیاز: «امتیاز» باید"});
    QTest::newRow("points fraction") << with(QuestionKeys::points(), "2.5") << QStringList({"امتیاز: «امتیاز» باید"});
    QTest::newRow("points word") << with(QuestionKeys::points(), "ده") << QStringList({"امتیاز: «امتیاز» باید"});
    QTest::newRow("points empty") << with(QuestionKeys::points(), "") << QStringList({"امتیاز: «امتیاز» خالی"});
    QTest::newRow("unknown category") << with(QuestionKeys::category(), "آشپزی")
                                      << QStringList({"دسته بندی: «دسته\u200Cبندی» «آشپزی» یکی از هشت"});
    QTest::newRow("no category") << with(QuestionKeys::category(), "")
                                 << QStringList({"دسته بندی: «دسته\u200Cبندی» انتخاب نشده"});
    QTest::newRow("everything empty") << QJsonObject()
                                      << QStringList({"دسته بندی: انتخاب نشده", "سوال: خالی", "A: خالی", "B: خالی",
                                                      "C: خالی", "D: خالی", "گزینه صحیح: خالی", "امتیاز: خالی"});
}

void tst_QuestionText::validate()
{
    QFETCH(QJsonObject, input);
    QFETCH(QStringList, problems);
    const QuestionValidator::Result result = QuestionValidator::validate(input);
    QCOMPARE(result.problems.size(), problems.size());
    QCOMPARE(result.isValid(), problems.isEmpty());
    for (qsizetype i = 0; i < problems.size(); ++i) {
        const QString expected = problems.at(i);
        const qsizetype colon = expected.indexOf(": ");
        QCOMPARE(result.problems.at(i).field, expected.left(colon));
        QVERIFY2(result.problems.at(i).message.contains(expected.mid(colon + 2)),
                 qPrintable(result.problems.at(i).message));
        // Every message names its field.
        QVERIFY(result.problems.at(i).message.contains(QuestionValidator::fieldName(result.problems.at(i).field)));
    }
}

void tst_QuestionText::validRecordIsNormalised()
{
    const QJsonObject input {{QuestionKeys::category(), "ایران" + zwnj + "شناسی  و هویت ملی"},
                             {QuestionKeys::question(), QStringLiteral(u"  پايتخت   کدام است؟ ")},
                             {"A", "تهران"},
                             {"B", QStringLiteral(u"کرمان")},
                             {"C", QStringLiteral(u"\u0643\u0631\u062C")},
                             {"D", "یزد"},
                             {QuestionKeys::answer(), "الف"},
                             {QuestionKeys::points(), "۱۵"},
                             {"extra", "dropped"}};
    const QuestionValidator::Result result = QuestionValidator::validate(input);
    QVERIFY(result.isValid());
    const QJsonObject expected {{QuestionKeys::category(), "ایران شناسی و هویت ملی"},
                                {QuestionKeys::question(), QStringLiteral(u"پایتخت کدام است؟")},
                                {"A", "تهران"},
                                {"B", "کرمان"},
                                {"C", QStringLiteral(u"\u06A9\u0631\u062C")},
                                {"D", "یزد"},
                                {QuestionKeys::answer(), "A"},
                                {QuestionKeys::points(), 15}};
    QCOMPARE(result.record, expected);
}

void tst_QuestionText::parsePoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("1000") << "1000" << 1000;
    QTest::newRow("spaces") << " 15 " << 15;
    QTest::newRow("persian") << "۱۰۰" << 100;
    QTest::newRow("arabic-indic") << QStringLiteral(u"\u0662\u0665") << 25;
    QTest::newRow("zero fraction") << "10.00" << 10;
    QTest::newRow("0") << "0" << -1;
    QTest::newRow("1001") << "1001" << -1;
    QTest::newRow("negative") << "-5" << -1;
    QTest::newRow("fraction") << "7.5" << -1;
    QTest::newRow("trailing dot") << "7." << -1;
    QTest::newRow("huge") << "99999999999" << -1;
    QTest::newRow("letters") << "10a" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_QuestionText::parsePoints()
{
    QFETCH(QString, text);
    QFETCH(int, points);
    QCOMPARE(QuestionValidator::parsePoints(text), points);
}

void tst_QuestionText::parseLetter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("letter");
    QTest::newRow("A") << "A"
                       << "A";
    QTest::newRow("lower d") << " d "
                             << "D";
    QTest::newRow("persian alef") << "الف"
                                  << "A";
    QTest::newRow("persian jim") << "ج"
                                 << "C";
    QTest::newRow("digit") << "2"
                           << "B";
    QTest::newRow("persian digit") << "۴"
                                   << "D";
    QTest::newRow("E") << "E"
                       << "";
    QTest::newRow("AB") << "AB"
                        << "";
    QTest::newRow("5") << "5"
                       << "";
}

void tst_QuestionText::parseLetter()
{
    QFETCH(QString, text);
    QFETCH(QString, letter);
    QCOMPARE(QuestionValidator::parseLetter(text), letter);
}

QTEST_GUILESS_MAIN(tst_QuestionText)
#include "tst_questiontext.moc"
