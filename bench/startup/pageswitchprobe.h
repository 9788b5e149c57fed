#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class ApplicationBridge;
class QQuickWindow;

// Loads every page of the game into the window's page loader again and again,
// in rounds, and reports per page the GUI thread's processor time for the
// synchronous build (from the new source to the ready page) and until the page
// can be drawn (to the end of the next frame's polish, where lists create
// their visible rows). A page that makes part of itself in later frames has a
// "complete" property; for it the probe goes on, frame by frame, until the
// page is complete, and reports that time and the longest frame. Processor
// time rather than wall time: the figures should not depend on what else the
// machine is doing.
// Besides the pages it opens the settings' groups tab, its questions tab and
// the membership dialog, which build lists of their own.
class PageSwitchProbe : public QObject
{
    Q_OBJECT

public:
    PageSwitchProbe(QQuickWindow *window, ApplicationBridge *bridge, int rounds, const QString &only = QString());

    void start();

signals:
    void finished();

private:
    struct Step
    {
        QString name;
        std::function<void()> prepare; // unmeasured: brings the window to the starting point
        std::function<void()> trigger; // measured
    };

    void prepareNext();
    void triggerCurrent();
    void afterAnimating();
    void afterFrameEnd();
    void report();
    QObject *find(const QString &objectName) const;
    QObject *shownPage() const;
    void loadPage(const QString &key);

    QQuickWindow *m_window;
    QObject *m_loader;
    ApplicationBridge *m_bridge;
    int m_rounds;
    int m_step = 0;
    QList<Step> m_steps;
    QList<QList<double>> m_buildMillis;
    QList<QList<double>> m_readyMillis;
    QList<QList<double>> m_completeMillis;
    QList<QList<double>> m_longestFrameMillis;
    QList<QList<double>> m_frameCounts;
    QList<QList<double>> m_frameWorkMillis;
    // Processor time of each frame since the trigger, up to its polish.
    QList<double> m_frames;
    double m_frameStart = 0;
    bool m_waitingForFrame = false;
    double m_cpuStart = 0;
};
