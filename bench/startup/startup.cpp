// bench_startup game|bare [pages [rounds]]
//
// Starts like the game does, up to the first frame, and prints the time from
// main() to that frame and the peak memory until then. "bare" loads an empty
// window with the same imports, style and fonts instead of the game; "pages"
// goes on to time every page switch, loading each page `rounds` times (10).

#include "applicationbridge.h"
#include "applicationsetup.h"
#include "pageswitchprobe.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

long peakMemoryKiB()
{
#ifdef Q_OS_UNIX
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#else
    return -1;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();

    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const bool bare = arguments.contains(QStringLiteral("bare"));
    const qsizetype pagesAt = arguments.indexOf(QStringLiteral("pages"));
    const bool pages = pagesAt > 0;
    bool roundsGiven = false;
    const int roundsArgument = arguments.value(pagesAt + 1).toInt(&roundsGiven);
    const int rounds = pages && roundsGiven && roundsArgument > 0 ? roundsArgument : 10;

    setUpApplication();
    ApplicationBridge bridge;
    QQmlApplicationEngine engine;
    publishToDocuments(engine, bridge);

    PageSwitchProbe *probe = nullptr;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [&](QObject *object, const QUrl &) {
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window) {
            QCoreApplication::exit(1);
            return;
        }
        QObject::connect(
                window, &QQuickWindow::frameSwapped, &app,
                [&, window] {
                    QTextStream(stdout) << "first-frame-ms " << clock.nsecsElapsed() / 1e6 << " peak-kib "
                                        << peakMemoryKiB() << '\n';
                    if (!pages) {
                        QCoreApplication::quit();
                        return;
                    }
                    probe = new PageSwitchProbe(window, &bridge, rounds);
                    QObject::connect(probe, &PageSwitchProbe::finished, &app, &QCoreApplication::quit);
                    probe->start();
                },
                Qt::SingleShotConnection);
    });
    engine.load(bare ? QUrl(QStringLiteral("qrc:/bench/BareWindow.qml")) : QUrl(QStringLiteral("qrc:/qml/main.qml")));
    const int result = app.exec();
    delete probe;
    return result;
}
