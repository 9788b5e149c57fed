#include "framewatch.h"

#include <QMetaObject>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

// Image.Loading and Loader.Loading share the value 2.
constexpr int loadingStatus = 2;

bool stillLoading(const QQuickItem *item)
{
    const QVariant status = item->property("status");
    if (status.isValid() && status.toInt() == loadingStatus)
        return true;
    // A loader that has a document but no item yet is not drawn either.
    if (item->inherits("QQuickLoader") && !item->property("source").toUrl().isEmpty()
        && item->property("active").toBool() && !item->property("item").value<QObject *>())
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), stillLoading);
}

// Through the items as drawn: a repeater's items are not its QObject children.
bool hasItem(const QQuickItem *item, const QString &objectName)
{
    if (item->objectName() == objectName)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(),
                       [&objectName](const QQuickItem *child) { return hasItem(child, objectName); });
}

} // namespace

FrameWatch::FrameWatch(QQuickWindow *window, const QElapsedTimer &clock, const QStringList &required)
    : QObject(window), m_window(window), m_clock(clock), m_required(required)
{
    // Direct connections: with the threaded render loop both arrive on the
    // render thread, the first while the GUI thread waits for the sync.
    connect(window, &QQuickWindow::beforeSynchronizing, this, &FrameWatch::sampleCompleteness, Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, &FrameWatch::frameSwapped, Qt::DirectConnection);
}

long FrameWatch::peakMemoryKiB()
{
#ifdef Q_OS_UNIX
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#else
    return -1;
#endif
}

void FrameWatch::sampleCompleteness()
{
    if (m_completeReported)
        return;
    // Objects still being made on the side (an asynchronous loader's page, an
    // incubated delegate) are not drawn yet, wherever they will appear.
    const QQmlEngine *engine = qmlEngine(m_window);
    const QQmlIncubationController *incubation = engine ? engine->incubationController() : nullptr;
    const bool incubating = incubation && incubation->incubatingObjectCount() > 0;
    const bool allThere = std::all_of(m_required.cbegin(), m_required.cend(),
                                      [this](const QString &name) { return hasItem(m_window->contentItem(), name); });
    m_completeAtSync = !incubating && allThere && !stillLoading(m_window->contentItem());
}

void FrameWatch::frameSwapped()
{
    const double millis = m_clock.nsecsElapsed() / 1e6;
    const long kib = peakMemoryKiB();
    if (m_swaps++ == 0)
        QMetaObject::invokeMethod(
                this, [this, millis, kib] { emit firstFrame(millis, kib); }, Qt::QueuedConnection);
    if (m_completeAtSync && !m_completeReported.exchange(true))
        QMetaObject::invokeMethod(
                this, [this, millis, kib] { emit completeFrame(millis, kib); }, Qt::QueuedConnection);
}
