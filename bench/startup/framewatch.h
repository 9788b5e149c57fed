#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <atomic>

class QQuickItem;
class QQuickWindow;

// Watches a window's first frames: the first one it swaps, and the first
// complete one, synchronised when no picture and no loader in the window was
// still loading, the engine was making nothing on the side and every item
// named in `required` was there (a part made only after the first frame is
// missing from it, though nothing is loading yet). Both are reported with the
// time on the given clock and the peak resident memory at that moment.
class FrameWatch : public QObject
{
    Q_OBJECT

public:
    FrameWatch(QQuickWindow *window, const QElapsedTimer &clock, const QStringList &required = {});

    static long peakMemoryKiB();

signals:
    void firstFrame(double millis, long peakKiB);
    void completeFrame(double millis, long peakKiB);

private:
    // Runs while the scene graph synchronises: the items are not changing then.
    void sampleCompleteness();
    void frameSwapped();

    QQuickWindow *m_window;
    const QElapsedTimer &m_clock;
    const QStringList m_required;
    std::atomic<bool> m_completeAtSync {false};
    std::atomic<int> m_swaps {0};
    std::atomic<bool> m_completeReported {false};
};
