#include "applicationbridge.h"
#include "applicationsetup.h"
#include "testdata.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { setUpApplication(); }

    // Each test file gets its own engine, and with it its own data folder.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        auto *testData = new TestData(engine);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("AppDir"), QStringLiteral(TRIVION_APP_DIR));
        addPictures(*engine, QStringLiteral(TRIVION_APP_DIR));
        context->setContextProperty(QStringLiteral("Bridge"), testData->bridge());
        context->setContextProperty(QStringLiteral("TestData"), testData);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(trivion, Setup)

#include "main.moc"
