// Checks the bundled question bank (data/questions.json): record shape, the
// eight category titles, and the mechanical part of the editorial rules: a
// question can be read out against the ten-second clock, works when the host
// reads it without its options (speed challenge), is spelled in standard
// Persian, and every category holds enough, well spread questions for a party.

#include <algorithm>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QtTest>

namespace {

// The bridge matches keys and categories code unit for code unit, so they are
// spelled out as escapes rather than typed in Persian.
const QString kCategoryKey = QString::fromUtf16(u"\u062F\u0633\u062A\u0647 \u0628\u0646\u062F\u06CC");
const QString kQuestionKey = QString::fromUtf16(u"\u0633\u0648\u0627\u0644");
const QString kRightKey = QString::fromUtf16(u"\u06AF\u0632\u06CC\u0646\u0647 \u0635\u062D\u06CC\u062D");
const QString kPointsKey = QString::fromUtf16(u"\u0627\u0645\u062A\u06CC\u0627\u0632");
const QString kIdKey = QStringLiteral("_id");
const QStringList kOptionKeys = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};

struct Category
{
    const char *tag;
    const char16_t *title;
};

// The titles of the category screen; a question is only reachable when its
// category equals one of them exactly.
const Category kCategories[] = {
        {"work",
         u"\u0628\u0647\u0631\u0647 \u0648\u0631\u06CC \u062F\u0631 \u06A9\u0627\u0631 \u0648 "
         u"\u0635\u0646\u0639\u062A"},
        {"science",
         u"\u0639\u0644\u0645\u060C \u0637\u0628\u06CC\u0639\u062A \u0648 \u062F\u0627\u0646\u0634 "
         u"\u0639\u0645\u0648\u0645\u06CC"},
        {"arts-sports", u"\u0647\u0646\u0631\u06CC \u0648 \u0648\u0631\u0632\u0634\u06CC"},
        {"iran",
         u"\u0627\u06CC\u0631\u0627\u0646 \u0634\u0646\u0627\u0633\u06CC \u0648 \u0647\u0648\u06CC\u062A "
         u"\u0645\u0644\u06CC"},
        {"books",
         u"\u06A9\u062A\u0627\u0628 \u0634\u0646\u0627\u0633\u06CC \u0648 \u0641\u0631\u0647\u0646\u06AF "
         u"\u0645\u0637\u0627\u0644\u0639\u0647"},
        {"family",
         u"\u062E\u0627\u0646\u0648\u0627\u062F\u0647\u060C \u062A\u0631\u0628\u06CC\u062A \u0648 "
         u"\u0633\u0628\u06A9 \u0632\u0646\u062F\u06AF\u06CC \u0641\u0631\u0647\u0646\u06AF\u06CC"},
        {"religion",
         u"\u0645\u0630\u0647\u0628\u06CC\u060C \u0627\u062E\u0644\u0627\u0642\u06CC \u0648 "
         u"\u0627\u062D\u06A9\u0627\u0645 \u0631\u0648\u0632\u0645\u0631\u0647"},
        {"history", u"\u062A\u0627\u0631\u06CC\u062E \u0627\u06CC\u0631\u0627\u0646 \u0648 \u062C\u0647\u0627\u0646"},
};

// A two-hour party with four to six families asks 60 to 100 questions; forty
// per category leave room for a second party and for favourite categories.
constexpr int kMinPerCategory = 40;

// Read aloud together with the four options inside the ten-second clock.
constexpr int kMaxWords = 20;

const QList<int> kPointLevels = {5, 10, 15, 20};

// Failure text that names the record, so a broken entry is easy to find.
QByteArray fault(const QJsonObject &record, const char *what, const QString &key = QString())
{
    QString text =
            record.value(kIdKey).toString(QStringLiteral("(no id)")) + QStringLiteral(": ") + QLatin1String(what);
    if (!key.isEmpty())
        text += QStringLiteral(" \"") + key + QLatin1Char('"');
    return text.toUtf8();
}

QString right(const QJsonObject &record)
{
    return record.value(record.value(kRightKey).toString()).toString();
}

// The texts the players see: the question and its four options.
QStringList visibleTexts(const QJsonObject &record)
{
    QStringList texts = {record.value(kQuestionKey).toString()};
    for (const QString &key : kOptionKeys)
        texts << record.value(key).toString();
    return texts;
}

