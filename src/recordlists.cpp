#include "recordlists.h"

#include "applicationbridge.h"
#include "standings.h"

#include <QJsonObject>
#include <QLatin1String>

GroupMembership::GroupMembership(const QJsonArray &families, QObject *parent) : QObject(parent), m_families(families)
{
    // The same rule as the bridge's getGroupMember: a family without a
    // "group" key belongs to no group, not even the one whose id is empty.
    const QLatin1String groupKey("group");
    for (qsizetype i = 0; i < m_families.size(); ++i) {
        const QJsonObject family = m_families.at(i).toObject();
        const auto group = family.constFind(groupKey);
        if (group != family.constEnd())
            m_positions[group->toString()].append(i);
    }
}

RecordListModel *GroupMembership::members(const QString &groupId) const
{
    return new RecordListModel(m_families, m_positions.value(groupId));
}

int GroupMembership::memberCount(const QString &groupId) const
{
    return int(m_positions.value(groupId).size());
}

StandingsList::StandingsList(const QJsonArray &ranking, QObject *parent) : QObject(parent), m_ranking(ranking)
{
    // The scores as the standings read them, so that the ranks are the same.
    QList<double> scores;
    scores.reserve(m_ranking.size());
    for (const QJsonValue family : std::as_const(m_ranking))
        scores.append(family.toObject().value(QLatin1String("score")).toDouble(0));
    m_ranks = competitionRanks(scores);
}

StandingsList::StandingsList(const QJsonArray &ranking, const QList<double> &scores, QObject *parent)
    : QObject(parent), m_ranking(ranking), m_ranks(competitionRanks(scores))
{
}

int StandingsList::count() const
{
    return int(m_ranks.size());
}

int StandingsList::rank(int index) const
{
    return index >= 0 && index < m_ranks.size() ? m_ranks.at(index) : 0;
}

QJsonArray StandingsList::toArray() const
{
    return ::standingsOf(m_ranking);
}

RecordLists::RecordLists(const ApplicationBridge *bridge) : m_bridge(bridge) { }

RecordListModel *RecordLists::families() const
{
    return new RecordListModel(m_bridge->familyList());
}

RecordListModel *RecordLists::ranking() const
{
    auto *model = new RecordListModel(rankedByScore(m_bridge->familyList(), &m_lastScores));
    m_lastRanking = model;
    return model;
}

StandingsList *RecordLists::standingsOf(RecordListModel *ranking) const
{
    if (ranking && ranking == m_lastRanking)
        return new StandingsList(ranking->toArray(), m_lastScores);
    return new StandingsList(ranking ? ranking->toArray() : QJsonArray());
}

GroupMembership *RecordLists::membership() const
{
    return new GroupMembership(m_bridge->familyList());
}
