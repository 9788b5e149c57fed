#pragma once

#include "displaysettings.h"
#include "jsonarraystore.h"
#include "questionsummarycache.h"
#include "recordlists.h"
#include "savequeue.h"
#include "undojournal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

// The one native object the user interface talks to. It owns every piece of
// game data and saves each change to its file the moment it is made.
class ApplicationBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QJsonArray familyList READ familyList WRITE setFamilyList NOTIFY familyListChanged FINAL)
    Q_PROPERTY(QJsonArray groups READ groups WRITE setGroups NOTIFY groupsChanged FINAL)
    Q_PROPERTY(QString selectedGroup READ selectedGroup WRITE setSelectedGroup NOTIFY selectedGroupChanged FINAL)
    Q_PROPERTY(QJsonObject selectedQuestion READ selectedQuestion WRITE setSelectedQuestion NOTIFY
                       selectedQuestionChanged FINAL)
    Q_PROPERTY(QString selectedUser READ selectedUser WRITE setSelectedUser NOTIFY selectedUserChanged FINAL)
    Q_PROPERTY(QJsonArray questionList READ questionList WRITE setQuestionList NOTIFY questionListChanged FINAL)
    Q_PROPERTY(QJsonArray answersList READ answersList WRITE setAnswersList NOTIFY answersListChanged FINAL)
    // Reports about the data files for the screens: start-up problems, failed saves.
    Q_PROPERTY(SaveQueue *storage READ storage CONSTANT FINAL)
    // The session's actions that can be taken back.
    Q_PROPERTY(UndoJournal *undoJournal READ undoJournal CONSTANT FINAL)
    // Models for the screens' long lists, which build only the rows in view.
    Q_PROPERTY(RecordLists *lists READ lists CONSTANT FINAL)
    // Its ready() tells the questions tab that the counts it asked for are made.
    Q_PROPERTY(QuestionSummaryCache *questionSummary READ questionSummary CONSTANT FINAL)

public:
    explicit ApplicationBridge(QObject *parent = nullptr);
    // Works on the data files in dataDir instead of the data folder beside the executable.
    explicit ApplicationBridge(const QString &dataDir, QObject *parent = nullptr);
    ~ApplicationBridge() override;

    QJsonArray familyList() const;
    QJsonArray groups() const;
    QString selectedGroup() const;
    QJsonObject selectedQuestion() const;
    QString selectedUser() const;
    QJsonArray questionList() const;
    QJsonArray answersList() const;

    void setFamilyList(const QJsonArray &familyList);
    void setGroups(const QJsonArray &groups);
    void setSelectedGroup(const QString &selectedGroup);
    void setSelectedQuestion(const QJsonObject &selectedQuestion);
    void setSelectedUser(const QString &selectedUser);
    void setQuestionList(const QJsonArray &questionList);
    void setAnswersList(const QJsonArray &answersList);

signals:
    void familyListChanged();
    void groupsChanged();
    void selectedGroupChanged();
    void questionListChanged();
    void answersListChanged();
    void selectedQuestionChanged();
    void selectedUserChanged();
    void updateGroupList();