int wordCount(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return int(text.split(space, Qt::SkipEmptyParts).size());
}

// Two texts that differ only in spacing, ZWNJ, punctuation or yeh/kaf forms
// read the same to the players.
QString comparable(const QString &text)
{
    static const QRegularExpression noise(QStringLiteral("[\\s\\x{200C}\\x{00AB}\\x{00BB}\\x{061F}\\x{060C}.:!?()]"));
    QString folded = text;
    folded.replace(QChar(0x064A), QChar(0x06CC)).replace(QChar(0x0643), QChar(0x06A9));
    return folded.remove(noise);
}

// A number option: Persian digits with an optional decimal separator and an
// optional multiplier word, then an optional unit ("۳۰۰ هزار", "۴۲ کیلومتر").
// Returns false when the text is not of that form.
bool numberOption(const QString &text, double *value, QString *unit)
{
    static const QRegularExpression form(QStringLiteral(
            "^([\\x{06F0}-\\x{06F9}]+(?:\\x{066B}[\\x{06F0}-\\x{06F9}]+)?)"
            "(?: (\\x{0647}\\x{0632}\\x{0627}\\x{0631}|\\x{0645}\\x{06CC}\\x{0644}\\x{06CC}\\x{0648}\\x{0646}"
            "|\\x{0645}\\x{06CC}\\x{0644}\\x{06CC}\\x{0627}\\x{0631}\\x{062F}))?(?: (.+))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    QString digits;
    for (const QChar c : match.captured(1))
        digits += c == QChar(0x066B) ? QChar(u'.') : QChar(u'0' + (c.unicode() - 0x06F0));
    // Thousand, million, milliard.
    static const QHash<QString, double> factors = {
            {QString::fromUtf16(u"\u0647\u0632\u0627\u0631"), 1e3},
            {QString::fromUtf16(u"\u0645\u06CC\u0644\u06CC\u0648\u0646"), 1e6},
            {QString::fromUtf16(u"\u0645\u06CC\u0644\u06CC\u0627\u0631\u062F"), 1e9},
    };
    const double factor = factors.value(match.captured(2), 1);
    *value = digits.toDouble() * factor;
    *unit = match.captured(3);
    return true;
}

} // namespace

class TestQuestionBank : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordShape();
    void idsAndQuestionsUnique();
    void idForm();
    void optionsDistinct();
    void categoryFilled_data();
    void categoryFilled();
    void noUnknownCategory();
    void textClean_data();
    void textClean();
    void readAloud();
    void readableWithoutOptions_data();
    void readableWithoutOptions();
    void answerNotInQuestion();
    void numbersAscending();

private:
    QList<QJsonObject> m_records;
};

