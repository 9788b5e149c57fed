#include "pagegrabber.h"

#include "applicationbridge.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>

namespace {

// Long enough for page fades, dialog openings and asynchronous pictures.
constexpr int settleMillis = 1500;

} // namespace

PageGrabber::PageGrabber(QQuickWindow *window, ApplicationBridge *bridge, const QString &folder)
    : QObject(window), m_window(window), m_bridge(bridge), m_folder(folder)
{
    m_shots = m_window->property("pages").toMap().keys();
    m_shots.removeAll(QStringLiteral("Home"));
    m_shots.prepend(QStringLiteral("Home"));
    m_shots << QStringLiteral("Settings-groups") << QStringLiteral("Settings-members")
            << QStringLiteral("Settings-questions");
}

void PageGrabber::start()
{
    QDir().mkpath(m_folder);
    QTimer::singleShot(settleMillis, this, &PageGrabber::showNext);
}

void PageGrabber::showNext()
{
    if (m_next == m_shots.size()) {
        emit finished();
        return;
    }
    const QString shot = m_shots[m_next++];
    QObject *loader = m_window->findChild<QObject *>(QStringLiteral("pageLoader"));
    const QJsonArray groups = m_bridge->groups();
    const QJsonObject group = groups.isEmpty() ? QJsonObject() : groups.first().toObject();

    if (shot == QLatin1String("Home")) {
        grab(shot);
        return;
    }
    if (shot.startsWith(QLatin1String("Settings-"))) {
        QObject *settings = loader->property("item").value<QObject *>();
        settings->setProperty("selectedSetting",
                              shot == QLatin1String("Settings-questions") ? QStringLiteral("Questions")
                                                                          : QStringLiteral("Groups"));
        if (shot == QLatin1String("Settings-members")) {
            // Made by the groups tab when first asked for.
            QObject *tab = m_window->findChild<QObject *>(QStringLiteral("settingsLoader"))
                                   ->property("item")
                                   .value<QObject *>();
            QVariant dialog;
            if (tab)
                QMetaObject::invokeMethod(tab, "dialog", Q_RETURN_ARG(QVariant, dialog),
                                          Q_ARG(QVariant, QStringLiteral("member")));
            if (QObject *popup = dialog.value<QObject *>())
                QMetaObject::invokeMethod(popup, "manage",
                                          Q_ARG(QVariant, group.value(QStringLiteral("_id")).toString()),
                                          Q_ARG(QVariant, group.value(QStringLiteral("name")).toString()));
        }
        QTimer::singleShot(settleMillis, this, [this, shot] { grab(shot); });
        return;
    }
    // The pages after the group selection expect a playing group and a question.
    if (m_bridge->selectedGroup().isEmpty() && !group.isEmpty())
        m_bridge->setSelectedGroup(group.value(QStringLiteral("_id")).toString());
    const QJsonArray questions = m_bridge->questionList();
    if (!questions.isEmpty())
        m_bridge->setSelectedQuestion(questions.first().toObject());
    m_window->setProperty("currentPage", shot);
    QTimer::singleShot(settleMillis, this, [this, shot] { grab(shot); });
}

void PageGrabber::grab(const QString &name)
{
    const QString file = m_folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!m_window->grabWindow().save(file))
        qWarning("could not save %s", qPrintable(file));
    QTimer::singleShot(0, this, &PageGrabber::showNext);
}
