#include "recordlistmodel.h"

#include <utility>

RecordListModel::RecordListModel(const QJsonArray &records, QObject *parent)
    : QAbstractListModel(parent), m_records(records), m_allRecords(true)
{
}

RecordListModel::RecordListModel(const QJsonArray &records, QList<qsizetype> positions, QObject *parent)
    : QAbstractListModel(parent), m_records(records), m_positions(std::move(positions)), m_allRecords(false)
{
}

int RecordListModel::count() const
{
    return int(m_allRecords ? m_records.size() : m_positions.size());
}

QJsonValue RecordListModel::get(int row) const
{
    if (row < 0 || row >= count())
        return QJsonValue(QJsonValue::Undefined);
    return m_records.at(m_allRecords ? row : m_positions.at(row));
}

QJsonArray RecordListModel::toArray() const
{
    if (m_allRecords)
        return m_records;
    QJsonArray array;
    for (const qsizetype position : m_positions)
        array.append(m_records.at(position));
    return array;
}

RecordListModel *RecordListModel::slice(int from) const
{
    QList<qsizetype> positions;
    for (int row = qMax(0, from); row < count(); ++row)
        positions.append(m_allRecords ? row : m_positions.at(row));
    return new RecordListModel(m_records, positions);
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::UserRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(get(index.row()));
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    return {{Qt::UserRole, QByteArrayLiteral("record")}};
}
