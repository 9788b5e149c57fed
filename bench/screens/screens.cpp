// bench_screens shots <folder> [WxH ...]
// bench_screens pages [rounds]
//
// Drives the real game window over sample families in a temporary data
// folder. "shots" saves the screens a living room sees (home, category and
// its cheat sheet, question open and judged, the speed variant's revealed
// answer, pantomime, a 30-family score bar, a settings dialog, the new-match
// confirmation, the questions tab, the leaderboard) at 1920 x 1080 and
// 1280 x 720 as PNG files; run it under Xvfb to get what a real window draws.
// "pages" times every page build at 1280 x 800 and 1920 x 1080 in
// interleaved rounds (10), and prints the medians side by side: the build
// itself and the build up to its first frame.

#include "applicationbridge.h"
#include "applicationsetup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

namespace {

// The category question() draws questions from.
const QString category = QStringLiteral("بهره وری در کار و صنعت");

// Runs a nested event loop for the given milliseconds, so timers, animations and rendering go on.
// Every wait in this file is a fixed settle like this, not a wait for a signal.
void settle(int millis)
{
    QEventLoop loop;
    QTimer::singleShot(millis, &loop, &QEventLoop::quit);
    loop.exec();
}

QJsonObject family(const QString &id, const QString &name, const QString &colour, const QString &group, int score)
{
    return QJsonObject {{QStringLiteral("_id"), id},
                        {QStringLiteral("name"), name},
                        {QStringLiteral("color"), colour},
                        {QStringLiteral("group"), group},
                        {QStringLiteral("score"), score}};
}

// Six households in one group, thirty in another.
void seed(ApplicationBridge &bridge)
{
    // Families f0..f5 are in g1 with scores 5, 15, …, 55. Families b0..b29 are in g30 with scores
    // 0, 3, …, 87, their colours cycling through the six.
    const QStringList names = {QStringLiteral("رضایی"), QStringLiteral("کاظمی"),           QStringLiteral("محمدی"),
                               QStringLiteral("حسینی"), QStringLiteral("نیک‌نام"), QStringLiteral("یزدانی")};
    const QStringList colours = {QStringLiteral("#3779FF"), QStringLiteral("#FFEB3B"), QStringLiteral("#12D18E"),
                                 QStringLiteral("#F75555"), QStringLiteral("#FF981F"), QStringLiteral("#7E57C2")};
    QJsonArray families;
    for (int i = 0; i < names.size(); ++i)
        families.append(family(QStringLiteral("f%1").arg(i), names[i], colours[i], QStringLiteral("g1"), 10 * i + 5));
    for (int i = 0; i < 30; ++i)
        families.append(family(QStringLiteral("b%1").arg(i), QStringLiteral("خانواده %1").arg(i + 1),
                               colours[i % colours.size()], QStringLiteral("g30"), 3 * i));
    // Families and groups are set through the bridge before the engine loads the window.
    bridge.setFamilyList(families);
    bridge.setGroups(QJsonArray {QJsonObject {{QStringLiteral("_id"), QStringLiteral("g1")},
                                              {QStringLiteral("name"), QStringLiteral("گروه اول")}},
                                 QJsonObject {{QStringLiteral("_id"), QStringLiteral("g30")},
                                              {QStringLiteral("name"), QStringLiteral("سی خانواده")}}});
}

// Steers the loaded window: pages are switched by currentPage and reached through pageLoader. Each
// step waits a fixed time instead of a signal.
class Driver
{
public:
    Driver(QQuickWindow *window, ApplicationBridge *bridge)
        : m_window(window), m_bridge(bridge), m_loader(window->findChild<QObject *>(QStringLiteral("pageLoader")))
    {
    }

    void resize(int width, int height)
    {
        m_window->resize(width, height);
        settle(400);
    }

    QObject *show(const QString &key, int settleMillis = 900)
    {
        // Returns the loader's current item, the page now shown, or null if there is none.
        m_window->setProperty("currentPage", key);
        settle(settleMillis);
        return m_loader->property("item").value<QObject *>();
    }

    // A fresh question screen (the page is made anew on every visit).
    QObject *question(bool speed)
    {
        // Moving to another page first makes the switch to Question a change. Speed mode and the
        // question are set before the page is built.
        show(QStringLiteral("SelectCategory"), 600);
        m_window->setProperty("speedMode", speed);
        m_bridge->setSelectedQuestion(m_bridge->pickAQuestion(category));
        return show(QStringLiteral("Question"));
    }

    void shoot(const QString &folder, const QString &name)
    {
        // The window size goes into the name, for example home-1920x1080.png, so shots at each
        // size stay apart.
        const QString path = folder + QLatin1Char('/') + name
                + QStringLiteral("-%1x%2.png").arg(m_window->width()).arg(m_window->height());
        // A failed save is reported on stderr, and a saved path is printed on stdout.
        if (!m_window->grabWindow().save(path))
            QTextStream(stderr) << "could not save " << path << '\n';
        else
            QTextStream(stdout) << path << '\n';
    }

