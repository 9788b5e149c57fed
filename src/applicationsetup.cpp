#include "applicationsetup.h"

#include "applicationbridge.h"
#include "fontsetup.h"
#include "picturesizes.h"
#include "questionlistmodel.h"
#include "soundfiles.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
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
}
