#pragma once

#include "questioncounts.h"

#include <QJsonArray>
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <memory>
#include <optional>

class ApplicationBridge;

// The bank's counts for the questions tab, kept ready. Working them out walks
// every question, which takes several frames with a big bank; so they are
// worked out on a thread of their own a moment after start and after every
// change of the bank or the log, and opening the tab finds them made. A bank
// too big to count on the spot is never waited for: the tab asks with
// request() and is told by ready(). A result is used only while the arrays it
// was made from are still the bridge's.
class QuestionSummaryCache : public QObject
{
    Q_OBJECT
    // Banks up to this size are counted on the spot when asked.
    Q_PROPERTY(int onTheSpotLimit READ onTheSpotLimit WRITE setOnTheSpotLimit FINAL)

public:
    explicit QuestionSummaryCache(const ApplicationBridge *bridge);
    // Waits for a count still running.
    ~QuestionSummaryCache() override;

    // The counts for the bridge's bank and log as they are now.
    QuestionCounts::Summary summary();
    // The same without waiting when the bank is bigger than the on-the-spot
    // limit: the counts if they are made, otherwise nothing, a count of the
    // arrays as they are now is made sure to run and ready() follows.
    std::optional<QuestionCounts::Summary> request();

    int onTheSpotLimit() const { return m_onTheSpotLimit; }
    void setOnTheSpotLimit(int limit) { m_onTheSpotLimit = limit; }

signals:
    // Counts of the bridge's arrays as they are now were made; a count
    // overtaken by a change, or by the end of the cache, never signals.
    void ready();

private:
    struct Job
    {
        QJsonArray bank;
        QJsonArray log;
        std::shared_future<QuestionCounts::Summary> result;
    };

    bool current() const;
    void changed();
    void startLater();
    void startIfPending();
    void start();
    void finished(int number);

    const ApplicationBridge *m_bridge;
    Job m_job;
    bool m_startPending = false;
    // A change was signalled since the last count was started.
    bool m_changed = false;
    int m_onTheSpotLimit;
    // The number of the latest count started: an older one still waiting
    // for the thread is passed over.
    std::shared_ptr<std::atomic<int>> m_latest = std::make_shared<std::atomic<int>>(0);
    QThreadPool m_thread;
};
