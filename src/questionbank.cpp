#include "questionbank.h"

#include "questioncategories.h"
#include "questionkeys.h"
#include "questiontable.h"
#include "questiontext.h"
#include "questionvalidator.h"
#include "recordid.h"

#include <QHash>
#include <QSet>

namespace QuestionBank {

namespace {

// The keys a table row is read into, in the column order of a table
// without a header row (and of the export).
QStringList columnKeys()
{
    return {QuestionKeys::category(), QuestionKeys::question(), QStringLiteral("A"),    QStringLiteral("B"),
            QStringLiteral("C"),      QStringLiteral("D"),      QuestionKeys::answer(), QuestionKeys::points()};
}

QString headerForm(const QString &name)
{
    return QuestionText::looseKey(QuestionText::normalized(name)).toCaseFolded();
}

// Header names a host may use for each column, Persian and English; compared
// without regard to case, spaces and zero-width non-joiners.
const QHash<QString, QString> &headerNames()
{
    static const QHash<QString, QString> names = [] {
        const QList<QPair<QString, QStringList>> aliases = {
                {QuestionKeys::id(), {QStringLiteral("_id"), QStringLiteral("id"), QStringLiteral(u"شناسه")}},
                {QuestionKeys::category(),
                 {QStringLiteral(u"دسته بندی"), QStringLiteral(u"دسته"), QStringLiteral("category")}},
                {QuestionKeys::question(),
                 {QStringLiteral(u"سوال"), QStringLiteral(u"سؤال"), QStringLiteral(u"متن سوال"),
                  QStringLiteral(u"متن سؤال"), QStringLiteral("question")}},
                {QStringLiteral("A"),
                 {QStringLiteral("A"), QStringLiteral("option A"), QStringLiteral(u"گزینه A"),
                  QStringLiteral(u"گزینهٔ A"), QStringLiteral(u"گزینه الف")}},
                {QStringLiteral("B"),
                 {QStringLiteral("B"), QStringLiteral("option B"), QStringLiteral(u"گزینه B"),
                  QStringLiteral(u"گزینهٔ B"), QStringLiteral(u"گزینه ب")}},
                {QStringLiteral("C"),
                 {QStringLiteral("C"), QStringLiteral("option C"), QStringLiteral(u"گزینه C"),
                  QStringLiteral(u"گزینهٔ C"), QStringLiteral(u"گزینه ج")}},
                {QStringLiteral("D"),
                 {QStringLiteral("D"), QStringLiteral("option D"), QStringLiteral(u"گزینه D"),
                  QStringLiteral(u"گزینهٔ D"), QStringLiteral(u"گزینه د")}},
                {QuestionKeys::answer(),
                 {QStringLiteral(u"گزینه صحیح"), QStringLiteral(u"گزینهٔ صحیح"), QStringLiteral(u"گزینه درست"),
                  QStringLiteral(u"گزینهٔ درست"), QStringLiteral(u"پاسخ"), QStringLiteral(u"پاسخ درست"),
                  QStringLiteral(u"جواب"), QStringLiteral("answer"), QStringLiteral("correct"),
                  QStringLiteral("correct answer"), QStringLiteral("right answer")}},
                {QuestionKeys::points(),
                 {QStringLiteral(u"امتیاز"), QStringLiteral("points"), QStringLiteral("score")}},
        };
        QHash<QString, QString> result;
        for (const auto &[key, list] : aliases) {
            for (const QString &name : list)
                result.insert(headerForm(name), key);
        }
        return result;
    }();
    return names;
}

bool isBlank(const QuestionTable::Row &row)
{
    for (const QString &field : row.fields) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return true;
}

QString persianNumber(qsizetype number)
{
    QString text = QString::number(number);
    for (QChar &c : text)
        c = QChar(char16_t(0x06F0 + (c.unicode() - u'0')));
    return text;
}

// What is already there, to tell a new question from a repeated one.
class KnownQuestions
{
public:
    KnownQuestions(const QJsonArray &bank, const QJsonArray &log)
    {
        for (const QJsonArray *records : {&bank, &log}) {
            for (const QJsonValue element : *records)
                add(element.toObject());
        }
    }

