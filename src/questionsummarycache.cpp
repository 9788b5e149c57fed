#include "questionsummarycache.h"

#include "applicationbridge.h"

#include <QTimer>
#include <thread>

namespace {

// The first count waits until the window is up, so as not to compete with it.
constexpr int firstCountDelayMillis = 2000;

} // namespace

QuestionSummaryCache::QuestionSummaryCache(const ApplicationBridge *bridge) : m_bridge(bridge)
{
    connect(bridge, &ApplicationBridge::questionListChanged, this, &QuestionSummaryCache::startLater);
    connect(bridge, &ApplicationBridge::answersListChanged, this, &QuestionSummaryCache::startLater);
    QTimer::singleShot(firstCountDelayMillis, this, &QuestionSummaryCache::startLater);
}

QuestionCounts::Summary QuestionSummaryCache::summary()
{
    // Arrays that did not change share their data and compare at once.
    const bool current =
            m_job.result.valid() && m_job.bank == m_bridge->questionList() && m_job.log == m_bridge->answersList();
    if (!current) {
        std::promise<QuestionCounts::Summary> made;
        m_job.bank = m_bridge->questionList();
        m_job.log = m_bridge->answersList();
        made.set_value(QuestionCounts::summarize(m_job.bank, m_job.log, ApplicationBridge::bundledQuestions()));
        m_job.result = made.get_future().share();
    }
    // Waits only while the thread counting these very arrays is still at it.
    return m_job.result.get();
}

void QuestionSummaryCache::startLater()
{
    // Several changes in one go are counted once.
    if (m_startPending)
        return;
    m_startPending = true;
    QMetaObject::invokeMethod(this, &QuestionSummaryCache::start, Qt::QueuedConnection);
}

void QuestionSummaryCache::start()
{
    m_startPending = false;
    Job job {m_bridge->questionList(), m_bridge->answersList(), {}};
    std::promise<QuestionCounts::Summary> made;
    job.result = made.get_future().share();
    // The thread owns its copies of the arrays and outlives nothing it needs:
    // left to run, it never holds up the screen or the end of the game.
    std::thread([made = std::move(made), bank = job.bank, log = job.log,
                 bundled = ApplicationBridge::bundledQuestions()]() mutable {
        made.set_value(QuestionCounts::summarize(bank, log, bundled));
    }).detach();
    m_job = job;
}
