// The host's game actions that can be taken back, newest first, and the
// standings kept and shared at the end of a match.

#include "applicationbridge.h"
#include "hostkeys.h"
#include "records.h"
#include "standings.h"

#include <QCalendar>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

static const QString idKey = QStringLiteral("_id");
static const QString resultsFile = QStringLiteral("results.json");

static QString idOf(const QJsonValue &record)
{
    return record.toObject().value(idKey).toString();
}

bool ApplicationBridge::awardPoints(const QString &familyId, int points)
{
    takeInOutsideEdits();
    const QJsonObject before = findRecordById(m_familyList, familyId);
    if (before.isEmpty())
        return false;
    addScoreToFamily(familyId, points);

    JournalEntry entry;
    entry.kind = JournalEntry::Award;
    entry.familyId = familyId;
    entry.familyBefore = before;
    entry.familyAfter = findRecordById(m_familyList, familyId);
    entry.points = points;
    m_journal.push(entry);
    return true;
}

// One judgement is one step to undo: the points of a right answer, the
// question leaving the bank and its answer record joining the log.
void ApplicationBridge::judgeQuestion(const QString &questionId, bool userWasRight, const QString &userAnswer,
                                      int points)
{
    takeInOutsideEdits();
    SaveQueue::Batch batch(m_saves);
    JournalEntry entry;
    entry.kind = JournalEntry::Judgement;
    entry.familyId = m_selectedUser;
    entry.userWasRight = userWasRight;
    entry.points = userWasRight ? points : 0;

    if (userWasRight) {
        const QJsonObject before = findRecordById(m_familyList, m_selectedUser);
        addScoreToFamily(m_selectedUser, points);
        if (!before.isEmpty()) {
            entry.familyBefore = before;
            entry.familyAfter = findRecordById(m_familyList, m_selectedUser);
        }
    }

    for (qsizetype i = 0; i < m_questionList.size() && entry.bankIndex < 0; ++i) {
        const QJsonValue element = m_questionList.at(i);
        if (element.isObject() && idOf(element) == questionId) {
            entry.bankIndex = i;
            entry.question = element.toObject();
        }
    }
    const qsizetype logged = m_answersList.size();
    markQuestionAsAnswered(questionId, userWasRight, userAnswer);
    if (m_answersList.size() > logged)
        entry.answer = m_answersList.last().toObject();

    if (!entry.familyAfter.isEmpty() || !entry.answer.isEmpty())
        m_journal.push(entry);
}

void ApplicationBridge::passTurn()
{
    const QString from = m_selectedUser;
    nextFamilyInLine();
    recordTurnChange(from);
}

void ApplicationBridge::chooseTurn(const QString &familyId)
{
    const QString from = m_selectedUser;
    setSelectedUser(familyId);
    recordTurnChange(from);
}

// A turn taken from nobody (the start of a game) is not a step to undo.
void ApplicationBridge::recordTurnChange(const QString &from)
{
    if (from.isEmpty() || m_selectedUser == from)
        return;
    JournalEntry entry;
    entry.kind = JournalEntry::TurnPass;
    entry.group = m_selectedGroup;
    entry.turnFrom = from;
    entry.turnTo = m_selectedUser;
    m_journal.push(entry);
}

// The result tells the screens what was taken back, for the host's toast:
// "kind" ("award", "judgement", "turn" or "" when there was nothing to undo),
// "undone", "familyName", "points" and "userWasRight". An entry whose records
// were changed since by other means (settings, a new match, a file edited by
// hand) is not applied: "undone" is false and the entry is dropped, so the next
// undo goes on with the one before it.
QJsonObject ApplicationBridge::undoLastAction()
{
    if (m_journal.isEmpty())
        return {{QLatin1String("kind"), QString()}, {QLatin1String("undone"), false}};
    takeInOutsideEdits();

    const JournalEntry entry = m_journal.takeLast();
    QJsonObject result;
    result.insert(QLatin1String("points"), entry.points);
    result.insert(QLatin1String("userWasRight"), entry.userWasRight);

    if (entry.kind == JournalEntry::TurnPass) {
        result.insert(QLatin1String("kind"), QStringLiteral("turn"));
        result.insert(QLatin1String("familyName"),
                      findRecordById(m_familyList, entry.turnFrom).value(QLatin1String("name")).toString());
        const bool current = entry.group == m_selectedGroup && entry.turnTo == m_selectedUser;
        if (current)
            setSelectedUser(entry.turnFrom);
        result.insert(QLatin1String("undone"), current);
        return result;
    }

    result.insert(QLatin1String("kind"),
                  entry.kind == JournalEntry::Award ? QStringLiteral("award") : QStringLiteral("judgement"));
    const QJsonObject family = findRecordById(m_familyList, entry.familyId);
    const QJsonObject named = family.isEmpty() ? entry.familyBefore : family;
    result.insert(QLatin1String("familyName"), named.value(QLatin1String("name")).toString());

    const bool familyUnchanged = entry.familyAfter.isEmpty() || family == entry.familyAfter;
    qsizetype answerIndex = -1;
    if (!entry.answer.isEmpty()) {
        for (qsizetype i = m_answersList.size() - 1; i >= 0 && answerIndex < 0; --i) {
            if (m_answersList.at(i).toObject() == entry.answer)
                answerIndex = i;
        }
    }
    const bool logUnchanged = entry.answer.isEmpty() || answerIndex >= 0;
    if (!familyUnchanged || !logUnchanged) {
        qInfo() << "Undo refused: the records were changed since";
        result.insert(QLatin1String("undone"), false);
        return result;
    }

    // The bank gets the question back before the log lets go of it: a crash
    // between the writes leaves it in both files, never in neither.
    SaveQueue::Batch batch(m_saves);
    if (!entry.familyAfter.isEmpty()) {
        replaceRecordById(m_familyList, entry.familyBefore);
        saveFamilyList();
    }
    if (!entry.question.isEmpty()) {
        // A question put back by other means meanwhile is not put back twice.
        const QString questionId = entry.question.value(idKey).toString();
        bool inBank = false;
        for (const QJsonValue element : std::as_const(m_questionList))
            inBank = inBank || (element.isObject() && idOf(element) == questionId);
        if (!inBank) {
            m_questionList.insert(qMin(entry.bankIndex, m_questionList.size()), entry.question);
            saveQuestionList();
        }
    }
    if (answerIndex >= 0) {
        QJsonArray answers = m_answersList;
        answers.removeAt(answerIndex);
        setAnswersList(answers);
    }
    result.insert(QLatin1String("undone"), true);
    return result;
}

