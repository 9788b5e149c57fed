#pragma once

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>

// What the question screens show about the bank, worked out in one pass over
// the bank and one over the answer log, however many questions there are.
namespace QuestionCounts {

struct Category
{
    int left = 0; // questions of the category in the bank
    int asked = 0; // asked questions of the category that could come back
};

struct Summary
{
    // One per category of QuestionCategories::all(), in that order.
    QList<Category> categories;
    // Bundled questions whose id is in neither the bank nor the log.
    int newBundled = 0;
};

// The asked counts are those of QuestionBank::askedQuestions(bank, log, "")
// sorted by category; the new bundled count is the size of
// QuestionBank::newBundledQuestions(bank, log, bundled).
Summary summarize(const QJsonArray &bank, const QJsonArray &log, const QJsonArray &bundled);

// The place of a category text among QuestionCategories::all(), or -1 for
// any other text. Remembers each spelling it has seen, since a bank repeats a
// handful of spellings many thousand times.
class CategoryIndex
{
public:
    int of(const QString &text);

private:
    QHash<QString, int> m_seen;
};

} // namespace QuestionCounts
