#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// Checks a question as a host typed or imported it and brings it into the
// form the bank stores. Input values may be strings of any spelling (points
// also a number); every text is normalised first, so the checks see what
// would be stored.
namespace QuestionValidator {

struct Problem
{
    // The record key the problem is about ("سوال", "A", "امتیاز", ...).
    QString field;
    // A Persian sentence that names the field, for the host.
    QString message;
};

struct Result
{
    // The eight question keys other than "_id", normalised: the category as
    // its stored title, the right letter in upper case, points as a number.
    QJsonObject record;
    QList<Problem> problems;

    bool isValid() const { return problems.isEmpty(); }
};

Result validate(const QJsonObject &input);

// The Persian name of a field, as the dialog labels it.
QString fieldName(const QString &key);

// Whole number 1 to 1000 from text with Latin, Persian or Arabic-Indic
// digits (a zero fraction such as "10.0" allowed), or -1.
int parsePoints(const QString &text);

// "A" to "D" from a letter in either case, a Persian letter (الف ب ج د) or a
// digit 1 to 4; an empty string otherwise.
QString parseLetter(const QString &text);

} // namespace QuestionValidator