public:
    Q_INVOKABLE void addNewFamily(QJsonObject userInput);
    Q_INVOKABLE void editFamily(QJsonObject userInput);
    Q_INVOKABLE void removeFamily(const QString &_id);
    Q_INVOKABLE void addScoreToFamily(const QString &_id, int score);
    Q_INVOKABLE int getFamilyScore(const QString &_id) const;
    Q_INVOKABLE QJsonObject getFamily(const QString &_id) const;
    Q_INVOKABLE void nextFamilyInLine();
    Q_INVOKABLE void markQuestionAsAnswered(const QString &questionId, bool userWasRight, const QString &userAnswer);
    Q_INVOKABLE void addNewGroup(QJsonObject userInput);
    Q_INVOKABLE void editGroup(const QJsonObject &userInput);
    Q_INVOKABLE void removeGroup(const QString &_id);
    Q_INVOKABLE bool addGroupMembers(const QString &groupId, const QString &familyId);
    Q_INVOKABLE bool removeGroupMembers(const QString &familyId);
    Q_INVOKABLE QJsonArray getGroupMember(const QString &_id) const;
    Q_INVOKABLE int countQuestionCategory(const QString &category) const;
    Q_INVOKABLE QJsonObject pickAQuestion(const QString &category) const;
    Q_INVOKABLE QJsonArray getFamiliesSortedByScore() const;

    // Whether a score typed by the host is a whole number in range.
    Q_INVOKABLE bool isValidScore(const QJsonValue &score) const;
    // A file URL for a local path, whatever characters the path holds.
    Q_INVOKABLE QString fileUrl(const QString &localPath) const;

    // The question bank as the host manages it in settings: counts, editing,
    // import and export, bringing asked questions back, and taking in the
    // questions of the bundled bank that are new.
    Q_INVOKABLE QJsonArray questionCategories() const;
    Q_INVOKABLE QString categoryTitle(const QString &category) const;
    Q_INVOKABLE QJsonObject validateQuestion(const QJsonObject &input) const;
    Q_INVOKABLE QJsonObject saveQuestion(const QJsonObject &input);
    Q_INVOKABLE bool removeQuestion(const QString &_id);
    Q_INVOKABLE QJsonObject previewQuestionText(const QString &text) const;
    Q_INVOKABLE QJsonObject previewQuestionFile(const QString &fileUrl) const;
    Q_INVOKABLE int addQuestions(const QJsonArray &records);
    Q_INVOKABLE bool exportQuestions(const QString &fileUrl) const;
    Q_INVOKABLE bool saveQuestionTemplate(const QString &fileUrl) const;
    Q_INVOKABLE int countAskedQuestions(const QString &category) const;
    Q_INVOKABLE int replayAskedQuestions(const QString &category);
    Q_INVOKABLE int countNewBundledQuestions() const;
    Q_INVOKABLE int addNewBundledQuestions();

    SaveQueue *storage() { return &m_saves; }
    // Returns once every change made so far has been written (or failed).
    void waitForSaves() { m_saves.waitForSaves(); }

    // Whether the window was in full screen when the game last ran.
    Q_INVOKABLE bool savedFullScreen() const;
    Q_INVOKABLE void saveFullScreen(bool fullScreen);

    // The host's actions during a game, each recorded so that it can be taken back.
    Q_INVOKABLE bool awardPoints(const QString &familyId, int points);
    Q_INVOKABLE void judgeQuestion(const QString &questionId, bool userWasRight, const QString &userAnswer, int points);
    Q_INVOKABLE void passTurn();
    Q_INVOKABLE QJsonObject undoLastAction();
    // Standings with shared ranks, results history and exports.
    Q_INVOKABLE QJsonArray getStandings() const;
    Q_INVOKABLE bool startNewMatch();
    Q_INVOKABLE QString newExportPath(const QString &extension) const;
    Q_INVOKABLE QString saveStandingsCsv();
    Q_INVOKABLE QString hostKeyName(int key, const QString &text, quint32 nativeScanCode,
                                    const QString &platform) const;
    Q_INVOKABLE QString todayText() const;
    // All the questions tab counts: "categories" as questionCategories gives
    // them, "newBundled" as countNewBundledQuestions. Kept ready after each
    // change, so that it answers at once however big the bank.
    Q_INVOKABLE QJsonObject questionBankSummary() const;
    // The question bank that ships with the game.
    static QJsonArray bundledQuestions();
    // The host hands the turn to a family of the playing group (the score
    // bar); recorded like a passed turn.
    Q_INVOKABLE void chooseTurn(const QString &familyId);

    UndoJournal *undoJournal() { return &m_journal; }
    // Where exported pictures and tables go; the user's documents by default.
    void setExportDir(const QString &dir) { m_exportDir = dir; }

    RecordLists *lists() { return &m_lists; }

    // questionBankSummary() without waiting: with a big bank whose counts are
    // not made yet it answers an empty object, and questionSummary's ready()
    // follows once they are.
    Q_INVOKABLE QJsonObject requestQuestionBankSummary() const;
    QuestionSummaryCache *questionSummary() { return &m_questionSummary; }

private:
    // Each writes the whole array to its data file.
    void saveFamilyList();
    void saveGroups();
    void saveQuestionList();
    void saveAnswersList();

    JsonArrayStore m_store;
    QJsonArray m_familyList;
    QJsonArray m_groups;
    QString m_selectedGroup;
    QJsonArray m_questionList;
    QJsonArray m_answersList;
    QJsonObject m_selectedQuestion;
    QString m_selectedUser;
    UndoJournal m_journal;
    QString m_exportDir;

    // Id repair at load, and changes made to the files outside the game.
    void repairIds(const QString &fileName, QJsonArray &records, bool loading);
    void watchDataFiles();
    void checkOutsideEdits();
    void takeInOutsideEdits();
    void takeIn(const QString &fileName);
    void setQuestionOpen(bool open);
    void recordTurnChange(const QString &from);

    SaveQueue m_saves;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_outsideCheck = nullptr;
    bool m_questionOpen = false;
    bool m_takeInAfterQuestion = false;

    // How the window was last shown (display.json).
    DisplaySettings m_display;
    RecordLists m_lists {this};
    mutable QuestionSummaryCache m_questionSummary {this};
};
