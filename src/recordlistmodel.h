#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>

// A list of records (families, groups) for a list view that builds only the
// rows in view. Handing a view the records as a script array would convert
// every record up front, twice; this model converts a record only when its row
// is built. The one role, "record", also reaches delegates as modelData.
//
// The rows are a snapshot, taken when the model is made: the records
// themselves, or the records at the given positions, in that order.
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT FINAL)

public:
    explicit RecordListModel(const QJsonArray &records, QObject *parent = nullptr);
    RecordListModel(const QJsonArray &records, QList<qsizetype> positions, QObject *parent = nullptr);

    int count() const;
    // The record of a row; undefined outside the list.
    Q_INVOKABLE QJsonValue get(int row) const;
    // The records of all rows, for callers that want them at once.
    Q_INVOKABLE QJsonArray toArray() const;
    // The rows from the given one to the end, as a model of their own.
    Q_INVOKABLE RecordListModel *slice(int from) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::UserRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QJsonArray m_records;
    QList<qsizetype> m_positions;
    bool m_allRecords;
};
