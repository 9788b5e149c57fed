#include "questionsummarycache.h"

#include "applicationbridge.h"

#include <QTimer>

namespace {

// The first count waits until the window is up, so as not to compete with it.
constexpr int firstCountDelayMillis = 2000;

} // namespace

QuestionSummaryCache::QuestionSummaryCache(const ApplicationBridge *bridge) : m_bridge(bridge)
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

QuestionCounts::Summary QuestionSummaryCache::summary()
{
    // Arrays that did not change share their data and compare at once; the
    // comparison also catches a change made without a signal.
    const bool current = m_job.result.valid() && !m_changed && m_job.bank == m_bridge->questionList()
            && m_job.log == m_bridge->answersList();
    if (!current) {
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
    QMetaObject::invokeMethod(this, &QuestionSummaryCache::start, Qt::QueuedConnection);
}

void QuestionSummaryCache::start()
{
    m_startPending = false;
    m_changed = false;
    const int number = ++*m_latest;
    auto made = std::make_shared<std::promise<QuestionCounts::Summary>>();
    Job job {m_bridge->questionList(), m_bridge->answersList(), made->get_future().share()};
    // The thread reads its own copies of the arrays: changes made meanwhile
    // copy the bridge's arrays instead of touching these.
    m_thread.start([made, latest = m_latest, number, bank = job.bank, log = job.log,
                    bundled = ApplicationBridge::bundledQuestions()] {
        if (latest->load() == number)
            made->set_value(QuestionCounts::summarize(bank, log, bundled));
        else
            made->set_value({}); // superseded: nobody asks for it
    });
    m_job = job;
}
