#include "applicationbridge.h"

#include <QCoreApplication>

static const QString familiesFile = QStringLiteral("families.json");
static const QString groupsFile = QStringLiteral("groups.json");
static const QString questionsFile = QStringLiteral("questions.json");
static const QString answersFile = QStringLiteral("answers.json");

// File names are appended to the folder as they are, so it must end in a separator.
static QString withTrailingSlash(const QString &dir)
{
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

ApplicationBridge::ApplicationBridge(QObject *parent)
    : ApplicationBridge(QCoreApplication::applicationDirPath() + QLatin1String("/data/"), parent)
{
}

ApplicationBridge::ApplicationBridge(const QString &dataDir, QObject *parent)
    : QObject(parent), m_store(withTrailingSlash(dataDir))
{
    // Loading assigns the fields directly: nothing is signalled or written.
    m_familyList = m_store.load(familiesFile);
    m_groups = m_store.load(groupsFile);
    m_questionList = m_store.load(questionsFile);
    m_answersList = m_store.load(answersFile);
}

ApplicationBridge::~ApplicationBridge() = default;

QJsonArray ApplicationBridge::familyList() const
{
    return m_familyList;
}

QJsonArray ApplicationBridge::groups() const
{
    return m_groups;
}

QString ApplicationBridge::selectedGroup() const
{
    return m_selectedGroup;
}

QJsonObject ApplicationBridge::selectedQuestion() const
{
    return m_selectedQuestion;
}

QString ApplicationBridge::selectedUser() const
{
    return m_selectedUser;
}

QJsonArray ApplicationBridge::questionList() const
{
    return m_questionList;
}

QJsonArray ApplicationBridge::answersList() const
{
    return m_answersList;
}

// The saved properties signal first and write afterwards, so a handler of the
// signal still finds the previous contents in the file.

void ApplicationBridge::setFamilyList(const QJsonArray &familyList)
{
    if (m_familyList == familyList)
        return;
    m_familyList = familyList;
    emit familyListChanged();
    saveFamilyList();
}

void ApplicationBridge::setGroups(const QJsonArray &groups)
{
    if (m_groups == groups)
        return;
    m_groups = groups;
    emit groupsChanged();
    saveGroups();
}

void ApplicationBridge::setSelectedGroup(const QString &selectedGroup)
{
    if (m_selectedGroup == selectedGroup)
        return;
    m_selectedGroup = selectedGroup;
    m_journal.dropTurnPasses();
    emit selectedGroupChanged();
}

void ApplicationBridge::setSelectedQuestion(const QJsonObject &selectedQuestion)
{
    if (m_selectedQuestion == selectedQuestion)
        return;
    m_selectedQuestion = selectedQuestion;
    emit selectedQuestionChanged();
}

void ApplicationBridge::setSelectedUser(const QString &selectedUser)
{
    if (m_selectedUser == selectedUser)
        return;
    m_selectedUser = selectedUser;
    emit selectedUserChanged();
}

// The bank reaches its file only when a question is answered.
void ApplicationBridge::setQuestionList(const QJsonArray &questionList)
{
    if (m_questionList == questionList)
        return;
    m_questionList = questionList;
    emit questionListChanged();
}

void ApplicationBridge::setAnswersList(const QJsonArray &answersList)
{
    if (m_answersList == answersList)
        return;
    m_answersList = answersList;
    emit answersListChanged();
    saveAnswersList();
}

// A failed write is logged by the store; the change stays in memory and the
// next successful save of the same file stores it.

void ApplicationBridge::saveFamilyList()
{
    m_store.save(m_familyList, familiesFile);
}

void ApplicationBridge::saveGroups()
{
    m_store.save(m_groups, groupsFile);
}

void ApplicationBridge::saveQuestionList()
{
    m_store.save(m_questionList, questionsFile);
}

void ApplicationBridge::saveAnswersList()
{
    m_store.save(m_answersList, answersFile);
}
