#include "records.h"

static QString recordId(const QJsonObject &record)
{
    return record.value(QLatin1String("_id")).toString();
}

static qsizetype indexOfRecord(const QJsonArray &records, const QString &id)
{
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QJsonValue element = records.at(i);
        if (element.isObject() && recordId(element.toObject()) == id)
            return i;
    }
    return -1;
}

QJsonObject findRecordById(const QJsonArray &records, const QString &id)
{
    for (const QJsonValue element : records) {
        const QJsonObject record = element.toObject();
        if (record.contains(QLatin1String("_id")) && recordId(record) == id)
            return record;
    }
    return {};
}

bool replaceRecordById(QJsonArray &records, const QJsonObject &record)
{
    const QString id = recordId(record);
    if (id.isEmpty())
        return false;
    const qsizetype index = indexOfRecord(records, id);
    if (index < 0)
        return false;
    records.replace(index, record);
    return true;
}

bool removeRecordById(QJsonArray &records, const QString &id)
{
    const qsizetype index = indexOfRecord(records, id);
    if (index < 0)
        return false;
    records.removeAt(index);
    return true;
}
