#include "savequeue.h"

#include "jsonarraystore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QThread>

static const QString answersFile = QStringLiteral("answers.json");
static const QString questionsFile = QStringLiteral("questions.json");

// Retries go log first, then the bank, then the rest.
static int writeRank(const QString &fileName)
{
    static const QStringList order = {answersFile, questionsFile, QStringLiteral("families.json"),
                                      QStringLiteral("groups.json")};
    const qsizetype rank = order.indexOf(fileName);
    return rank < 0 ? int(order.size()) : int(rank);
}

SaveQueue::SaveQueue(JsonArrayStore &store, QObject *parent) : QObject(parent), m_store(store) { }

SaveQueue::~SaveQueue()
{
    setBackground(false);
}

QString SaveQueue::describe(const QString &fileName)
{
    if (fileName == QLatin1String("families.json"))
        return QStringLiteral(u"خانواده‌ها");
    if (fileName == QLatin1String("groups.json"))
        return QStringLiteral(u"گروه‌ها");
    if (fileName == questionsFile)
        return QStringLiteral(u"بانک سؤال‌ها");
    if (fileName == answersFile)
        return QStringLiteral(u"پاسخ‌های ثبت‌شده");
    return fileName;
}

void SaveQueue::setBackground(bool background)
{
    if (background == (m_thread != nullptr))
        return;
    if (background) {
        m_stopping = false;
        m_thread = QThread::create([this] { runWriter(); });
        m_thread->setObjectName(QStringLiteral("data writer"));
        m_thread->start();
        return;
    }
    // Everything asked for is written before the writer stops.
    waitForSaves();
    {
        QMutexLocker locker(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
    }
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void SaveQueue::save(const QString &fileName, const QJsonArray &array)
{
    // The new contents supersede whatever of this file failed before.
    m_unsaved.remove(fileName);
    if (!m_retriedInBatch) {
        m_retriedInBatch = m_batchDepth > 0;
        QStringList retries = m_unsaved.keys();
        std::sort(retries.begin(), retries.end(), [](const QString &a, const QString &b) {
            return writeRank(a) != writeRank(b) ? writeRank(a) < writeRank(b) : a < b;
        });
        for (const QString &retry : retries) {
            if (!isWriting(retry))
                enqueue(retry, m_unsaved.value(retry));
        }
    }
    enqueue(fileName, array);
}

void SaveQueue::markUnsaved(const QString &fileName, const QJsonArray &array)
{
    m_unsaved.insert(fileName, array);
}

void SaveQueue::enqueue(const QString &fileName, const QJsonArray &array)
{
    const Job job {fileName, array, ++m_sequence};
    m_latest.insert(fileName, job.sequence);

    if (!m_thread) {
        QString error;
        const bool ok = write(job, &error);
        finished(job, ok, error);
        return;
    }

    QMutexLocker locker(&m_mutex);
    // A write of the same file that is next in line and not begun yet is
    // replaced by this newer one; the order of the files stays as asked.
    if (!m_jobs.isEmpty() && m_jobs.last().fileName == fileName) {
        m_jobs.last() = job;
        return;
    }
    m_jobs.append(job);
    ++m_inFlight[fileName];
    m_wake.wakeOne();
}

bool SaveQueue::write(const Job &job, QString *error)
{
    if (job.fileName == questionsFile) {
        QMutexLocker locker(&m_mutex);
        if (m_failing.contains(answersFile)) {
            // Writing the bank now could leave the question in neither file.
            m_failing.insert(questionsFile);
            *error = QStringLiteral("waiting for the answer log to be saved");
            qWarning() << "Not writing" << questionsFile << "before" << answersFile << "is saved";
            return false;
        }
    }
    const bool ok = m_store.save(job.array, job.fileName, error);
    QMutexLocker locker(&m_mutex);
    if (ok)
        m_failing.remove(job.fileName);
    else
        m_failing.insert(job.fileName);
    return ok;
}

void SaveQueue::finished(const Job &job, bool ok, const QString &error)
{
    Q_UNUSED(error);
    if (m_thread && --m_inFlight[job.fileName] <= 0)
        m_inFlight.remove(job.fileName);

    // Only the newest contents of a file decide what is left unsaved.
    if (m_latest.value(job.fileName) == job.sequence) {
        if (ok) {
            m_unsaved.remove(job.fileName);
        } else {
            m_unsaved.insert(job.fileName, job.array);
            emit saveFailed(job.fileName,
                            QStringLiteral(u"ذخیره‌ی «%1» ممکن نشد. تغییر در بازی نگه داشته شد و "
                                           u"با "
                                           u"ذخیره‌ی "
                                           u"بعدی دوباره امتحان می‌شود.")
                                    .arg(describe(job.fileName)));
        }
    }
    if (m_inFlight.isEmpty())
        emit idle();
}

void SaveQueue::runWriter()
{
    for (;;) {
        Job job;
        {
            QMutexLocker locker(&m_mutex);
            while (m_jobs.isEmpty() && !m_stopping)
                m_wake.wait(&m_mutex);
            if (m_jobs.isEmpty())
                return;
            job = m_jobs.takeFirst();
            m_busy = true;
        }
        QString error;
        const bool ok = write(job, &error);
        QMetaObject::invokeMethod(
                this, [this, job, ok, error] { finished(job, ok, error); }, Qt::QueuedConnection);
        QMutexLocker locker(&m_mutex);
        m_busy = false;
        if (m_jobs.isEmpty())
            m_drained.wakeAll();
    }
}

void SaveQueue::waitForSaves()
{
    if (!m_thread)
        return;
    {
        QMutexLocker locker(&m_mutex);
        while (!m_jobs.isEmpty() || m_busy)
            m_drained.wait(&m_mutex);
    }
    // The results wait in the event queue; take them in now.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