QJsonArray ApplicationBridge::getStandings() const
{
    return standingsOf(getFamiliesSortedByScore());
}

// The standings go into the results history before any score is cleared: a
// history that cannot be written leaves the scores as they are.
bool ApplicationBridge::startNewMatch()
{
    QJsonArray families;
    for (QJsonValue standing : getStandings()) {
        QJsonObject family = standing.toObject();
        family.remove(idKey);
        families.append(family);
    }
    takeInOutsideEdits();
    // A store of its own: the shared one may be writing on another thread.
    JsonArrayStore store(m_store.dataDir());
    QJsonArray history = store.load(resultsFile);
    history.append(QJsonObject {
            {QLatin1String("date"),
             QDateTime::currentDateTime()
                     .toOffsetFromUtc(QDateTime::currentDateTime().offsetFromUtc())
                     .toString(Qt::ISODate)},
            {QLatin1String("families"), families},
    });
    if (!store.save(history, resultsFile))
        return false;

    for (qsizetype i = 0; i < m_familyList.size(); ++i) {
        if (!m_familyList.at(i).isObject())
            continue;
        QJsonObject family = m_familyList.at(i).toObject();
        family.insert(QLatin1String("score"), 0);
        m_familyList.replace(i, family);
    }
    saveFamilyList();
    // Every score changed at once: nothing before this can be taken back exactly.
    m_journal.clear();
    return true;
}

// A file name in the export folder that no file has yet, stamped with the
// current time, e.g. "standings-2026-12-12-2315.png".
QString ApplicationBridge::newExportPath(const QString &extension) const
{
    QString dir = m_exportDir;
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1String("/")
                + QCoreApplication::applicationName();
    }
    QDir().mkpath(dir);
    const QString base =
            QDir(dir).filePath(QLatin1String("standings-") + QDateTime::currentDateTime().toString(u"yyyy-MM-dd-HHmm"));
    QString path = base + QLatin1Char('.') + extension;
    for (int counter = 2; QFileInfo::exists(path); ++counter)
        path = base + QLatin1Char('-') + QString::number(counter) + QLatin1Char('.') + extension;
    return path;
}

QString ApplicationBridge::saveStandingsCsv()
{
    const QString path = newExportPath(QStringLiteral("csv"));
    QSaveFile file(path);
    const QByteArray bytes = standingsCsv(getStandings());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "Couldn't export the standings to" << path << file.errorString();
        return {};
    }
    qInfo() << "Exported the standings to" << path;
    return path;
}

QString ApplicationBridge::hostKeyName(int key, const QString &text, quint32 nativeScanCode,
                                       const QString &platform) const
{
    return ::hostKeyName(key, text, nativeScanCode, platform);
}

// Today's date as a Persian reader expects it on a shared picture: the solar
// Hijri calendar, Persian month name and digits, e.g. "۲۱ آذر ۱۴۰۵".
QString ApplicationBridge::todayText() const
{
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QCalendar calendar(QCalendar::System::Jalali);
    if (!calendar.isValid())
        return persian.toString(QDate::currentDate(), QLocale::LongFormat);
    const QCalendar::YearMonthDay today = calendar.partsFromDate(QDate::currentDate());
    return persian.toString(today.day) + QLatin1Char(' ') + calendar.monthName(persian, today.month, today.year)
            + QLatin1Char(' ') + persian.toString(today.year).remove(persian.groupSeparator());
}