void TestQuestionBank::initTestCase()
{
    QFile file(QStringLiteral(TRIVION_SOURCE_DIR "/data/questions.json"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QVERIFY2(doc.isArray(), "top level is not an array");

    const QJsonArray array = doc.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        QVERIFY2(array.at(i).isObject(), qPrintable(QStringLiteral("element %1 is not an object").arg(i)));
        m_records.append(array.at(i).toObject());
    }
    QVERIFY(!m_records.isEmpty());
}

void TestQuestionBank::recordShape()
{
    const QStringList stringKeys = QStringList(kOptionKeys) << kIdKey << kCategoryKey << kQuestionKey << kRightKey;
    QStringList expectedKeys = QStringList(stringKeys) << kPointsKey;
    expectedKeys.sort();

    for (const QJsonObject &record : std::as_const(m_records)) {
        QStringList keys = record.keys();
        keys.sort();
        QVERIFY2(keys == expectedKeys, fault(record, "unexpected key set").constData());

        for (const QString &key : stringKeys)
            QVERIFY2(record.value(key).isString(), fault(record, "not a string:", key).constData());

        const QString right = record.value(kRightKey).toString();
        QVERIFY2(kOptionKeys.contains(right), fault(record, "right letter is not A-D:", right).constData());

        // Points go straight to the family's integer score.
        const QJsonValue points = record.value(kPointsKey);
        QVERIFY2(points.isDouble(), fault(record, "points are not a number").constData());
        const double value = points.toDouble();
        QVERIFY2(value == double(points.toInteger()) && kPointLevels.contains(int(value)),
                 fault(record, "points are not one of 5, 10, 15, 20").constData());
    }
}

void TestQuestionBank::idsAndQuestionsUnique()
{
    QSet<QString> ids;
    QSet<QString> questions;
    for (const QJsonObject &record : std::as_const(m_records)) {
        // Answering removes the first record carrying the id, so a shared id
        // would remove the wrong question.
        const QString id = record.value(kIdKey).toString();
        QVERIFY2(!id.trimmed().isEmpty(), fault(record, "empty id").constData());
        QVERIFY2(!ids.contains(id), fault(record, "duplicate id").constData());
        ids.insert(id);

        const QString question = comparable(record.value(kQuestionKey).toString());
        QVERIFY2(!question.isEmpty(), fault(record, "empty question").constData());
        QVERIFY2(!questions.contains(question), fault(record, "duplicate question text").constData());
        questions.insert(question);
    }
}

void TestQuestionBank::idForm()
{
    // New questions get record ids like every other record: version-7 UUIDs,
    // lower case, without braces. The first bundled questions keep their short
    // ids, so a host's bank and answer log still recognise them.
    static const QRegularExpression v7(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    static const QRegularExpression legacy(
            QStringLiteral("^(kar|elm|honar|iran|ketab|khanevadeh|mazhab|tarikh)-[0-9]{2}$"));
    const qint64 earliest = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();

    for (const QJsonObject &record : std::as_const(m_records)) {
        const QString id = record.value(kIdKey).toString();
        if (legacy.match(id).hasMatch())
            continue;
        QVERIFY2(v7.match(id).hasMatch(),
                 fault(record, "id is neither a version-7 UUID nor a first-bank id").constData());
        // The first 48 bits are the creation time in Unix milliseconds.
        const qint64 made = QStringView(id).left(8).toLongLong(nullptr, 16) << 16
                | QStringView(id).mid(9, 4).toLongLong(nullptr, 16);
        QVERIFY2(made >= earliest && made <= now, fault(record, "id carries an impossible creation time").constData());
    }
}

void TestQuestionBank::optionsDistinct()
{
    for (const QJsonObject &record : std::as_const(m_records)) {
        QSet<QString> seen;
        for (const QString &key : kOptionKeys) {
            const QString option = comparable(record.value(key).toString());
            QVERIFY2(!option.isEmpty(), fault(record, "empty option", key).constData());
            QVERIFY2(!seen.contains(option), fault(record, "repeated option", key).constData());
            seen.insert(option);
        }
    }
}

void TestQuestionBank::categoryFilled_data()
{
    QTest::addColumn<QString>("title");
    for (const Category &category : kCategories)
        QTest::newRow(category.tag) << QString::fromUtf16(category.title);
}

void TestQuestionBank::categoryFilled()
{
    QFETCH(QString, title);
    QList<QJsonObject> records;
    std::copy_if(m_records.cbegin(), m_records.cend(), std::back_inserter(records),
                 [&title](const QJsonObject &record) { return record.value(kCategoryKey).toString() == title; });
    const int count = int(records.size());
    QVERIFY2(count >= kMinPerCategory, qPrintable(QStringLiteral("only %1 questions").arg(count)));

    // Players learn a favourite letter quickly when the right answers cluster.
    QHash<QString, int> letters;
    QSet<int> levels;
    for (const QJsonObject &record : std::as_const(records)) {
        ++letters[record.value(kRightKey).toString()];
        levels.insert(record.value(kPointsKey).toInt());
    }
    for (const QString &letter : kOptionKeys) {
        const int share = letters.value(letter);
        QVERIFY2(share >= count / 4 - 2 && share <= (count + 3) / 4 + 2,
                 qPrintable(QStringLiteral("%1 of %2 right answers are %3").arg(share).arg(count).arg(letter)));
    }

    // Every category offers easy and hard questions alike.
    for (const int level : kPointLevels)
        QVERIFY2(levels.contains(level), qPrintable(QStringLiteral("no question worth %1 points").arg(level)));
}

void TestQuestionBank::noUnknownCategory()
{
    QSet<QString> titles;
    for (const Category &category : kCategories)
        titles.insert(QString::fromUtf16(category.title));

    for (const QJsonObject &record : std::as_const(m_records)) {
        const QString category = record.value(kCategoryKey).toString();
        QVERIFY2(titles.contains(category), fault(record, "unknown category", category).constData());
    }
}

void TestQuestionBank::textClean_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("everyString");

    // Arabic look-alikes of the Persian letters: invisible on screen, but they
    // break exact matching of keys and categories.
    QTest::newRow("arabic yeh") << QStringLiteral("\\x{064A}") << true;
    QTest::newRow("arabic kaf") << QStringLiteral("\\x{0643}") << true;
    QTest::newRow("alef maksura for yeh") << QStringLiteral("\\x{0649}") << true;
    // The texts are shown by labels that would take a tag as rich text.
    QTest::newRow("markup") << QStringLiteral("<") << true;

    // Standard Persian typography in what the players read.
    QTest::newRow("latin digit") << QStringLiteral("[0-9]") << false;
    QTest::newRow("arabic-indic digit") << QStringLiteral("[\\x{0660}-\\x{0669}]") << false;
    QTest::newRow("latin question mark") << QStringLiteral("\\?") << false;
    QTest::newRow("latin comma") << QStringLiteral(",") << false;
    QTest::newRow("latin quotes") << QStringLiteral("[\"'\\x{201C}\\x{201D}\\x{2018}\\x{2019}]") << false;
    QTest::newRow("unclosed guillemet") << QStringLiteral("\\x{00AB}[^\\x{00BB}]*(\\x{00AB}|$)") << false;
    QTest::newRow("unopened guillemet") << QStringLiteral("(^|\\x{00BB})[^\\x{00AB}]*\\x{00BB}") << false;
    QTest::newRow("space at an edge") << QStringLiteral("^\\s|\\s$") << false;
    QTest::newRow("run of spaces") << QStringLiteral("\\s\\s") << false;
    QTest::newRow("space before punctuation") << QStringLiteral("\\s[\\x{061F}\\x{060C}:!]") << false;
    QTest::newRow("stray zwnj") << QStringLiteral("^\\x{200C}|\\x{200C}$|\\s\\x{200C}|\\x{200C}\\s|\\x{200C}\\x{200C}")
                                << false;
    // Prefixes and suffixes that standard spelling joins with a ZWNJ.
    QTest::newRow("detached mi") << QStringLiteral("(^|\\s)\\x{0646}?\\x{0645}\\x{06CC}\\s") << false;
    QTest::newRow("detached plural or superlative")
            << QStringLiteral("\\s(\\x{0647}\\x{0627}|\\x{0647}\\x{0627}\\x{06CC}|\\x{0647}\\x{0627}\\x{06CC}\\x{06CC}"
                              "|\\x{062A}\\x{0631}\\x{06CC}\\x{0646})(\\s|$|[\\x{061F}\\x{060C}])")
            << false;
}

void TestQuestionBank::textClean()
{
    QFETCH(QString, pattern);
    QFETCH(bool, everyString);
    const QRegularExpression forbidden(pattern);
    QVERIFY2(forbidden.isValid(), qPrintable(forbidden.errorString()));

    for (const QJsonObject &record : std::as_const(m_records)) {
        if (everyString) {
            for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
                QVERIFY2(!forbidden.match(it.key()).hasMatch(), fault(record, "in key", it.key()).constData());
                if (it.value().isString())
                    QVERIFY2(!forbidden.match(it.value().toString()).hasMatch(),
                             fault(record, "in value of", it.key()).constData());
            }
        } else {
            for (const QString &text : visibleTexts(record))
                QVERIFY2(!forbidden.match(text).hasMatch(), fault(record, "in", text).constData());
        }
    }
}

