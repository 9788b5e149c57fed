#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// Filling and replaying the question bank: reading a spreadsheet into new
// question records, bringing asked questions back from the answer log, and
// taking in the questions of a newer bundled bank. The functions work on
// copies of the bank and the log and leave saving to the caller.
namespace QuestionBank {

// One problem of one imported row.
struct BadRow
{
    int row = 0;
    QString field; // the Persian name of the field, or empty for the whole row
    QString reason;
};

struct ImportPreview
{
    // Set when nothing could be read at all (no rows, missing columns).
    QString error;
    // Good rows as normalised records without "_id", in file order.
    QJsonArray records;
    // Rows whose question is already in the bank or the log, or earlier in
    // the same table: counted and left out.
    int duplicates = 0;
    QList<BadRow> badRows;

    QJsonObject toJson() const;
};

// Reads decoded text (a file or the clipboard) against the bank and the log.
ImportPreview previewImport(const QString &text, const QJsonArray &bank, const QJsonArray &log);

// The records of records that are good and new to bank and log, each with
// a fresh id and exactly the nine keys, ready to append.
QJsonArray newRecords(const QJsonArray &records, const QJsonArray &bank, const QJsonArray &log);

// Asked questions of a category ("" for all) that are not in the bank, as
// the question records they were: the latest log entry of each id, without
// the keys the answer added.
QJsonArray askedQuestions(const QJsonArray &bank, const QJsonArray &log, const QString &category);

// The bundled questions whose id is in neither the bank nor the log.
QJsonArray newBundledQuestions(const QJsonArray &bank, const QJsonArray &log, const QJsonArray &bundled);

// The bank as CSV text: a header row and one row per question, as the
// import reads it back.
QString exportCsv(const QJsonArray &bank);

// The column names of the header row the export writes.
QStringList exportHeader();

} // namespace QuestionBank
