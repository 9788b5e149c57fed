#include "applicationbridge.h"

#include <QCoreApplication>
#include <QUrl>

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
    : QObject(parent), m_store(withTrailingSlash(dataDir)), m_saves(m_store, this),
      m_display(withTrailingSlash(dataDir) + DisplaySettings::fileName)
{
    // Loading assigns the fields directly: nothing is signalled or written.
    const auto load = [this](const QString &fileName) {
        JsonArrayStore::LoadResult result;
        const QJsonArray array = m_store.load(fileName, &result);
        const QString what = SaveQueue::describe(fileName);
        if (result == JsonArrayStore::LoadResult::Unreadable)
            m_saves.addStartupProblem(
                    QStringLiteral(
                            u"پرونده‌ی «%1» (%2) خوانده نشد و بازی بدون آن شروع "
                            u"شد. "
                            u"محتوای آن پیش از نخستین ذخیره کنار گذاشته "
                            u"می‌شود.")
                            .arg(what, fileName));
        else if (result == JsonArrayStore::LoadResult::Repaired)
            m_saves.addStartupProblem(
                    QStringLiteral(
                            u"در پرونده‌ی «%1» (%2) عددی بیرون از اندازه بود و به "
                            u"نزدیک‌ترین "
                            u"عدد ممکن تبدیل شد. نسخه‌ی اصلی پیش از نخستین "
                            u"ذخیره "
                            u"کنار "
                            u"گذاشته می‌شود.")
                            .arg(what, fileName));
        return array;
    };
    m_familyList = load(familiesFile);
    m_groups = load(groupsFile);
    m_questionList = load(questionsFile);
    m_answersList = load(answersFile);

    repairIds(familiesFile, m_familyList, true);
    repairIds(groupsFile, m_groups, true);
    repairIds(questionsFile, m_questionList, true);
    watchDataFiles();
}

// Whatever is still being written reaches the disk before the game ends.
ApplicationBridge::~ApplicationBridge()
{
    m_saves.setBackground(false);
}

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
    // Leaving the game (or changing groups) ends any question being asked.
    setQuestionOpen(false);
    if (m_selectedGroup == selectedGroup)
        return;
    m_selectedGroup = selectedGroup;
    m_journal.dropTurnPasses();
    emit selectedGroupChanged();
}

void ApplicationBridge::setSelectedQuestion(const QJsonObject &selectedQuestion)
{
    setQuestionOpen(!selectedQuestion.isEmpty());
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

// A failed write is logged by the store and reported to the screens by the
// queue; the change stays in memory and goes again with the next save.

void ApplicationBridge::saveFamilyList()
{
    m_saves.save(familiesFile, m_familyList);
}

void ApplicationBridge::saveGroups()
{
    m_saves.save(groupsFile, m_groups);
}

void ApplicationBridge::saveQuestionList()
{
    m_saves.save(questionsFile, m_questionList);
}

void ApplicationBridge::saveAnswersList()
{
    m_saves.save(answersFile, m_answersList);
}

QString ApplicationBridge::fileUrl(const QString &localPath) const
{
    return QUrl::fromLocalFile(localPath).toString(QUrl::FullyEncoded);
}

bool ApplicationBridge::savedFullScreen() const
{
    return m_display.fullScreen();
}

void ApplicationBridge::saveFullScreen(bool fullScreen)
{
    m_display.setFullScreen(fullScreen);
}
