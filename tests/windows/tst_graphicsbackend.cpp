#include "graphicsbackend.h"

#include <QTest>

// The back-end option is read by the Windows build only, but its parsing is
// plain Qt and is checked here.
class TestGraphicsBackend : public QObject
{
    Q_OBJECT

private slots:
    void option_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList {"TrivionTVQt.exe"} << QString();
        QTest::newRow("separate value") << QStringList {"TrivionTVQt.exe", "--graphics", "opengl"}
                                        << QStringLiteral("opengl");
        QTest::newRow("joined value") << QStringList {"TrivionTVQt.exe", "--graphics=software"}
                                      << QStringLiteral("software");
        QTest::newRow("among others") << QStringList {"TrivionTVQt.exe", "-x", "--graphics", "direct3d11", "y"}
                                      << QStringLiteral("direct3d11");
        QTest::newRow("value missing") << QStringList {"TrivionTVQt.exe", "--graphics"} << QString();
        QTest::newRow("program name is not an option") << QStringList {"--graphics=opengl"} << QString();
        QTest::newRow("similar name") << QStringList {"TrivionTVQt.exe", "--graphicsx=opengl"} << QString();
    }

    void option()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QCOMPARE(graphicsBackendOption(arguments), expected);
    }

    void unknownNameIsRefused()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unknown graphics back end \"vulkan\""));
        QVERIFY(!applyGraphicsBackendOption({"TrivionTVQt.exe", "--graphics", "vulkan"}));
        QVERIFY(applyGraphicsBackendOption({"TrivionTVQt.exe"}));
    }
};

QTEST_GUILESS_MAIN(TestGraphicsBackend)
#include "tst_graphicsbackend.moc"
