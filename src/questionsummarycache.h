#pragma once

#include "questioncounts.h"

#include <QJsonArray>
#include <QObject>
#include <future>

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

    // The counts for the bridge's bank and log as they are now.
    QuestionCounts::Summary summary();

private:
    struct Job
    {
        QJsonArray bank;
        QJsonArray log;
        std::shared_future<QuestionCounts::Summary> result;
    };

    void startLater();
    void start();

    const ApplicationBridge *m_bridge;
    Job m_job;
    bool m_startPending = false;
};
