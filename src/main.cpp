#include "applicationbridge.h"
#include "applicationsetup.h"
#include "graphicsbackend.h"
#include "singleinstance.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

// The message of a second start on a folder that a running game uses.
static int refuseSecondStart(QGuiApplication &app)
{
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qml/General/AlreadyRunning.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    app.exec();
    return 1;
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    setUpApplication();
#ifdef Q_OS_WIN
    // Direct3D 11 draws a blank window under Wine: let the host choose.
    applyGraphicsBackendOption(QCoreApplication::arguments());
#endif

    // One game per data folder: a second one would save over the first one's changes.
    SingleInstance instance(QCoreApplication::applicationDirPath() + QLatin1String("/data"));
    if (!instance.claim())
        return refuseSecondStart(app);

    // Declared before the engine so that it outlives every document bound to it.
    ApplicationBridge bridge;
    // Saving never holds up a frame: the files are written by a thread of their own.
    bridge.storage()->setBackground(true);
    QQmlApplicationEngine engine;
    publishToDocuments(engine, bridge);
    readBackgroundAhead(engine, bridge);

    QObject::connect(&instance, &SingleInstance::secondStartRefused, &engine, [&engine] {
        const QList<QObject *> roots = engine.rootObjects();
        auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
        if (!window)
            return;
        if (window->visibility() == QWindow::Minimized)
            window->showNormal();
        window->raise();
        window->requestActivate();
        QMetaObject::invokeMethod(
                window, "toast",
                Q_ARG(QVariant,
                      QStringLiteral(u"بازی دوباره اجرا شد، ولی چون این پنجره با همین "
                                     u"پوشه‌ی داده باز است، اجرای دوم بسته شد.")),
                Q_ARG(QVariant, QStringLiteral("info")));
    });

    const QUrl url(QStringLiteral("qrc:/qml/main.qml"));
    QObject::connect(
            &engine, &QQmlApplicationEngine::objectCreated, &app,
            [url](QObject *object, const QUrl &objectUrl) {
                if (!object && url == objectUrl)
                    QCoreApplication::exit(-1);
            },
            Qt::QueuedConnection);
    engine.load(url);

    return app.exec();
}