void TestQuestionBank::readAloud()
{
    for (const QJsonObject &record : std::as_const(m_records)) {
        const QString question = record.value(kQuestionKey).toString();
        QVERIFY2(question.endsWith(QChar(0x061F)) && question.count(QChar(0x061F)) == 1,
                 fault(record, "question does not end with its one question mark").constData());

        int words = 0;
        for (const QString &text : visibleTexts(record))
            words += wordCount(text);
        QVERIFY2(words <= kMaxWords,
                 fault(record, qPrintable(QStringLiteral("%1 words in question and options").arg(words))).constData());
    }
}

void TestQuestionBank::readableWithoutOptions_data()
{
    // In the speed challenge the host reads the question alone, so it must not
    // lean on its options, and no option may point at the others.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("inOptions");
    QTest::newRow("which of these") << QStringLiteral(
            "\\x{06A9}\\x{062F}\\x{0627}\\x{0645}[\\s\\x{200C}]?\\x{06CC}\\x{06A9} "
            "\\x{0627}\\x{0632} \\x{0627}\\x{06CC}\\x{0646}")
                                    << false;
    QTest::newRow("the word option") << QStringLiteral("\\x{06AF}\\x{0632}\\x{06CC}\\x{0646}\\x{0647}") << false;
    QTest::newRow("items below or above")
            << QStringLiteral("\\x{0645}\\x{0648}\\x{0627}\\x{0631}\\x{062F} "
                              "(\\x{0632}\\x{06CC}\\x{0631}|\\x{0628}\\x{0627}\\x{0644}\\x{0627})")
            << false;
    QTest::newRow("option names an option") << QStringLiteral("\\x{06AF}\\x{0632}\\x{06CC}\\x{0646}\\x{0647}") << true;
    QTest::newRow("all of them") << QStringLiteral(
            "^\\x{0647}\\x{0645}\\x{0647} (\\x{0645}\\x{0648}\\x{0627}\\x{0631}\\x{062F}"
            "|\\x{06AF}\\x{0632}\\x{06CC}\\x{0646}\\x{0647})")
                                 << true;
    QTest::newRow("none of them") << QStringLiteral(
            "^\\x{0647}\\x{06CC}\\x{0686}[\\s\\x{200C}]?\\x{06A9}\\x{062F}\\x{0627}\\x{0645}")
                                  << true;
}

