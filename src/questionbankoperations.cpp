// The question bank as the host manages it: counts per category, adding,
// editing and deleting questions, import and export, bringing asked questions
// back and taking in new bundled questions. Every change replaces the bank
// through its setter, so open lists follow, and then saves it.

#include "applicationbridge.h"
#include "questionbank.h"
#include "questioncategories.h"
#include "questioncounts.h"
#include "questionkeys.h"
#include "questiontable.h"
#include "questionvalidator.h"
#include "recordid.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>
#include <QUrl>

namespace {

// The bank that ships with the game, embedded so that an update can offer
// its new questions to a host whose own bank is already beside the game.
const QString bundledBankPath = QStringLiteral(":/bank/questions.json");
const QString templatePath = QStringLiteral(":/bank/questions-template.csv");

// Larger files are no question table; reading them would only stall the screen.
constexpr qint64 maxImportBytes = 32 * 1024 * 1024;

QJsonArray appended(QJsonArray bank, const QJsonArray &records)
{
    for (const QJsonValue record : records)
        bank.append(record);
    return bank;
}

QString localPath(const QString &fileUrl)
{
    const QUrl url(fileUrl);
    return url.isLocalFile() ? url.toLocalFile() : fileUrl;
}

} // namespace

// Read once: it is part of the executable and never changes.
QJsonArray ApplicationBridge::bundledQuestions()
{
    static const QJsonArray bank = [] {
        QFile file(bundledBankPath);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "The bundled question bank is missing:" << bundledBankPath;
            return QJsonArray();
        }
        return QJsonDocument::fromJson(file.readAll()).array();
    }();
    return bank;
}

namespace {

QJsonArray bundledBank()
{
    return ApplicationBridge::bundledQuestions();
}

QJsonArray categoriesJson(const QuestionCounts::Summary &summary)
{
    QJsonArray categories;
    const QList<QuestionCategories::Category> &all = QuestionCategories::all();
    for (qsizetype i = 0; i < all.size(); ++i) {
        categories.append(QJsonObject {
                {QStringLiteral("title"), all.at(i).title},
                {QStringLiteral("display"), all.at(i).display},
                {QStringLiteral("left"), summary.categories.at(i).left},
                {QStringLiteral("asked"), summary.categories.at(i).asked},
        });
    }
    return categories;
}

QJsonObject summaryJson(const QuestionCounts::Summary &summary)
{
    return {{QStringLiteral("categories"), categoriesJson(summary)},
            {QStringLiteral("newBundled"), summary.newBundled}};
}

// Text files for spreadsheet programs: UTF-8 with a byte order mark, which
// they need to read Persian as Persian.
bool writeSpreadsheetFile(const QString &fileUrl, const QByteArray &utf8)
{
    QSaveFile file(localPath(fileUrl));
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Couldn't open file for writing:" << file.fileName() << file.errorString();
        return false;
    }
    file.write("\xEF\xBB\xBF");
    file.write(utf8);
    if (!file.commit()) {
        qWarning() << "Couldn't write file:" << file.fileName() << file.errorString();
        return false;
    }
    return true;
}

QJsonObject validationResult(const QuestionValidator::Result &result)
{
    QJsonArray errors;
    for (const QuestionValidator::Problem &problem : result.problems)
        errors.append(
                QJsonObject {{QStringLiteral("field"), problem.field}, {QStringLiteral("message"), problem.message}});
    return {{QStringLiteral("valid"), result.isValid()},
            {QStringLiteral("record"), result.record},
            {QStringLiteral("errors"), errors}};
}

} // namespace

QJsonArray ApplicationBridge::questionCategories() const
{
    return categoriesJson(QuestionCounts::summarize(m_questionList, m_answersList, {}));
}

QJsonObject ApplicationBridge::questionBankSummary() const
{
    return summaryJson(m_questionSummary.summary());
}

QJsonObject ApplicationBridge::requestQuestionBankSummary() const
{
    const std::optional<QuestionCounts::Summary> summary = m_questionSummary.request();
    return summary ? summaryJson(*summary) : QJsonObject();
}

QString ApplicationBridge::categoryTitle(const QString &category) const
{
    return QuestionCategories::display(category);
}

QJsonObject ApplicationBridge::validateQuestion(const QJsonObject &input) const
{
    return validationResult(QuestionValidator::validate(input));
}