    // A popup (a dialog, the cheat sheet) drawn in the overlay at the same
    // scale, shot once it has faded in, and closed again.
    void shootPopup(QObject *popup, const QString &folder, const QString &name)
    {
        if (!popup)
            return;
        // The popup is opened and closed by invoking its open and close methods by name, with
        // fixed waits for the fades.
        QMetaObject::invokeMethod(popup, "open");
        settle(600);
        shoot(folder, name);
        QMetaObject::invokeMethod(popup, "close");
        settle(400);
    }

    QQuickWindow *window() const { return m_window; }
    QObject *loader() const { return m_loader; }

private:
    QQuickWindow *m_window;
    ApplicationBridge *m_bridge;
    QObject *m_loader;
};

void takeShots(Driver &driver, ApplicationBridge &bridge, const QString &folder, const QList<QSize> &sizes)
{
    QDir().mkpath(folder);
    for (const QSize size : sizes) {
        driver.resize(size.width(), size.height());
        // No group selected for the home screen.
        bridge.setSelectedGroup(QString());
        driver.show(QStringLiteral("Home"));
        driver.shoot(folder, QStringLiteral("home"));

        bridge.setSelectedGroup(QStringLiteral("g1"));
        bridge.setSelectedUser(QStringLiteral("f1"));
        driver.show(QStringLiteral("SelectCategory"));
        driver.shoot(folder, QStringLiteral("category"));
        // The cheat sheet lists what the host's keys give for the page on display.
        auto *keys = driver.window()->findChild<QObject *>(QStringLiteral("hostKeys"));
        QVariant sheetValue;
        if (keys)
            QMetaObject::invokeMethod(keys, "keySheet", Q_RETURN_ARG(QVariant, sheetValue));
        auto *sheet = sheetValue.value<QObject *>();
        if (keys && sheet) {
            QVariant entries;
            QMetaObject::invokeMethod(keys, "sheetEntries", Q_RETURN_ARG(QVariant, entries));
            sheet->setProperty("entries", entries);
            driver.shootPopup(sheet, folder, QStringLiteral("cheat-sheet"));
        }

        // Open, with three seconds left on the clock.
        QObject *page = driver.question(false);
        page->setProperty("elapsedSec", 8);
        // A short wait so the changed elapsed time shows before the shot.
        settle(250);
        driver.shoot(folder, QStringLiteral("question-open"));

        page = driver.question(false);
        // The right option, upper-cased, is sent back as the answer. For the wrong shot, "C" is
        // used when the right answer is "A" and "A" otherwise, so the two differ; for example, a
        // right "B" gets "A".
        const QString right = page->property("rightAnswer").toString().toUpper();
        QMetaObject::invokeMethod(page, "processAnswer", Q_ARG(QVariant, right));
        settle(700);
        driver.shoot(folder, QStringLiteral("question-right"));

        page = driver.question(false);
        const QString wrong = page->property("rightAnswer").toString().toUpper() == QLatin1String("A")
                ? QStringLiteral("C")
                : QStringLiteral("A");
        QMetaObject::invokeMethod(page, "processAnswer", Q_ARG(QVariant, wrong));
        settle(700);
        driver.shoot(folder, QStringLiteral("question-wrong"));

        page = driver.question(true);
        // An empty answer on a speed question.
        QMetaObject::invokeMethod(page, "processAnswer", Q_ARG(QVariant, QString()));
        settle(700);
        driver.shoot(folder, QStringLiteral("question-speed-revealed"));

        driver.show(QStringLiteral("Pantomime"));
        driver.shoot(folder, QStringLiteral("pantomime"));

        // Group g30 with family b3 selected, so the score bar draws thirty families.
        bridge.setSelectedGroup(QStringLiteral("g30"));
        bridge.setSelectedUser(QStringLiteral("b3"));
        driver.show(QStringLiteral("SelectCategory"));
        driver.shoot(folder, QStringLiteral("scorebar-30"));

        // Dialogs, drawn in the overlay at the same scale.
        bridge.setSelectedGroup(QString());
        QObject *settings = driver.show(QStringLiteral("Settings"));
        // The families tab is the item inside the settings page's settingsLoader. It is null when
        // the settings page is not there.
        QObject *familiesTab = settings
                ? settings->findChild<QObject *>(QStringLiteral("settingsLoader"))->property("item").value<QObject *>()
                : nullptr;
        // The tab makes its dialogs when first asked for them.
        QVariant familyDialog;
        // The tab is asked for its "family" dialog. If it cannot be had, the variant stays empty
        // and shootPopup does nothing.
        if (familiesTab)
            QMetaObject::invokeMethod(familiesTab, "dialog", Q_RETURN_ARG(QVariant, familyDialog),
                                      Q_ARG(QVariant, QStringLiteral("family")));
        driver.shootPopup(familyDialog.value<QObject *>(), folder, QStringLiteral("settings-dialog"));
        driver.shootPopup(settings ? settings->findChild<QObject *>(QStringLiteral("newMatchDialog")) : nullptr, folder,
                          QStringLiteral("new-match-dialog"));
        if (settings) {
            // Switches the settings page to its questions tab.
            settings->setProperty("selectedSetting", QStringLiteral("Questions"));
            settle(900);
            driver.shoot(folder, QStringLiteral("settings-questions"));
        }

        // The podium and the rest of the ranking, with the two export buttons.
        driver.show(QStringLiteral("Leaderboard"));
        driver.shoot(folder, QStringLiteral("leaderboard"));
    }
}

// Returns -1 for an empty list, so a table cell with no samples shows -1.00.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void timePages(Driver &driver, ApplicationBridge &bridge, int rounds)
{
    const QList<QSize> sizes = {QSize(1280, 800), QSize(1920, 1080)};
    // Each page key maps to the source the loader is given. QVariantMap keeps its keys in sorted
    // order, so the table rows come out sorted.
    const QVariantMap pages = driver.window()->property("pages").toMap();
    const QStringList keys = pages.keys();
    // build[size][page], frame[size][page]
    QList<QList<QList<double>>> build(sizes.size(), QList<QList<double>>(keys.size()));
    QList<QList<QList<double>>> frame = build;

    // Group g30, so pages that show families draw thirty of them.
    bridge.setSelectedGroup(QStringLiteral("g30"));
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype s = 0; s < sizes.size(); ++s) {
            driver.resize(sizes[s].width(), sizes[s].height());
            for (qsizetype p = 0; p < keys.size(); ++p) {
                // Each page gets the bank's first question as the selected one, so question pages
                // have one to show.
                bridge.setSelectedQuestion(bridge.questionList().first().toObject());
                // Clearing source and waiting makes the next assignment a fresh build.
                driver.loader()->setProperty("source", QString());
                settle(30);
                QEventLoop loop;
                // The connection is made before the build, so the first frame is not missed. The
                // queued connection ends the loop only once control is back in it.
                QObject::connect(driver.window(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                                 Qt::QueuedConnection);
                QElapsedTimer clock;
                clock.start();
                // The time until setProperty returns counts as the build.
                driver.loader()->setProperty("source", pages.value(keys[p]));
                build[s][p].append(clock.nsecsElapsed() / 1e6);
                driver.window()->update();
                // At most two seconds are waited if no frame comes, which caps a frame sample at
                // about 2000 ms.
                QTimer::singleShot(2000, &loop, &QEventLoop::quit);
                loop.exec();
                frame[s][p].append(clock.nsecsElapsed() / 1e6);
                settle(30);
            }
        }
    }

