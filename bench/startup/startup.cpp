// bench_startup game|label|bare|floor [pages [rounds] [only <text>]] [grab <folder> [size <w>x<h>]]
//               [families <n> groups <n> [questions <n>]] [document <file>]
//
// Starts like the game does and prints the time from main() to the first frame
// and to the first complete frame (no picture or page still loading), each with
// the peak memory until then; before them, when the engine was set up
// (setup-ms) and when the window had been built (created-ms). "label" loads
// the baseline instead of the game: an empty window with the same imports,
// style and fonts and one Persian label; "bare" the same window without the
// label; "floor" the label window with what the home screen draws (pictures,
// buttons, icons) as plain items. "pages" goes on to time every page,
// `rounds` times each (10), or with "only" those whose name holds the text; "grab" saves a picture of every page, with
// "size" at another window size than the game's 1280 x 800. "families" and "groups" run over generated data of that
// size instead of the data folder beside the executable; "questions" adds a generated bank of that size and an answer
// log of 2,000. "document" loads another main document in the place of the game's, to try out a change without
// building.

#include "applicationbridge.h"
#include "applicationsetup.h"
#include "benchdata.h"
#include "framewatch.h"
#include "pagegrabber.h"
#include "pageswitchprobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

namespace {

int numberAfter(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    bool ok = false;
    const int value = at > 0 ? arguments.value(at + 1).toInt(&ok) : 0;
    return ok && value >= 0 ? value : fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();

    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString kind = arguments.value(1);
    if (kind != QLatin1String("game") && kind != QLatin1String("label") && kind != QLatin1String("bare")
        && kind != QLatin1String("floor")) {
        QTextStream(stderr) << "usage: bench_startup game|label|bare|floor [pages [rounds]] [grab <folder>] "
                               "[families <n> groups <n> [questions <n>]]\n";
        return 2;
    }
    const bool pages = arguments.contains(QStringLiteral("pages"));
    const int rounds = qMax(1, numberAfter(arguments, QStringLiteral("pages"), 10));
    const qsizetype onlyAt = arguments.indexOf(QStringLiteral("only"));
    const QString only = onlyAt > 0 ? arguments.value(onlyAt + 1) : QString();
    const qsizetype grabAt = arguments.indexOf(QStringLiteral("grab"));
    const QString grabFolder = grabAt > 0 ? arguments.value(grabAt + 1) : QString();
    const qsizetype sizeAt = arguments.indexOf(QStringLiteral("size"));
    const QStringList grabSize = sizeAt > 0 ? arguments.value(sizeAt + 1).split(QLatin1Char('x')) : QStringList();
    const int families = numberAfter(arguments, QStringLiteral("families"), -1);
    const int groups = numberAfter(arguments, QStringLiteral("groups"), 20);
    const int questions = numberAfter(arguments, QStringLiteral("questions"), -1);

    setUpApplication();

    QTemporaryDir generated;
    std::unique_ptr<ApplicationBridge> bridge;
    if (families >= 0) {
        const QString bank = QCoreApplication::applicationDirPath() + QStringLiteral("/data/questions.json");
        if (!writeBenchData(generated.path(), families, groups, bank, questions)) {
            QTextStream(stderr) << "could not write the benchmark data\n";
            return 1;
        }
        bridge = std::make_unique<ApplicationBridge>(generated.path());
    } else {
        bridge = std::make_unique<ApplicationBridge>();
    }
    QTextStream(stdout) << "setup-ms " << clock.nsecsElapsed() / 1e6 << '\n';
    QQmlApplicationEngine engine;
    publishToDocuments(engine, *bridge);
    // Only the game reads its background; the baselines draw none (the
    // floor reads its own, as a plain picture).
    if (kind == QLatin1String("game"))
        readBackgroundAhead(engine, *bridge);

    std::unique_ptr<PageSwitchProbe> probe;
    std::unique_ptr<PageGrabber> grabber;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [&](QObject *object, const QUrl &) {
        QTextStream(stdout) << "created-ms " << clock.nsecsElapsed() / 1e6 << '\n';
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window) {
            QCoreApplication::exit(1);
            return;
        }
        // The game's home screen is complete with its background, its logo
        // and every button, whenever each of them is made.
        const QStringList homeScreen = kind == QLatin1String("game")
                ? QStringList {QStringLiteral("background"),
                               QStringLiteral("logo"),
                               QStringLiteral("fullScreenButton"),
                               QStringLiteral("homeEntry_SelectGroup"),
                               QStringLiteral("homeEntry_PantomimeSelectGroup"),
                               QStringLiteral("homeEntry_SelectGroup_speed"),
                               QStringLiteral("homeEntry_Leaderboard"),
                               QStringLiteral("homeEntry_Settings")}
                : QStringList();
        auto *watch = new FrameWatch(window, clock, homeScreen);
        QObject::connect(watch, &FrameWatch::firstFrame, &app, [](double millis, long kib) {
            QTextStream(stdout) << "first-frame-ms " << millis << " peak-kib " << kib << '\n';
        });
        QObject::connect(watch, &FrameWatch::completeFrame, &app, [&, window](double millis, long kib) {
            QTextStream(stdout) << "complete-frame-ms " << millis << " peak-kib " << kib << '\n';
            if (pages) {
                probe = std::make_unique<PageSwitchProbe>(window, bridge.get(), rounds, only);
                QObject::connect(probe.get(), &PageSwitchProbe::finished, &app, &QCoreApplication::quit);
                probe->start();
            } else if (!grabFolder.isEmpty()) {
                if (grabSize.size() == 2)
                    window->resize(grabSize.at(0).toInt(), grabSize.at(1).toInt());
                grabber = std::make_unique<PageGrabber>(window, bridge.get(), grabFolder);
                QObject::connect(grabber.get(), &PageGrabber::finished, &app, &QCoreApplication::quit);
                grabber->start();
            } else {
                QCoreApplication::quit();
            }
        });
    });

    const QString document = kind == QLatin1String("game") ? QStringLiteral("qrc:/qml/main.qml")
            : kind == QLatin1String("label")               ? QStringLiteral("qrc:/bench/LabelWindow.qml")
            : kind == QLatin1String("floor")               ? QStringLiteral("qrc:/bench/HomeFloorWindow.qml")
                                                           : QStringLiteral("qrc:/bench/BareWindow.qml");
    // Another main document, for trying out changes without rebuilding.
    const qsizetype documentAt = arguments.indexOf(QStringLiteral("document"));
    engine.load(documentAt > 0 ? QUrl::fromUserInput(arguments.value(documentAt + 1), QDir::currentPath())
                               : QUrl(document));
    // A document that did not load has no window whose frames could end the run.
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