// Adds a question when input has no "_id", otherwise replaces the question
// fields of that record and keeps any other keys it has.
QJsonObject ApplicationBridge::saveQuestion(const QJsonObject &input)
{
    const QuestionValidator::Result validated = QuestionValidator::validate(input);
    QJsonObject result = validationResult(validated);
    if (!validated.isValid())
        return result;

    QJsonArray bank = m_questionList;
    const QString id = input.value(QuestionKeys::id()).toString();
    QJsonObject record;
    if (id.isEmpty()) {
        record = validated.record;
        record.insert(QuestionKeys::id(), newRecordId());
        bank.append(record);
    } else {
        qsizetype index = -1;
        for (qsizetype i = 0; i < bank.size() && index < 0; ++i) {
            if (bank.at(i).toObject().value(QuestionKeys::id()).toString() == id)
                index = i;
        }
        if (index < 0) {
            qWarning() << "Question not found in 'saveQuestion':" << id;
            result.insert(QStringLiteral("valid"), false);
            return result;
        }
        record = bank.at(index).toObject();
        for (auto it = validated.record.constBegin(); it != validated.record.constEnd(); ++it)
            record.insert(it.key(), it.value());
        bank.replace(index, record);
    }
    setQuestionList(bank);
    saveQuestionList();
    result.insert(QStringLiteral("record"), record);
    return result;
}

bool ApplicationBridge::removeQuestion(const QString &_id)
{
    QJsonArray bank = m_questionList;
    for (qsizetype i = 0; i < bank.size(); ++i) {
        if (bank.at(i).toObject().value(QuestionKeys::id()).toString() == _id) {
            bank.removeAt(i);
            setQuestionList(bank);
            saveQuestionList();
            return true;
        }
    }
    return false;
}

QJsonObject ApplicationBridge::previewQuestionText(const QString &text) const
{
    return QuestionBank::previewImport(text, m_questionList, m_answersList).toJson();
}

QJsonObject ApplicationBridge::previewQuestionFile(const QString &fileUrl) const
{
    QFile file(localPath(fileUrl));
    QuestionBank::ImportPreview failed;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Couldn't open file for reading:" << file.fileName() << file.errorString();
        failed.error = QStringLiteral(u"پرونده باز نشد.");
        return failed.toJson();
    }
    if (file.size() > maxImportBytes) {
        failed.error = QStringLiteral(u"پرونده بزرگ\u200Cتر از آن است که جدول سؤال باشد.");
        return failed.toJson();
    }
    return previewQuestionText(QuestionTable::decode(file.readAll()));
}

// Takes records as the import preview returned them and checks them again:
// only good questions new to the bank and the log are added, all at once.
int ApplicationBridge::addQuestions(const QJsonArray &records)
{
    const QJsonArray added = QuestionBank::newRecords(records, m_questionList, m_answersList);
    if (added.isEmpty())
        return 0;
    setQuestionList(appended(m_questionList, added));
    saveQuestionList();
    return int(added.size());
}

bool ApplicationBridge::exportQuestions(const QString &fileUrl) const
{
    return writeSpreadsheetFile(fileUrl, QuestionBank::exportCsv(m_questionList).toUtf8());
}

bool ApplicationBridge::saveQuestionTemplate(const QString &fileUrl) const
{
    QFile bundled(templatePath);
    if (!bundled.open(QIODevice::ReadOnly)) {
        qWarning() << "The question template is missing:" << templatePath;
        return false;
    }
    QByteArray bytes = bundled.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return writeSpreadsheetFile(fileUrl, bytes);
}

int ApplicationBridge::countAskedQuestions(const QString &category) const
{
    return int(QuestionBank::askedQuestions(m_questionList, m_answersList, category).size());
}

// The log stays as it is: it is the history of what was answered.
int ApplicationBridge::replayAskedQuestions(const QString &category)
{
    const QJsonArray asked = QuestionBank::askedQuestions(m_questionList, m_answersList, category);
    if (asked.isEmpty())
        return 0;
    setQuestionList(appended(m_questionList, asked));
    saveQuestionList();
    return int(asked.size());
}

int ApplicationBridge::countNewBundledQuestions() const
{
    return int(QuestionBank::newBundledQuestions(m_questionList, m_answersList, bundledBank()).size());
}

int ApplicationBridge::addNewBundledQuestions()
{
    const QJsonArray added = QuestionBank::newBundledQuestions(m_questionList, m_answersList, bundledBank());
    if (added.isEmpty())
        return 0;
    setQuestionList(appended(m_questionList, added));
    saveQuestionList();
    return int(added.size());
}
