// Groups, membership and turn order. Membership lives only in the family
// record's "group"; groups themselves hold no member lists.

#include "applicationbridge.h"
#include "recordid.h"
#include "records.h"

#include <QDebug>

static const QString groupKey = QStringLiteral("group");

void ApplicationBridge::addNewGroup(QJsonObject userInput)
{
    takeInOutsideEdits();
    QJsonArray groups = m_groups;
    userInput.insert(QLatin1String("_id"), newRecordId());
    groups.prepend(userInput);
    setGroups(groups);
}

void ApplicationBridge::editGroup(const QJsonObject &userInput)
{
    takeInOutsideEdits();
    replaceRecordById(m_groups, userInput);
    saveGroups();
}

// The families of a removed group keep its id and so show up in no listed group.
void ApplicationBridge::removeGroup(const QString &_id)
{
    takeInOutsideEdits();
    removeRecordById(m_groups, _id);
    saveGroups();
}

// Moves the family out of any earlier group; groupId is stored unchecked.
bool ApplicationBridge::addGroupMembers(const QString &groupId, const QString &familyId)
{
    takeInOutsideEdits();
    QJsonObject family = findRecordById(m_familyList, familyId);
    if (family.isEmpty()) {
        qWarning() << "Family not found in 'addGroupMembers'";
        return false;
    }
    family.insert(groupKey, groupId);
    replaceRecordById(m_familyList, family);
    saveFamilyList();
    return true;
}

bool ApplicationBridge::removeGroupMembers(const QString &familyId)
{
    takeInOutsideEdits();
    QJsonObject family = findRecordById(m_familyList, familyId);
    if (family.isEmpty()) {
        qWarning() << "Family not found in 'removeGroupMembers'";
        return false;
    }
    family.insert(groupKey, QString());
    replaceRecordById(m_familyList, family);
    saveFamilyList();
    return true;
}

// A family without a "group" key belongs to no group, not even the one whose
// id is empty.
QJsonArray ApplicationBridge::getGroupMember(const QString &_id) const
{
    QJsonArray members;
    for (const QJsonValue element : m_familyList) {
        const QJsonObject family = element.toObject();
        if (family.contains(groupKey) && family.value(groupKey).toString() == _id)
            members.append(family);
    }
    return members;
}

// The turn passes round the members of the playing group in registry order,
// from the last member back to the first.
void ApplicationBridge::nextFamilyInLine()
{
    const QJsonArray members = getGroupMember(m_selectedGroup);
    // A group without families has nobody to pass the turn to.
    if (members.isEmpty())
        return;

    qsizetype current = -1;
    for (qsizetype i = 0; i < members.size(); ++i) {
        if (members.at(i).toObject().value(QLatin1String("_id")).toString() == m_selectedUser)
            current = i;
    }
    const qsizetype next = current < members.size() - 1 ? current + 1 : 0;
    setSelectedUser(members.at(next).toObject().value(QLatin1String("_id")).toString());
}
