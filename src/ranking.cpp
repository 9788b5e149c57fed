#include "applicationbridge.h"

#include <algorithm>

// Every family, highest score first. A "score" that is not a number (or a
// record that is not an object) ranks as 0; equal scores keep registry order.
QJsonArray ApplicationBridge::getFamiliesSortedByScore() const
{
    struct Entry
    {
        double score;
        QJsonValue family;
    };
    QList<Entry> entries;
    entries.reserve(m_familyList.size());
    for (const QJsonValue family : m_familyList)
        entries.append({family.toObject().value(QLatin1String("score")).toDouble(0), family});

    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.score > b.score; });

    QJsonArray ranked;
    for (const Entry &entry : std::as_const(entries))
        ranked.append(entry.family);
    return ranked;
}