    QTextStream out(stdout);
    out << "page build medians over " << rounds << " rounds (ms): build | build to first frame\n";
    // A width of -22 left-aligns the page column, and a width of 10 right-aligns the others.
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
                    .arg(QStringLiteral("page"), -22)
                    .arg(QStringLiteral("1280x800"), 10)
                    .arg(QStringLiteral("1920x1080"), 10)
                    .arg(QStringLiteral("frame@800"), 10)
                    .arg(QStringLiteral("frame@1080"), 10);
    for (qsizetype p = 0; p < keys.size(); ++p) {
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                        .arg(keys[p], -22)
                        .arg(median(build[0][p]), 10, 'f', 2)
                        .arg(median(build[1][p]), 10, 'f', 2)
                        .arg(median(frame[0][p]), 10, 'f', 2)
                        .arg(median(frame[1][p]), 10, 'f', 2);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString mode = arguments.value(1);
    if (mode != QLatin1String("shots") && mode != QLatin1String("pages")) {
        QTextStream(stderr) << "usage: bench_screens shots <folder> [WxH ...] | pages [rounds]\n";
        return 2;
    }

    // The game's own questions in a folder of their own: the run uses them up.
    QTemporaryDir data;
    // The questions are copied from the data folder next to the executable into the temporary
    // folder. The run changes only the copy.
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/data/questions.json"),
                data.filePath(QStringLiteral("questions.json")));
    setUpApplication();
    ApplicationBridge bridge(data.path());
    seed(bridge);
    QQmlApplicationEngine engine;
    publishToDocuments(engine, bridge);
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    // With no root object, or one that is not a window, the program exits with 1.
    auto *window =
            engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    // Gives the first page time to appear before driving the window.
    settle(1500);

    Driver driver(window, &bridge);
    if (mode == QLatin1String("shots")) {
        // Sizes as WxH after the folder; a TV and a small laptop by default.
        QList<QSize> sizes;
        for (const QString &argument : arguments.mid(3)) {
            // Each argument after the folder is split on 'x'. Only two positive numbers count:
            // "800x600" is used and "800" is skipped.
            const QStringList parts = argument.split(QLatin1Char('x'));
            if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0)
                sizes.append(QSize(parts[0].toInt(), parts[1].toInt()));
        }
        if (sizes.isEmpty())
            sizes = {QSize(1920, 1080), QSize(1280, 720)};
        // Shots go to the current directory when no folder is given.
        takeShots(driver, bridge, arguments.value(2, QStringLiteral(".")), sizes);
    } else {
        bool given = false;
        // Rounds default to 10 when the argument is missing, not a number, or not positive.
        const int rounds = arguments.value(2).toInt(&given);
        timePages(driver, bridge, given && rounds > 0 ? rounds : 10);
    }
    return 0;
}
