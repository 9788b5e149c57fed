#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// One game action that can be taken back, with what is needed to take it back
// exactly and to tell whether the records it touched were changed since.
struct JournalEntry
{
    enum Kind { Award, Judgement, TurnPass };

    Kind kind = Award;
    // The family whose record the action changed, as it stood before and after.
    // Both are empty when no family record changed.
    QString familyId;
    QJsonObject familyBefore;
    QJsonObject familyAfter;
    int points = 0;
    // A judged question: the record as it stood in the bank, its place there,
    // and the record appended to the answer log.
    QJsonObject question;
    qsizetype bankIndex = -1;
    QJsonObject answer;
    bool userWasRight = false;
    // A turn passed on, or handed to a family, within the playing group.
    QString group;
    QString turnFrom;
    QString turnTo;
};

// The session's list of actions that can be undone, newest last. It lives in
// memory only: a new run of the program starts with nothing to undo.
class UndoJournal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)

public:
    // Enough for a whole evening; the oldest entries make room for new ones.
    static constexpr int capacity = 500;

    explicit UndoJournal(QObject *parent = nullptr);

    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const JournalEntry &last() const { return m_entries.last(); }

    void push(const JournalEntry &entry);
    JournalEntry takeLast();
    // A passed turn means nothing once another group plays or the game ends.
    void dropTurnPasses();
    void clear();

signals:
    void changed();

private:
    QList<JournalEntry> m_entries;
};
