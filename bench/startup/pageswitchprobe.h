#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class ApplicationBridge;
class QQuickWindow;

// Loads every page of the game into the window's page loader again and again
// and reports how long each took from the new source to the ready page.
class PageSwitchProbe : public QObject
{
    Q_OBJECT

public:
    PageSwitchProbe(QQuickWindow *window, ApplicationBridge *bridge, int rounds);

    void start();

signals:
    void finished();

private:
    void measureNext();

    QQuickWindow *m_window;
    QObject *m_loader;
    ApplicationBridge *m_bridge;
    int m_rounds;
    int m_step = 0;
    QStringList m_pages;
    QList<QList<double>> m_millis;
};
