#include "questioncategories.h"

#include "questionkeys.h"
#include "questiontext.h"

namespace QuestionCategories {

const QList<Category> &all()
{
    static const QList<Category> categories = {
            {QStringLiteral(u"بهره وری در کار و صنعت"), QStringLiteral(u"بهره\u200Cوری در کار و صنعت")},
            {QStringLiteral(u"علم، طبیعت و دانش عمومی"), QStringLiteral(u"علم، طبیعت و دانش عمومی")},
            {QStringLiteral(u"هنری و ورزشی"), QStringLiteral(u"هنری و ورزشی")},
            {QStringLiteral(u"ایران شناسی و هویت ملی"), QStringLiteral(u"ایران\u200Cشناسی و هویت ملی")},
            {QStringLiteral(u"کتاب شناسی و فرهنگ مطالعه"), QStringLiteral(u"کتاب\u200Cشناسی و فرهنگ مطالعه")},
            {QStringLiteral(u"خانواده، تربیت و سبک زندگی فرهنگی"),
             QStringLiteral(u"خانواده، تربیت و سبک زندگی فرهنگی")},
            {QStringLiteral(u"مذهبی، اخلاقی و احکام روزمره"), QStringLiteral(u"مذهبی، اخلاقی و احکام روزمره")},
            {QStringLiteral(u"تاریخ ایران و جهان"), QStringLiteral(u"تاریخ ایران و جهان")},
    };
    return categories;
}

QString canonical(const QString &text)
{
    for (const Category &category : all()) {
        if (QuestionText::looselyEqual(text, category.title))
            return category.title;
    }
    return {};
}

QString display(const QString &category)
{
    for (const Category &known : all()) {
        if (QuestionText::looselyEqual(category, known.title))
            return known.display;
    }
    return category;
}

bool matches(const QJsonObject &question, const QString &category)
{
    const auto value = question.constFind(QuestionKeys::category());
    return value != question.constEnd() && QuestionText::looselyEqual(value->toString(), category);
}

} // namespace QuestionCategories
