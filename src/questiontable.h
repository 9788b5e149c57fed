#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Rows of a spreadsheet saved as CSV or TSV, or copied to the clipboard.
namespace QuestionTable {

struct Row
{
    // 1-based, counting every line record of the file (the header and blank
    // rows included): the row number a spreadsheet program shows.
    int number = 0;
    QStringList fields;
};

// Text from file bytes: UTF-8 or UTF-16 with a byte order mark, UTF-8
// without one, and otherwise Windows-1256, which older spreadsheet programs
// on Persian Windows write.
QString decode(const QByteArray &bytes);

// The separator of the first record: tab, semicolon or comma, whichever
// occurs most often outside quotes (tab, then semicolon, on a tie).
QChar detectSeparator(const QString &text);

// Splits text into records and fields. A field in double quotes may hold the
// separator, line breaks and doubled quotes; line ends are LF, CR LF or CR.
QList<Row> parse(const QString &text, QChar separator);

// One CSV line (without its line end) of fields, quoted where they need it.
QString csvLine(const QStringList &fields);

} // namespace QuestionTable
