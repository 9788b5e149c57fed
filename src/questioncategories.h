#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// The eight categories of the game. Each has the title stored in the bank,
// which the category screen's tiles and older banks use letter for letter,
// and the standard spelling shown on screen (with the zero-width non-joiners
// the stored titles lack). Membership is decided on the loose form, so a bank
// typed in either spelling counts and draws the same.
namespace QuestionCategories {

struct Category
{
    QString title;
    QString display;
};

const QList<Category> &all();

// The stored title of the category that text names, or an empty string.
QString canonical(const QString &text);

// The standard spelling of a category; any other text is returned as it is.
QString display(const QString &category);

// Whether the question's category names category. A record without the key
// never matches; a value that is not a string reads as empty.
bool matches(const QJsonObject &question, const QString &category);

} // namespace QuestionCategories
