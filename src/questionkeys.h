#pragma once

#include <QString>

// The keys of a question record, spelt code point for code point as the bank
// file has them: ordinary spaces, Persian yeh, no zero-width non-joiner.
namespace QuestionKeys {

inline QString id()
{
    return QStringLiteral("_id");
}
inline QString category()
{
    return QStringLiteral(u"\u062F\u0633\u062A\u0647 \u0628\u0646\u062F\u06CC"); // دسته بندی
}
inline QString question()
{
    return QStringLiteral(u"\u0633\u0648\u0627\u0644"); // سوال
}
inline QString answer()
{
    return QStringLiteral(u"\u06AF\u0632\u06CC\u0646\u0647 \u0635\u062D\u06CC\u062D"); // گزینه صحیح
}
inline QString points()
{
    return QStringLiteral(u"\u0627\u0645\u062A\u06CC\u0627\u0632"); // امتیاز
}
inline QStringList options()
{
    return {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
}

// The three keys an answer record adds to the question it logs.
inline QStringList answerKeys()
{
    return {QStringLiteral("user"), QStringLiteral("userWasRight"), QStringLiteral("userAnswer")};
}

} // namespace QuestionKeys
