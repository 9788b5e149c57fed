#pragma once

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <memory>

class JsonArrayStore;
class QThread;

// Puts the game's changes on disk in the order they were made, and tells the
// screens when that failed.
//
// A file that could not be written keeps its newest contents here and is
// written again with the next save of any file. The answer log is written
// before the bank it was taken from, and the bank is not written while the log
// has changes that did not reach the disk: at every moment an asked question
// is in one of the two files.
//
// With background() on, files are serialised and written by a thread of
// their own, one at a time, in the order they were asked for; the GUI thread
// only hands over the (implicitly shared) arrays.
class SaveQueue : public QObject
{
    Q_OBJECT
    // What could not be read at start-up, once, as sentences for the screen.
    Q_PROPERTY(QStringList startupProblems READ startupProblems CONSTANT FINAL)

public:
    explicit SaveQueue(JsonArrayStore &store, QObject *parent = nullptr);
    ~SaveQueue() override;

    // The Persian name of what a data file holds, as the host knows it.
    static QString describe(const QString &fileName);

    QStringList startupProblems() const { return m_startupProblems; }
    void addStartupProblem(const QString &problem) { m_startupProblems.append(problem); }

    void setBackground(bool background);
    bool background() const { return m_thread != nullptr; }

    void save(const QString &fileName, const QJsonArray &array);
    // Contents that differ from the file but need no write of their own (a
    // repair made while loading): they go with the next save.
    void markUnsaved(const QString &fileName, const QJsonArray &array);
    bool hasUnsavedChanges(const QString &fileName) const { return m_unsaved.contains(fileName); }
    // A write of the file is queued or under way.
    bool isWriting(const QString &fileName) const { return m_inFlight.value(fileName) > 0; }

    // Returns once everything asked for so far has been written or has failed.
    void waitForSaves();

    // Saves made inside one batch share one retry of the files that failed before.
    class Batch
    {
    public:
        explicit Batch(SaveQueue &queue) : m_queue(queue) { ++m_queue.m_batchDepth; }
        ~Batch()
        {
            if (--m_queue.m_batchDepth == 0)
                m_queue.m_retriedInBatch = false;
        }
        Q_DISABLE_COPY_MOVE(Batch)

    private:
        SaveQueue &m_queue;
    };

signals:
    // A save failed; message names what could not be saved, in Persian.
    void saveFailed(const QString &fileName, const QString &message);
    // A data file changed outside the game was read back in.
    void outsideEditTakenIn(const QString &fileName, const QString &message);
    // Every write asked for so far has completed (successfully or not).
    void idle();

private:
    struct Job
    {
        QString fileName;
        QJsonArray array;
        quint64 sequence = 0;
    };
    void enqueue(const QString &fileName, const QJsonArray &array);
    // Runs on the writer thread, or on the caller's with background() off.
    bool write(const Job &job, QString *error);
    void finished(const Job &job, bool ok, const QString &error);
    void runWriter();

    JsonArrayStore &m_store;
    QStringList m_startupProblems;

    // GUI thread only.
    QHash<QString, QJsonArray> m_unsaved;
    QHash<QString, quint64> m_latest;
    QHash<QString, int> m_inFlight;
    quint64 m_sequence = 0;
    int m_batchDepth = 0;
    bool m_retriedInBatch = false;

    // Shared with the writer thread.
    QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_drained;
    QList<Job> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    // Files whose last write failed; read when deciding whether the bank may be written.
    QSet<QString> m_failing;
    QThread *m_thread = nullptr;
};
