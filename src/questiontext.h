#pragma once

#include <QJsonValue>
#include <QString>

// Text that hosts type or import into the question bank.
namespace QuestionText {

// The cleaning every entered or imported text gets: Arabic yeh and kaf become
// their Persian forms, white space around the text is trimmed and a run of
// spaces or tabs inside becomes one space. Line breaks and everything else,
// the zero-width non-joiner included, are kept as they are.
QString normalized(const QString &text);

// Whether two texts are the same words however the joins are typed: a
// zero-width non-joiner, a space or nothing between two parts count alike,
// and Arabic yeh and kaf count as Persian. Used for category titles and for
// spotting a question that is already in the bank.
bool looselyEqual(const QString &a, const QString &b);

// The form looselyEqual compares, for hashing and searching.
QString looseKey(const QString &text);

// A hash of looseKey(text), worked out without making the key: loosely equal
// texts hash alike. For sifting many texts before comparing the few that may match.
quint64 looseHash(const QString &text);

// A cell read from a record: text as it is, a number written out, else empty.
QString cellText(const QJsonValue &value);

} // namespace QuestionText
