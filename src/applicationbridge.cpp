#include "applicationbridge.h"

ApplicationBridge::ApplicationBridge(QObject *parent) : QObject(parent) {}
ApplicationBridge::ApplicationBridge(const QString &, QObject *parent) : QObject(parent) {}
ApplicationBridge::~ApplicationBridge() = default;
QJsonArray ApplicationBridge::familyList() const { return m_familyList; }
QJsonArray ApplicationBridge::groups() const { return m_groups; }
QString ApplicationBridge::selectedGroup() const { return m_selectedGroup; }
QJsonObject ApplicationBridge::selectedQuestion() const { return m_selectedQuestion; }
QString ApplicationBridge::selectedUser() const { return m_selectedUser; }
QJsonArray ApplicationBridge::questionList() const { return m_questionList; }
QJsonArray ApplicationBridge::answersList() const { return m_answersList; }
void ApplicationBridge::setFamilyList(const QJsonArray &v) { if (v == m_familyList) return; m_familyList = v; emit familyListChanged(); }
void ApplicationBridge::setGroups(const QJsonArray &v) { if (v == m_groups) return; m_groups = v; emit groupsChanged(); }
void ApplicationBridge::setSelectedGroup(const QString &v) { if (v == m_selectedGroup) return; m_selectedGroup = v; emit selectedGroupChanged(); }
void ApplicationBridge::setSelectedQuestion(const QJsonObject &v) { if (v == m_selectedQuestion) return; m_selectedQuestion = v; emit selectedQuestionChanged(); }
void ApplicationBridge::setSelectedUser(const QString &v) { if (v == m_selectedUser) return; m_selectedUser = v; emit selectedUserChanged(); }
void ApplicationBridge::setQuestionList(const QJsonArray &v) { if (v == m_questionList) return; m_questionList = v; emit questionListChanged(); }
void ApplicationBridge::setAnswersList(const QJsonArray &v) { if (v == m_answersList) return; m_answersList = v; emit answersListChanged(); }
void ApplicationBridge::addNewFamily(QJsonObject) {}
void ApplicationBridge::editFamily(QJsonObject) {}
void ApplicationBridge::removeFamily(const QString &) {}
void ApplicationBridge::addScoreToFamily(const QString &, int) {}
int ApplicationBridge::getFamilyScore(const QString &) const { return 0; }
QJsonObject ApplicationBridge::getFamily(const QString &) const { return {}; }
void ApplicationBridge::nextFamilyInLine() {}
void ApplicationBridge::markQuestionAsAnswered(const QString &, bool, const QString &) {}
void ApplicationBridge::addNewGroup(QJsonObject) {}
void ApplicationBridge::editGroup(const QJsonObject &) {}
void ApplicationBridge::removeGroup(const QString &) {}
bool ApplicationBridge::addGroupMembers(const QString &, const QString &) { return false; }
bool ApplicationBridge::removeGroupMembers(const QString &) { return false; }
QJsonArray ApplicationBridge::getGroupMember(const QString &) const { return {}; }
int ApplicationBridge::countQuestionCategory(const QString &) const { return 0; }
QJsonObject ApplicationBridge::pickAQuestion(const QString &) const { return {}; }
QJsonArray ApplicationBridge::getFamiliesSortedByScore() const { return {}; }
