#include "score.h"

#include <QJsonValue>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>

static constexpr qint64 minScore = std::numeric_limits<int>::min();
static constexpr qint64 maxScore = std::numeric_limits<int>::max();

// The value of a decimal digit in any of the scripts a Persian keyboard may
// produce, or -1.
static int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= 0x06F0 && u <= 0x06F9) // Extended Arabic-Indic (Persian)
        return u - 0x06F0;
    if (u >= 0x0660 && u <= 0x0669) // Arabic-Indic
        return u - 0x0660;
    return -1;
}

static std::optional<int> scoreFromText(const QString &value)
{
    const QString text = value.trimmed();
    qsizetype i = 0;
    const bool negative = text.startsWith(QLatin1Char('-')) || text.startsWith(QChar(0x2212));
    if (negative || text.startsWith(QLatin1Char('+')))
        ++i;
    if (i == text.size())
        return std::nullopt;

    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text.at(i));
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
        if (magnitude > -minScore)
            return std::nullopt;
    }
    const qint64 score = negative ? -magnitude : magnitude;
    if (score > maxScore)
        return std::nullopt;
    return int(score);
}

static bool isWholeScore(double number)
{
    // Written so that NaN fails too.
    return number == std::trunc(number) && number >= minScore && number <= maxScore;
}

int convertScore(const QJsonValue &value)
{
    if (value.isString())
        return scoreFromText(value.toString()).value_or(0);
    return scoreAsInteger(value);
}

bool isScore(const QJsonValue &value)
{
    if (value.isString())
        return scoreFromText(value.toString()).has_value();
    return value.isDouble() && isWholeScore(value.toDouble());
}

int scoreAsInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (!isWholeScore(number))
        return 0;
    return int(number);
}

int addToScore(int score, int points)
{
    return int(qBound(minScore, qint64(score) + points, maxScore));
}
