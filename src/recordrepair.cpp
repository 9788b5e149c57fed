#include "recordrepair.h"

#include "recordid.h"

#include <QJsonObject>
#include <QSet>

int repairRecordIds(QJsonArray &records)
{
    const QString idKey = QStringLiteral("_id");
    QSet<QString> taken;
    taken.reserve(records.size());
    int repaired = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QJsonValue element = records.at(i);
        if (!element.isObject())
            continue;
        const QJsonValue id = element.toObject().value(idKey);
        const QString text = id.toString();
        if (id.isString() && !text.isEmpty() && !taken.contains(text)) {
            taken.insert(text);
            continue;
        }
        QJsonObject record = element.toObject();
        QString fresh = newRecordId();
        while (taken.contains(fresh))
            fresh = newRecordId();
        record.insert(idKey, fresh);
        records.replace(i, record);
        taken.insert(fresh);
        ++repaired;
    }
    return repaired;
}
