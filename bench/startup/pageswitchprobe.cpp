#include "pageswitchprobe.h"

#include "applicationbridge.h"
#include "benchfiles.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <numeric>

namespace {

QString summary(QList<double> values)
{
    if (values.isEmpty())
        return QStringLiteral("not-loaded");
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return QStringLiteral("%1/%2/%3")
            .arg(values.first(), 0, 'f', 2)
            .arg(median, 0, 'f', 2)
            .arg(values.last(), 0, 'f', 2);
}

} // namespace

PageSwitchProbe::PageSwitchProbe(QQuickWindow *window, ApplicationBridge *bridge, int rounds, const QString &only)
    : m_window(window), m_loader(window->findChild<QObject *>(QStringLiteral("pageLoader"))), m_bridge(bridge),
      m_rounds(rounds)
{
    const QStringList pages = m_window->property("pages").toMap().keys();
    for (const QString &page : pages)
        m_steps.append({page, [this] { loadPage(QString()); }, [this, page] { loadPage(page); }});

    // The settings' second and third tab and the membership dialog of its first group.
    const auto openSettings = [this] { loadPage(QStringLiteral("Settings")); };
    m_steps.append({QStringLiteral("Settings/groups tab"), openSettings, [this] {
                        m_loader->property("item").value<QObject *>()->setProperty("selectedSetting",
                                                                                   QStringLiteral("Groups"));
                    }});
    m_steps.append({QStringLiteral("Settings/questions tab"), openSettings, [this] {
                        m_loader->property("item").value<QObject *>()->setProperty("selectedSetting",
                                                                                   QStringLiteral("Questions"));
                    }});
    m_steps.append({QStringLiteral("Settings/membership dialog"),
                    [this, openSettings] {
                        openSettings();
                        m_loader->property("item").value<QObject *>()->setProperty("selectedSetting",
                                                                                   QStringLiteral("Groups"));
                    },
                    [this] {
                        // The tab makes the dialog when first asked for it: that is part of opening it.
                        QObject *tab = find(QStringLiteral("settingsLoader"))->property("item").value<QObject *>();
                        QVariant dialog;
                        if (tab)
                            QMetaObject::invokeMethod(tab, "dialog", Q_RETURN_ARG(QVariant, dialog),
                                                      Q_ARG(QVariant, QStringLiteral("member")));
                        const QJsonArray groups = m_bridge->groups();
                        const QJsonObject group = groups.isEmpty() ? QJsonObject() : groups.first().toObject();
                        if (QObject *popup = dialog.value<QObject *>()) {
                            QMetaObject::invokeMethod(popup, "manage",
                                                      Q_ARG(QVariant, group.value(QStringLiteral("_id")).toString()),
                                                      Q_ARG(QVariant, group.value(QStringLiteral("name")).toString()));
                        }
                    }});

    // Only the steps whose name holds the given text, to profile one page alone.
    if (!only.isEmpty())
        m_steps.removeIf([&only](const Step &step) { return !step.name.contains(only, Qt::CaseInsensitive); });

    m_buildMillis.resize(m_steps.size());
    m_readyMillis.resize(m_steps.size());
    m_completeMillis.resize(m_steps.size());
    m_longestFrameMillis.resize(m_steps.size());
    m_frameCounts.resize(m_steps.size());
    m_frameWorkMillis.resize(m_steps.size());
    connect(m_window, &QQuickWindow::afterAnimating, this, &PageSwitchProbe::afterAnimating);
    connect(m_window, &QQuickWindow::afterFrameEnd, this, &PageSwitchProbe::afterFrameEnd, Qt::DirectConnection);
}

QObject *PageSwitchProbe::find(const QString &objectName) const
{
    return m_window->findChild<QObject *>(objectName);
}

void PageSwitchProbe::loadPage(const QString &key)
{
    m_loader->setProperty("source", QString());
    if (!key.isEmpty())
        m_loader->setProperty("source", m_window->property("pages").toMap().value(key).toString());
}

