#include "applicationbridge.h"
#include "fontsetup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QUrl>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("velmora.games"));
    QCoreApplication::setApplicationName(QStringLiteral("Ve5 DAV Ada"));

    // The style must be chosen before the engine loads any control.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    registerApplicationFonts();

    // Declared before the engine so that it outlives every document bound to it.
    ApplicationBridge bridge;
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("AppDir"),
                                             QVariant(QCoreApplication::applicationDirPath()));
    engine.rootContext()->setContextProperty(QStringLiteral("Bridge"), &bridge);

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
