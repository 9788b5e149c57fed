// Changes the host makes to the data files while the game runs (a question
// added by hand, a name corrected in an editor) are read back in instead of
// being overwritten by the game's next save. Ids are repaired on every read.

#include "applicationbridge.h"
#include "recordrepair.h"

#include <QDebug>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

static const QStringList dataFiles = {QStringLiteral("families.json"), QStringLiteral("groups.json"),
                                      QStringLiteral("questions.json"), QStringLiteral("answers.json")};

void ApplicationBridge::repairIds(const QString &fileName, QJsonArray &records, bool loading)
{
    const int repaired = repairRecordIds(records);
    if (repaired == 0)
        return;
    qWarning() << "Gave" << repaired << "records of" << fileName << "a fresh id (missing or used twice)";
    // The repair reaches the file with the next save of any file.
    if (loading || !m_saves.hasUnsavedChanges(fileName))
        m_saves.markUnsaved(fileName, records);
}

void ApplicationBridge::watchDataFiles()
{
    m_watcher = new QFileSystemWatcher(this);
    m_outsideCheck = new QTimer(this);
    // Editors write in several steps; look once they are done.
    m_outsideCheck->setSingleShot(true);
    m_outsideCheck->setInterval(300);
    connect(m_outsideCheck, &QTimer::timeout, this, &ApplicationBridge::checkOutsideEdits);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_outsideCheck, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_outsideCheck, qOverload<>(&QTimer::start));
    // A change that arrived while the game was writing that file is looked at again afterwards.
    connect(&m_saves, &SaveQueue::idle, m_outsideCheck, qOverload<>(&QTimer::start));

    const QString folder = m_store.dataDir();
    QStringList paths;
    if (QFileInfo::exists(folder))
        paths.append(folder);
    for (const QString &fileName : dataFiles) {
        if (QFileInfo::exists(folder + fileName))
            paths.append(folder + fileName);
    }
    if (!paths.isEmpty())
        m_watcher->addPaths(paths);
}

void ApplicationBridge::checkOutsideEdits()
{
    // A file replaced by renaming drops out of the watch: watch the new one.
    const QString folder = m_store.dataDir();
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    QStringList paths;
    if (!watched.contains(folder) && QFileInfo::exists(folder))
        paths.append(folder);
    for (const QString &fileName : dataFiles) {
        if (!watched.contains(folder + fileName) && QFileInfo::exists(folder + fileName))
            paths.append(folder + fileName);
    }
    if (!paths.isEmpty())
        m_watcher->addPaths(paths);

    // The question on screen, its category counts and the turn stay as they
    // are until the question is over.
    if (m_questionOpen) {
        m_takeInAfterQuestion = true;
        return;
    }
    takeInOutsideEdits();
}

void ApplicationBridge::takeInOutsideEdits()
{
    for (const QString &fileName : dataFiles) {
        if (!m_saves.isWriting(fileName) && m_store.changedOnDisk(fileName))
            takeIn(fileName);
    }
}

void ApplicationBridge::takeIn(const QString &fileName)
{
    // Changes of the game's own that did not reach the disk win; the outside
    // bytes are kept aside when they are written.
    if (m_saves.hasUnsavedChanges(fileName))
        return;
    QJsonArray records;
    // Half written, or broken by hand: left alone until it reads, and kept
    // aside if the game has to write the file first.
    if (!m_store.reload(fileName, &records))
        return;
    if (fileName != QLatin1String("answers.json"))
        repairIds(fileName, records, false);
    qInfo() << "Took in" << fileName << "as changed outside the game";
    if (fileName == QLatin1String("families.json")) {
        if (m_familyList == records)
            return;
        m_familyList = records;
        emit familyListChanged();
        emit updateGroupList();
    } else if (fileName == QLatin1String("groups.json")) {
        if (m_groups == records)
            return;
        m_groups = records;
        emit groupsChanged();
    } else if (fileName == QLatin1String("questions.json")) {
        if (m_questionList == records)
            return;
        m_questionList = records;
        emit questionListChanged();
    } else {
        if (m_answersList == records)
            return;
        m_answersList = records;
        emit answersListChanged();
    }
    emit m_saves.outsideEditTakenIn(fileName,
                                    QStringLiteral(u"تغییرهایی که بیرون از بازی در «%1» داده شده بود خوانده شد.")
                                            .arg(SaveQueue::describe(fileName)));
}

void ApplicationBridge::setQuestionOpen(bool open)
{
    if (m_questionOpen == open)
        return;
    m_questionOpen = open;
    if (!open && m_takeInAfterQuestion) {
        m_takeInAfterQuestion = false;
        m_outsideCheck->start();
    }
}
