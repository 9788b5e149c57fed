#include "applicationsetup.h"

#include "applicationbridge.h"
#include "fontsetup.h"
#include "pictureprovider.h"
#include "picturesizes.h"
#include "questionlistmodel.h"
#include "soundfiles.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QScreen>
#include <QtQml>

void setUpApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("velmora.games"));
    QCoreApplication::setApplicationName(QStringLiteral("Ve5 DAV Ada"));

    // The style must be chosen before the engine loads any control.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    registerApplicationFonts();
    qmlRegisterType<QuestionListModel>("Trivion.Bank", 1, 0, "QuestionListModel");
    qmlRegisterSingletonType<PictureSizes>("Trivion.Pictures", 1, 0, "PictureSizes",
                                           [](QQmlEngine *, QJSEngine *) { return new PictureSizes; });
    qmlRegisterSingletonType<SoundFiles>("Trivion.Sound", 1, 0, "SoundFiles",
                                         [](QQmlEngine *, QJSEngine *) { return new SoundFiles; });
}

void publishToDocuments(QQmlEngine &engine, ApplicationBridge &bridge)
{
    engine.rootContext()->setContextProperty(QStringLiteral("AppDir"),
                                             QVariant(QCoreApplication::applicationDirPath()));
    engine.rootContext()->setContextProperty(QStringLiteral("Bridge"), &bridge);

    addPictures(engine, QCoreApplication::applicationDirPath());
}

void readBackgroundAhead(QQmlEngine &engine, const ApplicationBridge &bridge)
{
    auto *pictures = dynamic_cast<PictureProvider *>(engine.imageProvider(QStringLiteral("pictures")));
    if (!pictures)
        return;
    // The size main.qml opens the window at, in device pixels.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize window = bridge.savedFullScreen() && screen ? screen->size() : QSize(1280, 800);
    pictures->prefetch(QStringLiteral("MainBackground"), window * (screen ? screen->devicePixelRatio() : 1.0));
}

void addPictures(QQmlEngine &engine, const QString &appDir)
{
    engine.addImageProvider(QStringLiteral("pictures"),
                            new PictureProvider(appDir + QStringLiteral("/resources/images")));
}
