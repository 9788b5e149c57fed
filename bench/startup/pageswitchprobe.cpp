#include "pageswitchprobe.h"

#include "applicationbridge.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>
#include <QVariant>
#include <algorithm>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

PageSwitchProbe::PageSwitchProbe(QQuickWindow *window, ApplicationBridge *bridge, int rounds)
    : m_window(window), m_loader(window->findChild<QObject *>(QStringLiteral("pageLoader"))), m_bridge(bridge),
      m_rounds(rounds)
{
    m_pages = m_window->property("pages").toMap().keys();
    m_millis.resize(m_pages.size());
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
    measureNext();
}

void PageSwitchProbe::measureNext()
{
    const qsizetype total = m_pages.size() * m_rounds;
    if (m_step == total) {
        QTextStream out(stdout);
        out << "page-switch medians over " << m_rounds << " loads (ms):\n";
        for (qsizetype i = 0; i < m_pages.size(); ++i) {
            // A page that never became ready has no times.
            out << "  " << m_pages[i] << ' '
                << (m_millis[i].isEmpty() ? QStringLiteral("not-loaded") : QString::number(median(m_millis[i]), 'f', 2))
                << '\n';
        }
        emit finished();
        return;
    }

    const qsizetype page = m_step % m_pages.size();
    const QString url = m_window->property("pages").toMap().value(m_pages[page]).toString();
    m_loader->setProperty("source", QString());

    QElapsedTimer clock;
    clock.start();
    m_loader->setProperty("source", url);
    // The loader builds the page synchronously, so it is ready when the call returns.
    const double millis = clock.nsecsElapsed() / 1e6;
    if (m_loader->property("status").toInt() == 1)
        m_millis[page].append(millis);

    ++m_step;
    // Let the page render and settle before the next one.
    QTimer::singleShot(50, this, &PageSwitchProbe::measureNext);
}
