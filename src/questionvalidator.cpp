#include "questionvalidator.h"

#include "questioncategories.h"
#include "questionkeys.h"
#include "questiontext.h"

#include <QJsonValue>
#include <cmath>

namespace QuestionValidator {

namespace {

constexpr int minPoints = 1;
constexpr int maxPoints = 1000;

QString quoted(const QString &text)
{
    return QStringLiteral(u"«") + text + QStringLiteral(u"»");
}

// A value as text: numbers as they would be typed, anything else as empty.
QString textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double number = value.toDouble();
        return number == std::floor(number) && std::abs(number) < 1e15 ? QString::number(qint64(number))
                                                                       : QString::number(number);
    }
    return {};
}

QString latinDigits(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(char16_t(u'0' + (u - 0x06F0)));
        else if (u >= 0x0660 && u <= 0x0669)
            c = QChar(char16_t(u'0' + (u - 0x0660)));
    }
    return result;
}

Problem problem(const QString &key, const QString &message)
{
    return {key, message};
}

} // namespace

QString fieldName(const QString &key)
{
    if (key == QuestionKeys::category())
        return QStringLiteral(u"دسته\u200Cبندی");
    if (key == QuestionKeys::question())
        return QStringLiteral(u"متن سؤال");
    if (key == QuestionKeys::answer())
        return QStringLiteral(u"گزینهٔ درست");
    if (key == QuestionKeys::points())
        return QStringLiteral(u"امتیاز");
    if (QuestionKeys::options().contains(key))
        return QStringLiteral(u"گزینهٔ ") + key;
    return key;
}

int parsePoints(const QString &text)
{
    QString digits = latinDigits(text.trimmed());
    const qsizetype dot = digits.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QString fraction = digits.mid(dot + 1);
        if (fraction.isEmpty() || fraction.count(QLatin1Char('0')) != fraction.size())
            return -1;
        digits.truncate(dot);
    }
    if (digits.isEmpty() || digits.size() > 6)
        return -1;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    const int value = digits.toInt();
    return value >= minPoints && value <= maxPoints ? value : -1;
}

QString parseLetter(const QString &text)
{
    const QString letter = latinDigits(QuestionText::normalized(text)).toUpper();
    static const QStringList latin = QuestionKeys::options();
    static const QStringList persian = {QStringLiteral(u"الف"), QStringLiteral(u"ب"), QStringLiteral(u"ج"),
                                        QStringLiteral(u"د")};
    static const QStringList digits = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                       QStringLiteral("4")};
    for (int i = 0; i < 4; ++i) {
        if (letter == latin.at(i) || letter == persian.at(i) || letter == digits.at(i))
            return latin.at(i);
    }
    return {};
}

Result validate(const QJsonObject &input)
{
    Result result;
    QJsonObject &record = result.record;

    const QString categoryText = QuestionText::normalized(textOf(input.value(QuestionKeys::category())));
    const QString category = QuestionCategories::canonical(categoryText);
    record.insert(QuestionKeys::category(), category.isEmpty() ? categoryText : category);

    const QString question = QuestionText::normalized(textOf(input.value(QuestionKeys::question())));
    record.insert(QuestionKeys::question(), question);
    if (question.isEmpty())
        result.problems.append(problem(QuestionKeys::question(),
                                       quoted(fieldName(QuestionKeys::question())) + QStringLiteral(u" خالی است.")));

    const QStringList options = QuestionKeys::options();
    for (int i = 0; i < options.size(); ++i) {
        const QString &key = options.at(i);
        const QString text = QuestionText::normalized(textOf(input.value(key)));
        record.insert(key, text);
        if (text.isEmpty()) {
            result.problems.append(problem(key, quoted(fieldName(key)) + QStringLiteral(u" خالی است.")));
            continue;
        }
        for (int j = 0; j < i; ++j) {
            const QString earlier = record.value(options.at(j)).toString();
            if (!earlier.isEmpty() && QuestionText::looselyEqual(text, earlier)) {
                result.problems.append(problem(key,
                                               quoted(fieldName(key)) + QStringLiteral(u" با ")
                                                       + quoted(fieldName(options.at(j)))
                                                       + QStringLiteral(u" یکی است؛ گزینه\u200Cها باید "
                                                                        u"با هم فرق داشته باشند.")));
                break;
            }
        }
    }

    const QString answerText = textOf(input.value(QuestionKeys::answer()));
    const QString letter = parseLetter(answerText);
    record.insert(QuestionKeys::answer(), letter.isEmpty() ? QuestionText::normalized(answerText) : letter);
    if (QuestionText::normalized(answerText).isEmpty())
        result.problems.append(problem(QuestionKeys::answer(),
                                       quoted(fieldName(QuestionKeys::answer())) + QStringLiteral(u" خالی است.")));
    else if (letter.isEmpty())
        result.problems.append(problem(QuestionKeys::answer(),
                                       quoted(fieldName(QuestionKeys::answer()))
                                               + QStringLiteral(u" باید یکی از حرف\u200Cهای A، B، C یا D باشد.")));

    const QJsonValue pointsValue = input.value(QuestionKeys::points());
    const QString pointsText = textOf(pointsValue);
    const int points = parsePoints(pointsText);
    if (points > 0)
        record.insert(QuestionKeys::points(), points);
    else
        record.insert(QuestionKeys::points(), QuestionText::normalized(pointsText));
    if (QuestionText::normalized(pointsText).isEmpty())
        result.problems.append(problem(QuestionKeys::points(),
                                       quoted(fieldName(QuestionKeys::points())) + QStringLiteral(u" خالی است.")));
    else if (points < 0)
        result.problems.append(problem(QuestionKeys::points(),
                                       quoted(fieldName(QuestionKeys::points()))
                                               + QStringLiteral(u" باید عددی درست از ۱ تا ۱۰۰۰ باشد.")));

    if (categoryText.isEmpty())
        result.problems.prepend(
                problem(QuestionKeys::category(),
                        quoted(fieldName(QuestionKeys::category())) + QStringLiteral(u" انتخاب نشده است.")));
    else if (category.isEmpty())
        result.problems.prepend(problem(QuestionKeys::category(),
                                        quoted(fieldName(QuestionKeys::category())) + QStringLiteral(u" ")
                                                + quoted(categoryText)
                                                + QStringLiteral(u" یکی از هشت دستهٔ بازی نیست.")));
    return result;
}

} // namespace QuestionValidator