void TestQuestionBank::readableWithoutOptions()
{
    QFETCH(QString, pattern);
    QFETCH(bool, inOptions);
    const QRegularExpression forbidden(pattern);
    QVERIFY2(forbidden.isValid(), qPrintable(forbidden.errorString()));

    for (const QJsonObject &record : std::as_const(m_records)) {
        if (!inOptions) {
            QVERIFY2(!forbidden.match(record.value(kQuestionKey).toString()).hasMatch(),
                     fault(record, "question leans on its options").constData());
            continue;
        }
        for (const QString &key : kOptionKeys)
            QVERIFY2(!forbidden.match(record.value(key).toString()).hasMatch(),
                     fault(record, "option points at the others", key).constData());
    }
}

void TestQuestionBank::answerNotInQuestion()
{
    // Whole words only: "۲۰" inside "۸۰/۲۰" is a give-away, "آرام" inside
    // "آرامگاه" is not.
    static const QRegularExpression punctuation(QStringLiteral("[\\x{00AB}\\x{00BB}\\x{061F}\\x{060C}:!()]"));
    const auto words = [](QString text) {
        return QLatin1Char(' ') + text.replace(punctuation, QStringLiteral(" ")).simplified() + QLatin1Char(' ');
    };
    for (const QJsonObject &record : std::as_const(m_records)) {
        const QString answer = words(right(record));
        QVERIFY2(!words(record.value(kQuestionKey).toString()).contains(answer),
                 fault(record, "question contains its own answer").constData());
    }
}

void TestQuestionBank::numbersAscending()
{
    // Number options in ascending order let players find a value at a glance.
    for (const QJsonObject &record : std::as_const(m_records)) {
        QList<double> values;
        QSet<QString> units;
        for (const QString &key : kOptionKeys) {
            double value = 0;
            QString unit;
            if (!numberOption(record.value(key).toString(), &value, &unit))
                break;
            values << value;
            units.insert(unit);
        }
        if (values.size() != kOptionKeys.size() || units.size() != 1)
            continue;
        QVERIFY2(std::is_sorted(values.cbegin(), values.cend(), std::less_equal<double>()),
                 fault(record, "number options are not in ascending order").constData());
    }
}

QTEST_APPLESS_MAIN(TestQuestionBank)

#include "tst_questionbank.moc"