    bool contains(const QJsonObject &record) const
    {
        const QString id = record.value(QuestionKeys::id()).toString();
        return (!id.isEmpty() && m_ids.contains(id)) || m_questions.contains(questionKey(record));
    }

    void add(const QJsonObject &record)
    {
        const QString id = record.value(QuestionKeys::id()).toString();
        if (!id.isEmpty())
            m_ids.insert(id);
        const QString key = questionKey(record);
        if (!key.isEmpty())
            m_questions.insert(key);
    }

private:
    static QString questionKey(const QJsonObject &record)
    {
        return QuestionText::looseKey(record.value(QuestionKeys::question()).toString());
    }

    QSet<QString> m_ids;
    QSet<QString> m_questions;
};

QStringList idsOf(const QJsonArray &records)
{
    QStringList ids;
    for (const QJsonValue element : records) {
        const QString id = element.toObject().value(QuestionKeys::id()).toString();
        if (!id.isEmpty())
            ids.append(id);
    }
    return ids;
}

} // namespace

QJsonObject ImportPreview::toJson() const
{
    QJsonArray bad;
    for (const BadRow &row : badRows)
        bad.append(QJsonObject {{QStringLiteral("row"), row.row},
                                {QStringLiteral("field"), row.field},
                                {QStringLiteral("reason"), row.reason}});
    QSet<int> distinctRows;
    for (const BadRow &row : badRows)
        distinctRows.insert(row.row);
    return {{QStringLiteral("error"), error},
            {QStringLiteral("records"), records},
            {QStringLiteral("good"), records.size()},
            {QStringLiteral("duplicates"), duplicates},
            {QStringLiteral("badRowCount"), distinctRows.size()},
            {QStringLiteral("badRows"), bad}};
}

ImportPreview previewImport(const QString &text, const QJsonArray &bank, const QJsonArray &log)
{
    ImportPreview preview;
    const QList<QuestionTable::Row> rows = QuestionTable::parse(text, QuestionTable::detectSeparator(text));

    qsizetype first = 0;
    while (first < rows.size() && isBlank(rows.at(first)))
        ++first;
    if (first == rows.size()) {
        preview.error = QStringLiteral(u"هیچ ردیفی برای خواندن پیدا نشد.");
        return preview;
    }

    // A first row that names the question column and at least two others is
    // the header; the columns may then come in any order, and unknown ones
    // are passed over.
    QStringList columns = columnKeys();
    bool hasHeader = false;
    {
        QStringList named;
        int known = 0;
        for (const QString &field : rows.at(first).fields) {
            const QString key = headerNames().value(headerForm(field));
            known += key.isEmpty() ? 0 : 1;
            named.append(named.contains(key) ? QString() : key);
        }
        if (known >= 3 && named.contains(QuestionKeys::question())) {
            hasHeader = true;
            QStringList missing;
            for (const QString &key : columnKeys()) {
                if (!named.contains(key))
                    missing.append(QStringLiteral(u"«") + QuestionValidator::fieldName(key) + QStringLiteral(u"»"));
            }
            if (!missing.isEmpty()) {
                preview.error = QStringLiteral(u"ستون\u200Cهای ") + missing.join(QStringLiteral(u"، "))
                        + QStringLiteral(u" در ردیف عنوان نیست.");
                return preview;
            }
            columns = named;
        }
    }

    KnownQuestions known(bank, log);
    for (qsizetype i = first + (hasHeader ? 1 : 0); i < rows.size(); ++i) {
        const QuestionTable::Row &row = rows.at(i);
        if (isBlank(row))
            continue;

        QJsonObject input;
        bool extraFields = false;
        for (qsizetype c = 0; c < row.fields.size(); ++c) {
            if (c < columns.size()) {
                if (!columns.at(c).isEmpty())
                    input.insert(columns.at(c), row.fields.at(c));
            } else if (!row.fields.at(c).trimmed().isEmpty()) {
                extraFields = true;
            }
        }
        if (extraFields) {
            preview.badRows.append({row.number, QString(),
                                    QStringLiteral(u"این ردیف بیش از ") + persianNumber(columns.size())
                                            + QStringLiteral(u" ستون دارد؛ شاید جداکننده یا نقل\u200Cقول "
                                                             u"جا افتاده است.")});
            continue;
        }

        const QuestionValidator::Result result = QuestionValidator::validate(input);
        if (!result.isValid()) {
            for (const QuestionValidator::Problem &problem : result.problems)
                preview.badRows.append({row.number, QuestionValidator::fieldName(problem.field), problem.message});
            continue;
        }
        QJsonObject candidate = result.record;
        const QString id = input.value(QuestionKeys::id()).toString().trimmed();
        if (!id.isEmpty())
            candidate.insert(QuestionKeys::id(), id);
        if (known.contains(candidate)) {
            ++preview.duplicates;
            continue;
        }
        known.add(candidate);
        candidate.remove(QuestionKeys::id());
        preview.records.append(candidate);
    }
    if (preview.records.isEmpty() && preview.badRows.isEmpty() && preview.duplicates == 0)
        preview.error = QStringLiteral(u"هیچ ردیفی برای خواندن پیدا نشد.");
    return preview;
}

QJsonArray newRecords(const QJsonArray &records, const QJsonArray &bank, const QJsonArray &log)
{
    KnownQuestions known(bank, log);
    QJsonArray result;
    for (const QJsonValue element : records) {
        const QuestionValidator::Result validated = QuestionValidator::validate(element.toObject());
        if (!validated.isValid() || known.contains(validated.record))
            continue;
        known.add(validated.record);
        QJsonObject record = validated.record;
        record.insert(QuestionKeys::id(), newRecordId());
        result.append(record);
    }
    return result;
}

QJsonArray askedQuestions(const QJsonArray &bank, const QJsonArray &log, const QString &category)
{
    KnownQuestions known(bank, {});
    QJsonArray latestFirst;
    for (qsizetype i = log.size() - 1; i >= 0; --i) {
        QJsonObject record = log.at(i).toObject();
        if (record.value(QuestionKeys::id()).toString().isEmpty() || known.contains(record))
            continue;
        if (!category.isEmpty() && !QuestionCategories::matches(record, category))
            continue;
        known.add(record);
        for (const QString &key : QuestionKeys::answerKeys())
            record.remove(key);
        latestFirst.append(record);
    }
    QJsonArray result;
    for (qsizetype i = latestFirst.size() - 1; i >= 0; --i)
        result.append(latestFirst.at(i));
    return result;
}

QJsonArray newBundledQuestions(const QJsonArray &bank, const QJsonArray &log, const QJsonArray &bundled)
{
    QSet<QString> ids;
    for (const QJsonArray *records : {&bank, &log}) {
        for (const QString &id : idsOf(*records))
            ids.insert(id);
    }
    QJsonArray result;
    for (const QJsonValue element : bundled) {
        const QString id = element.toObject().value(QuestionKeys::id()).toString();
        if (id.isEmpty() || ids.contains(id))
            continue;
        ids.insert(id);
        result.append(element);
    }
    return result;
}

QStringList exportHeader()
{
    return {QStringLiteral(u"دسته\u200Cبندی"),
            QStringLiteral(u"سؤال"),
            QStringLiteral("A"),
            QStringLiteral("B"),
            QStringLiteral("C"),
            QStringLiteral("D"),
            QStringLiteral(u"گزینهٔ درست"),
            QStringLiteral(u"امتیاز")};
}

QString exportCsv(const QJsonArray &bank)
{
    QString csv = QuestionTable::csvLine(exportHeader()) + QStringLiteral("\r\n");
    const QStringList keys = columnKeys();
    for (const QJsonValue element : bank) {
        const QJsonObject record = element.toObject();
        QStringList fields;
        for (const QString &key : keys) {
            const QString text = QuestionText::cellText(record.value(key));
            fields.append(key == QuestionKeys::category() ? QuestionCategories::display(text) : text);
        }
        csv += QuestionTable::csvLine(fields) + QStringLiteral("\r\n");
    }
    return csv;
}

} // namespace QuestionBank