void PageSwitchProbe::start()
{
    // A playing group and a drawn question, so that every page has something to show.
    const QJsonArray groups = m_bridge->groups();
    if (!groups.isEmpty())
        m_bridge->setSelectedGroup(groups.first().toObject().value(QStringLiteral("_id")).toString());
    const QJsonArray questions = m_bridge->questionList();
    if (!questions.isEmpty())
        m_bridge->setSelectedQuestion(questions.first().toObject());
    prepareNext();
}

void PageSwitchProbe::prepareNext()
{
    if (m_step == m_steps.size() * m_rounds) {
        report();
        emit finished();
        return;
    }
    m_steps[m_step % m_steps.size()].prepare();
    // Let the old page go and the window settle before measuring.
    QTimer::singleShot(80, this, &PageSwitchProbe::triggerCurrent);
}

void PageSwitchProbe::triggerCurrent()
{
    const qsizetype index = m_step % m_steps.size();
    m_cpuStart = threadMillis();
    m_steps[index].trigger();
    m_buildMillis[index].append(threadMillis() - m_cpuStart);
    m_frameStart = m_cpuStart;
    m_frames.clear();
    m_window->update();
    m_waitingForFrame = true;
}

void PageSwitchProbe::afterFrameEnd()
{
    // A frame's cost is counted like the time until drawable: from the end of
    // the frame before, without the drawing. Where the frames are drawn on a
    // thread of their own the next one starts where the last one's polish ended.
    if (m_waitingForFrame && !m_frames.isEmpty() && QThread::currentThread() == thread())
        m_frameStart = threadMillis();
}

QObject *PageSwitchProbe::shownPage() const
{
    QObject *page = m_loader->property("item").value<QObject *>();
    // The settings page shows one of its tabs.
    if (QObject *tabs = page ? page->findChild<QObject *>(QStringLiteral("settingsLoader")) : nullptr)
        return tabs->property("item").value<QObject *>();
    return page;
}

void PageSwitchProbe::afterAnimating()
{
    if (!m_waitingForFrame)
        return;
    const double now = threadMillis();
    const qsizetype index = m_step % m_steps.size();
    m_frames.append(now - m_frameStart);
    m_frameStart = now;
    if (m_frames.size() == 1)
        m_readyMillis[index].append(now - m_cpuStart);

    // A page that builds part of itself in later frames says when it is done
    // (its "complete" property); this frame, polished after that, shows it whole.
    const QObject *page = shownPage();
    const QVariant complete = page ? page->property("complete") : QVariant();
    if (complete.isValid() && !complete.toBool() && m_frames.size() < 10) {
        m_window->update();
        return;
    }
    m_waitingForFrame = false;
    m_completeMillis[index].append(now - m_cpuStart);
    m_longestFrameMillis[index].append(*std::max_element(m_frames.cbegin(), m_frames.cend()));
    m_frameWorkMillis[index].append(std::accumulate(m_frames.cbegin(), m_frames.cend(), 0.0));
    m_frameCounts[index].append(m_frames.size());
    ++m_step;
    QTimer::singleShot(0, this, &PageSwitchProbe::prepareNext);
}

void PageSwitchProbe::report()
{
    QTextStream out(stdout);
    out << "page builds over " << m_rounds << " rounds, GUI thread CPU ms, min/median/max: the synchronous "
        << "build, and until the page can be drawn\n";
    for (qsizetype i = 0; i < m_steps.size(); ++i)
        out << "  " << m_steps[i].name << "  build " << summary(m_buildMillis[i]) << "  drawable "
            << summary(m_readyMillis[i]) << '\n';
    out << "pages drawn whole only in a later frame: until that frame (the drawing of the frames before it "
           "included), the frames' own work (each frame from the end of the frame before to its own polish), "
           "the longest frame and the frames taken\n";
    for (qsizetype i = 0; i < m_steps.size(); ++i) {
        if (std::all_of(m_frameCounts[i].cbegin(), m_frameCounts[i].cend(), [](double n) { return n == 1; }))
            continue;
        out << "  " << m_steps[i].name << "  complete " << summary(m_completeMillis[i]) << "  work "
            << summary(m_frameWorkMillis[i]) << "  longest frame " << summary(m_longestFrameMillis[i]) << "  frames "
            << summary(m_frameCounts[i]) << '\n';
    }
}
