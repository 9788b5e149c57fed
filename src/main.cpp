#include "applicationbridge.h"
#include "applicationsetup.h"
#include "graphicsbackend.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    setUpApplication();
#ifdef Q_OS_WIN
    // Direct3D 11 draws a blank window under Wine: let the host choose.
    applyGraphicsBackendOption(QCoreApplication::arguments());
#endif

    // Declared before the engine so that it outlives every document bound to it.
    ApplicationBridge bridge;
    QQmlApplicationEngine engine;
    publishToDocuments(engine, bridge);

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
