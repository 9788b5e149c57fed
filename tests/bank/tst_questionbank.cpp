// Checks the bundled question bank (data/questions.json): record shape, the
// eight category titles, and the text conventions the quiz screens rely on.

#include <algorithm>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

constexpr int kMinPerCategory = 12;

// Failure text that names the record, so a broken entry is easy to find.
QByteArray fault(const QJsonObject &record, const char *what, const QString &key = QString())
{
    QString text =
            record.value(kIdKey).toString(QStringLiteral("(no id)")) + QStringLiteral(": ") + QLatin1String(what);
    if (!key.isEmpty())
        text += QStringLiteral(" \"") + key + QLatin1Char('"');
    return text.toUtf8();
}

} // namespace

class TestQuestionBank : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordShape();
    void idsAndQuestionsUnique();
    void optionsDistinct();
    void categoryFilled_data();
    void categoryFilled();
    void noUnknownCategory();
    void textClean_data();
    void textClean();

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
        QVERIFY2(value == double(points.toInteger()) && value >= 5 && value <= 20,
                 fault(record, "points are not an integer in 5..20").constData());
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

        const QString question = record.value(kQuestionKey).toString().simplified();
        QVERIFY2(!question.isEmpty(), fault(record, "empty question").constData());
        QVERIFY2(!questions.contains(question), fault(record, "duplicate question text").constData());
        questions.insert(question);
    }
}

void TestQuestionBank::optionsDistinct()
{
    for (const QJsonObject &record : std::as_const(m_records)) {
        QSet<QString> seen;
        for (const QString &key : kOptionKeys) {
            const QString option = record.value(key).toString().simplified();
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
    const auto count = std::count_if(m_records.cbegin(), m_records.cend(), [&title](const QJsonObject &record) {
        return record.value(kCategoryKey).toString() == title;
    });
    QVERIFY2(count >= kMinPerCategory, qPrintable(QStringLiteral("only %1 questions").arg(count)));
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
    QTest::addColumn<QChar>("forbidden");
    // Arabic look-alikes of the Persian letters: invisible on screen, but they
    // break exact matching of keys and categories.
    QTest::newRow("arabic yeh") << QChar(0x064A);
    QTest::newRow("arabic kaf") << QChar(0x0643);
    // The texts are shown by labels that would take a tag as rich text.
    QTest::newRow("markup") << QChar(u'<');
}

void TestQuestionBank::textClean()
{
    QFETCH(QChar, forbidden);
    for (const QJsonObject &record : std::as_const(m_records)) {
        for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
            QVERIFY2(!it.key().contains(forbidden), fault(record, "in key", it.key()).constData());
            if (it.value().isString())
                QVERIFY2(!it.value().toString().contains(forbidden),
                         fault(record, "in value of", it.key()).constData());
        }
    }
}

QTEST_APPLESS_MAIN(TestQuestionBank)

#include "tst_questionbank.moc"
