#include "standings.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cmath>

QList<int> competitionRanks(const QList<double> &sortedScores)
{
    QList<int> ranks;
    ranks.reserve(sortedScores.size());
    for (qsizetype i = 0; i < sortedScores.size(); ++i) {
        if (i > 0 && sortedScores.at(i) == sortedScores.at(i - 1))
            ranks.append(ranks.last());
        else
            ranks.append(int(i) + 1);
    }
    return ranks;
}

// Hand-edited files may hold names of other types; show them as text.
static QString textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

QJsonArray standingsOf(const QJsonArray &rankedFamilies)
{
    QList<double> scores;
    scores.reserve(rankedFamilies.size());
    for (const QJsonValue family : rankedFamilies)
        scores.append(family.toObject().value(QLatin1String("score")).toDouble(0));
    const QList<int> ranks = competitionRanks(scores);

    QJsonArray standings;
    for (qsizetype i = 0; i < rankedFamilies.size(); ++i) {
        const QJsonObject family = rankedFamilies.at(i).toObject();
        const double score = scores.at(i);
        standings.append(QJsonObject {
                {QLatin1String("rank"), ranks.at(i)},
                {QLatin1String("_id"), textOf(family.value(QLatin1String("_id")))},
                {QLatin1String("name"), textOf(family.value(QLatin1String("name")))},
                {QLatin1String("color"), textOf(family.value(QLatin1String("color")))},
                // Whole scores stay integers in the files written from this.
                {QLatin1String("score"),
                 std::trunc(score) == score && std::abs(score) < 1e15 ? QJsonValue(qint64(score)) : QJsonValue(score)},
        });
    }
    return standings;
}

// A field as spreadsheet programs read it back: quoted when it holds a
// separator, a quote or a line break, and never taken for a formula.
static QString csvField(QString text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r')) || text != text.trimmed()) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

QByteArray standingsCsv(const QJsonArray &standings)
{
    // "رتبه", "نام خانواده", "امتیاز": rank, family name, score.
    QStringList lines {
            QStringLiteral(u"\u0631\u062A\u0628\u0647,\u0646\u0627\u0645 \u062E\u0627\u0646\u0648\u0627\u062F\u0647,"
                           u"\u0627\u0645\u062A\u06CC\u0627\u0632")};
    for (const QJsonValue element : standings) {
        const QJsonObject row = element.toObject();
        const double score = row.value(QLatin1String("score")).toDouble();
        // Scores are written as plain numbers, so that the column sums and sorts.
        const QString scoreText = std::trunc(score) == score && std::abs(score) < 1e15
                ? QString::number(qint64(score))
                : QString::number(score, 'g', 15);
        lines.append(QString::number(row.value(QLatin1String("rank")).toInt()) + QLatin1Char(',')
                     + csvField(row.value(QLatin1String("name")).toString()) + QLatin1Char(',') + scoreText);
    }
    return QByteArray("\xEF\xBB\xBF") + lines.join(QLatin1String("\r\n")).toUtf8() + QByteArray("\r\n");
}
