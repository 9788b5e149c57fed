#pragma once

#include "questioncounts.h"

#include <QJsonArray>
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <memory>

class ApplicationBridge;

// The bank's counts for the questions tab, kept ready. Working them out walks
// every question, which takes several frames with a big bank; so they are
// worked out on a thread of their own a moment after start and after every
// change of the bank or the log, and opening the tab finds them made. A result
// is used only while the arrays it was made from are still the bridge's.
class QuestionSummaryCache : public QObject
{
    Q_OBJECT

public:
    explicit QuestionSummaryCache(const ApplicationBridge *bridge);
    // Waits for a count still running.
    ~QuestionSummaryCache() override;

    // The counts for the bridge's bank and log as they are now.
    QuestionCounts::Summary summary();

private:
    struct Job
    {
        QJsonArray bank;
        QJsonArray log;
        std::shared_future<QuestionCounts::Summary> result;
    };

    void changed();
    void startLater();
    void start();

    const ApplicationBridge *m_bridge;
    Job m_job;
    bool m_startPending = false;
    // A change was signalled since the last count was started.
    bool m_changed = false;
    // The number of the latest count started: an older one still waiting
    // for the thread is passed over.
    std::shared_ptr<std::atomic<int>> m_latest = std::make_shared<std::atomic<int>>(0);
    QThreadPool m_thread;
};
