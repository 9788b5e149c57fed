#include "questionsummarycache.h"

#include "applicationbridge.h"
#include "questionlistmodel.h"

#include <QTimer>

namespace {

// The first count waits until the window is up, so as not to compete with it.
constexpr int firstCountDelayMillis = 2000;

} // namespace

QuestionSummaryCache::QuestionSummaryCache(const ApplicationBridge *bridge)
    : m_bridge(bridge), m_onTheSpotLimit(int(QuestionListModel::defaultIndexOnTheSpotLimit))
{
    // One count at a time, in the order of the changes.
    m_thread.setMaxThreadCount(1);
    connect(bridge, &ApplicationBridge::questionListChanged, this, &QuestionSummaryCache::changed);
    connect(bridge, &ApplicationBridge::answersListChanged, this, &QuestionSummaryCache::changed);
    QTimer::singleShot(firstCountDelayMillis, this, &QuestionSummaryCache::startLater);
}

QuestionSummaryCache::~QuestionSummaryCache()
{
    m_latest->store(-1);
    m_thread.waitForDone();
}

bool QuestionSummaryCache::current() const
{
    // Arrays that did not change share their data and compare at once; the
    // comparison also catches a change made without a signal.
    return m_job.result.valid() && !m_changed && m_job.bank == m_bridge->questionList()
            && m_job.log == m_bridge->answersList();
}

QuestionCounts::Summary QuestionSummaryCache::summary()
{
    if (!current()) {
        m_changed = false;
        ++*m_latest;
        std::promise<QuestionCounts::Summary> made;
        m_job.bank = m_bridge->questionList();
        m_job.log = m_bridge->answersList();
        made.set_value(QuestionCounts::summarize(m_job.bank, m_job.log, ApplicationBridge::bundledQuestions()));
        m_job.result = made.get_future().share();
    }
    // Waits only while the thread is counting these very arrays.
    return m_job.result.get();
}

std::optional<QuestionCounts::Summary> QuestionSummaryCache::request()
{
    if (m_bridge->questionList().size() <= m_onTheSpotLimit)
        return summary();
    if (!current())
        start();
    else if (m_job.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return m_job.result.get();
    return std::nullopt;
}

void QuestionSummaryCache::changed()
{
    m_changed = true;
    startLater();
}

void QuestionSummaryCache::startLater()
{
    // Several changes in one go are counted once.
    if (m_startPending)
        return;
    m_startPending = true;
    QMetaObject::invokeMethod(this, &QuestionSummaryCache::startIfPending, Qt::QueuedConnection);
}

void QuestionSummaryCache::startIfPending()
{
    // A request may have started the count already.
    if (m_startPending)
        start();
}

void QuestionSummaryCache::start()
{
    m_startPending = false;
    m_changed = false;
    const int number = ++*m_latest;
    auto made = std::make_shared<std::promise<QuestionCounts::Summary>>();
    Job job {m_bridge->questionList(), m_bridge->answersList(), made->get_future().share()};
    // The thread reads its own copies of the arrays: changes made meanwhile
    // copy the bridge's arrays instead of touching these. The cache waits for
    // the thread when it goes, so the thread may name it; the news of a count
    // still queued when the cache goes is dropped with the cache.
    m_thread.start([this, made, latest = m_latest, number, bank = job.bank, log = job.log,
                    bundled = ApplicationBridge::bundledQuestions()] {
        if (latest->load() != number) {
            made->set_value({}); // superseded: nobody asks for it
            return;
        }
        made->set_value(QuestionCounts::summarize(bank, log, bundled));
        QMetaObject::invokeMethod(
                this, [this, number] { finished(number); }, Qt::QueuedConnection);
    });
    m_job = job;
}

void QuestionSummaryCache::finished(int number)
{
    // Only the latest count, and only while its arrays are still the bridge's.
    if (number == m_latest->load() && current())
        emit ready();
}
