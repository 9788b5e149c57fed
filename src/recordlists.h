#pragma once

#include "recordlistmodel.h"

#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QString>

class ApplicationBridge;

// Who belongs to which group, as it stood when the snapshot was made: the
// group rows of a page share one pass over the families instead of each
// searching all of them.
class GroupMembership : public QObject
{
    Q_OBJECT

public:
    explicit GroupMembership(const QJsonArray &families, QObject *parent = nullptr);

    // The member families of a group, in family-list order, as the bridge's
    // getGroupMember gives them.
    Q_INVOKABLE RecordListModel *members(const QString &groupId) const;
    Q_INVOKABLE int memberCount(const QString &groupId) const;

private:
    QJsonArray m_families;
    QHash<QString, QList<qsizetype>> m_positions;
};

// The ranks that go with a ranking: equal scores share a rank (1, 2, 2, 4).
// Only the ranks are worked out up front; the full standings records, which
// take a while for many families, are made when asked for.
class StandingsList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT FINAL)

public:
    explicit StandingsList(const QJsonArray &ranking, QObject *parent = nullptr);
    // With the scores the ranking was sorted by, which need not be read again.
    StandingsList(const QJsonArray &ranking, const QList<double> &scores, QObject *parent = nullptr);

    int count() const;
    // The rank of the family at a place of the ranking; 0 outside it.
    Q_INVOKABLE int rank(int index) const;
    // The standings as the bridge's getStandings gives them.
    Q_INVOKABLE QJsonArray toArray() const;

private:
    QJsonArray m_ranking;
    QList<int> m_ranks;
};

// Models over the bridge's data for the screens' long lists. Each call takes
// a fresh snapshot; the caller owns what it gets (the script engine collects
// it once nothing refers to it).
class RecordLists : public QObject
{
    Q_OBJECT

public:
    explicit RecordLists(const ApplicationBridge *bridge);

    // Every family, in family-list order.
    Q_INVOKABLE RecordListModel *families() const;
    // The families by score, highest first, as the bridge ranks them.
    Q_INVOKABLE RecordListModel *ranking() const;
    Q_INVOKABLE StandingsList *standingsOf(RecordListModel *ranking) const;
    Q_INVOKABLE GroupMembership *membership() const;

private:
    const ApplicationBridge *m_bridge;
    // The last ranking made and the scores it was sorted by: its standings
    // follow at once, and reading 100,000 scores again takes a while.
    mutable QPointer<RecordListModel> m_lastRanking;
    mutable QList<double> m_lastScores;
};
