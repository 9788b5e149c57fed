#pragma once

#include <QObject>
#include <QStringList>

class ApplicationBridge;
class QQuickWindow;

// Saves a picture of every page (and of the settings' groups tab and
// membership dialog) into a folder, once each has finished loading and its
// animations have settled: screens before and after a change can then be
// compared pixel by pixel.
class PageGrabber : public QObject
{
    Q_OBJECT

public:
    PageGrabber(QQuickWindow *window, ApplicationBridge *bridge, const QString &folder);

    void start();

signals:
    void finished();

private:
    void showNext();
    void grab(const QString &name);

    QQuickWindow *m_window;
    ApplicationBridge *m_bridge;
    QString m_folder;
    QStringList m_shots;
    int m_next = 0;
};
