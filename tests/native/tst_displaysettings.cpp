#include "applicationbridge.h"
#include "displaysettings.h"
#include "testsupport.h"

#include <QtTest>

class tst_DisplaySettings : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatIsThere_data();
    void readsWhatIsThere();
    void writesOnlyChanges();
    void keepsKeysItDoesNotKnow();
    void bridgeRemembersAcrossRuns();
};

void tst_DisplaySettings::readsWhatIsThere_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("fullScreen");

    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("full screen") << QByteArray(R"({"fullScreen": true})") << true;
    QTest::newRow("windowed") << QByteArray(R"({"fullScreen": false})") << false;
    QTest::newRow("text instead of bool") << QByteArray(R"({"fullScreen": "true"})") << false;
    QTest::newRow("number instead of bool") << QByteArray(R"({"fullScreen": 1})") << false;
    QTest::newRow("array") << QByteArray("[true]") << false;
    QTest::newRow("broken") << QByteArray(R"({"fullScreen": tr)") << false;
    QTest::newRow("empty file") << QByteArray("") << false;
}

void tst_DisplaySettings::readsWhatIsThere()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, fullScreen);

    DataDir data;
    if (!contents.isNull())
        data.write(DisplaySettings::fileName, contents);
    const DisplaySettings settings(data.filePath(DisplaySettings::fileName));
    QCOMPARE(settings.fullScreen(), fullScreen);
}

void tst_DisplaySettings::writesOnlyChanges()
{
    DataDir data;
    const QString path = data.filePath(DisplaySettings::fileName);
    {
        DisplaySettings settings(path);
        QVERIFY(settings.setFullScreen(false));
        QVERIFY2(!data.exists(DisplaySettings::fileName), "the default needs no file");
        QVERIFY(settings.setFullScreen(true));
        QVERIFY(data.exists(DisplaySettings::fileName));
    }
    QCOMPARE(DisplaySettings(path).fullScreen(), true);
    {
        DisplaySettings settings(path);
        QVERIFY(settings.setFullScreen(false));
    }
    QCOMPARE(DisplaySettings(path).fullScreen(), false);
    QCOMPARE(QJsonDocument::fromJson(data.read(DisplaySettings::fileName)).object(),
             jsonObject(R"({"fullScreen":false})"));
}

void tst_DisplaySettings::keepsKeysItDoesNotKnow()
{
    DataDir data;
    data.write(DisplaySettings::fileName, R"({"volume": 0.5, "fullScreen": false})");
    DisplaySettings settings(data.filePath(DisplaySettings::fileName));
    QVERIFY(settings.setFullScreen(true));
    QCOMPARE(QJsonDocument::fromJson(data.read(DisplaySettings::fileName)).object(),
             jsonObject(R"({"volume":0.5,"fullScreen":true})"));
}

// The choice lives beside the four data files and leaves them alone.
void tst_DisplaySettings::bridgeRemembersAcrossRuns()
{
    DataDir data;
    {
        ApplicationBridge bridge(data.path());
        QCOMPARE(bridge.savedFullScreen(), false);
        bridge.saveFullScreen(true);
    }
    QCOMPARE(data.entries(), QStringList({DisplaySettings::fileName}));
    ApplicationBridge bridge(data.path());
    QCOMPARE(bridge.savedFullScreen(), true);
}

QTEST_GUILESS_MAIN(tst_DisplaySettings)

#include "tst_displaysettings.moc"
