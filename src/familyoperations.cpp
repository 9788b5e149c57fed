// The family registry: adding, editing, removing, looking up and scoring families.

#include "applicationbridge.h"
#include "recordid.h"
#include "records.h"
#include "score.h"

static const QString scoreKey = QStringLiteral("score");

void ApplicationBridge::addNewFamily(QJsonObject userInput)
{
    takeInOutsideEdits();
    QJsonArray families = m_familyList;
    userInput.insert(QLatin1String("_id"), newRecordId());
    userInput.insert(QLatin1String("group"), QString());
    userInput.insert(scoreKey, convertScore(userInput.value(scoreKey)));
    // Newest first: this is also the order of turns within a group.
    families.prepend(userInput);
    setFamilyList(families);
}

// userInput becomes the stored record as it is, so it must carry every key the
// family keeps, "group" included.
void ApplicationBridge::editFamily(QJsonObject userInput)
{
    takeInOutsideEdits();
    userInput.insert(scoreKey, convertScore(userInput.value(scoreKey)));
    replaceRecordById(m_familyList, userInput);
    saveFamilyList();
}

// Groups hold no member lists and the answer log keeps its records, so nothing
// else refers to the family in a way that needs updating.
void ApplicationBridge::removeFamily(const QString &_id)
{
    takeInOutsideEdits();
    removeRecordById(m_familyList, _id);
    saveFamilyList();
}

void ApplicationBridge::addScoreToFamily(const QString &_id, int score)
{
    takeInOutsideEdits();
    QJsonObject family = findRecordById(m_familyList, _id);
    family.insert(scoreKey, addToScore(scoreAsInteger(family.value(scoreKey)), score));
    // An unknown id leaves a record without "_id", which replaces nothing.
    editFamily(family);
}

int ApplicationBridge::getFamilyScore(const QString &_id) const
{
    return scoreAsInteger(findRecordById(m_familyList, _id).value(scoreKey));
}

QJsonObject ApplicationBridge::getFamily(const QString &_id) const
{
    return findRecordById(m_familyList, _id);
}

bool ApplicationBridge::isValidScore(const QJsonValue &score) const
{
    return isScore(score);
}
