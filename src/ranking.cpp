#include "applicationbridge.h"
#include "standings.h"

#include <algorithm>

QJsonArray rankedByScore(const QJsonArray &families, QList<double> *scores)
{
    struct Entry
    {
        double score;
        QJsonValue family;
    };
    QList<Entry> entries;
    entries.reserve(families.size());
    for (const QJsonValue family : families)
        entries.append({family.toObject().value(QLatin1String("score")).toDouble(0), family});

    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.score > b.score; });

    QJsonArray ranked;
    if (scores) {
        scores->clear();
        scores->reserve(entries.size());
    }
    for (const Entry &entry : std::as_const(entries)) {
        ranked.append(entry.family);
        if (scores)
            scores->append(entry.score);
    }
    return ranked;
}

QJsonArray ApplicationBridge::getFamiliesSortedByScore() const
{
    return rankedByScore(m_familyList);
}
