// bench_questiontab [rounds] [questions]
//
// Starts the game window over a temporary data folder, opens the settings and
// then, round after round, alternates a bank of 10,000 questions (or as many
// as given; and an answer log of 2,000) with an empty bank. For each change
// (opening the questions tab, choosing a category in the filter, typing a
// search text and clearing it again) it times until the first frame that
// shows its result: the wall time, the GUI thread's processor time, and the
// longest time between two frames meanwhile, that is the longest the window
// froze. Prints min/median/max of each and the ratio of the medians of the
// two banks.

#include "applicationbridge.h"
#include "applicationsetup.h"
#include "benchfiles.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

// Works on a copy and sorts it. It returns 0 for an empty list, and report relies on that 0 to
// skip the ratio. With an even count it takes the mean of the two middle values.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Prints "-" for an empty list, otherwise min/median/max to one decimal; for example, {3, 1, 2}
// gives "1.0/2.0/3.0".
QString spread(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? QStringLiteral("-")
                            : QStringLiteral("%1/%2/%3")
                                      .arg(values.first(), 0, 'f', 1)
                                      .arg(median(values), 0, 'f', 1)
                                      .arg(values.last(), 0, 'f', 1);
}

// The values 0..2 index both the titles array in report and the innermost map of m_millis, so
// their order must match the titles.
enum Measure { Wall, Cpu, LongestFrame };

// The name is the key in m_millis and a row in the report, so names must be distinct.
struct Step
{
    QString name;
    std::function<void()> change;
};

class Probe : public QObject
{
public:
    // m_size keeps the bank's count for the report headings.
    Probe(QQuickWindow *window, ApplicationBridge *bridge, const QJsonArray &bank, int rounds)
        : m_window(window), m_bridge(bridge), m_bank(bank), m_rounds(rounds), m_size(bank.size())
    {
    }

    void start()
    {
        // Switches to Settings, then waits one second before looking up settingsLoader, so the
        // page has time to be built. next() then starts the timed sequence.
        m_window->setProperty("currentPage", QStringLiteral("Settings"));
        QTimer::singleShot(1000, this, [this] {
            m_loader = m_window->findChild<QObject *>(QStringLiteral("settingsLoader"));
            next();
        });
    }

private:
    QObject *item(const char *name) const
    {
        // A missing item ends the run instead of timing a change that did nothing.
        QObject *found = m_window->findChild<QObject *>(QLatin1String(name));
        if (!found)
            qFatal("no item named %s", name);
        return found;
    }

    QList<Step> steps()
    {
        return {
                {QStringLiteral("open tab"),
                 [this] {
                     // Clearing source first makes the second assignment a real change, so the tab
                     // is built anew each time.
                     m_loader->setProperty("source", QString());
                     m_loader->setProperty("source", QStringLiteral("qrc:/qml/Settings/SettingsQuestion.qml"));
                 }},
                {QStringLiteral("category filter"),
                 [this] { item("questionCategoryFilter")->setProperty("currentIndex", 4); }},
                {QStringLiteral("all categories"),
                 [this] { item("questionCategoryFilter")->setProperty("currentIndex", 0); }},
                {QStringLiteral("search 1st letter"),
                 [this] { item("questionSearchField")->setProperty("text", QStringLiteral(u"ک")); }},
                {QStringLiteral("search word"),
                 [this] { item("questionSearchField")->setProperty("text", QStringLiteral(u"کدام")); }},
                {QStringLiteral("search 123"),
                 [this] { item("questionSearchField")->setProperty("text", QStringLiteral(u"۱۲۳")); }},
                {QStringLiteral("clear search"),
                 [this] { item("questionSearchField")->setProperty("text", QString()); }},
        };
    }

    void next()
    {
        // The step list is rebuilt on every call. Its lambdas capture only this, so the copies
        // behave alike.
        const QList<Step> all = steps();
        const int perBank = int(all.size());
        // With 10 rounds and 7 steps, that is 10 × 2 × 7 = 140 timed changes.
        const int total = m_rounds * 2 * perBank;
        if (m_step == total) {
            report(all);
            QCoreApplication::quit();
            return;
        }
        const int round = m_step / perBank;
        // Even rounds use the full bank and odd rounds an empty one, and the bank is swapped at
        // each round's first step. For example, m_step 7 gives round 1, index 0, so the empty bank
        // is set.
        const bool big = round % 2 == 0;
        const int index = m_step % perBank;
        if (index == 0)
            m_bridge->setQuestionList(big ? m_bank : QJsonArray());

        // Let everything settle, then time from the change to the frame showing it.
        QTimer::singleShot(100, this, [this, all, index, big] {
            m_name = all[index].name;
            m_big = big;
            m_longestFrame = 0;
            m_lastFrame = 0;
            m_frames = connect(m_window, &QQuickWindow::frameSwapped, this, &Probe::frame);
            m_clock.start();
            m_cpuStart = threadMillis();
            all[index].change();
            m_window->requestUpdate();
        });
    }

    // A list filtered on the side shows its result a few frames later.
    void frame()
    {
        // Milliseconds since the change. The first gap is measured from 0, that is, from the
        // change itself.
        const double now = m_clock.nsecsElapsed() / 1e6;
        m_longestFrame = std::max(m_longestFrame, now - m_lastFrame);
        m_lastFrame = now;
        QObject *model = m_window->findChild<QObject *>(QStringLiteral("questionModel"));
        // While the model reports pending, the frame is not recorded and another frame is
        // requested, so the result is the first frame after pending clears. If there is no such
        // model, the first frame counts.
        if (model && model->property("pending").toBool()) {
            m_window->requestUpdate();
            return;
        }
        // Disconnected before the next step, so later frames do not add to this one.
        disconnect(m_frames);
        m_millis[m_name][m_big][Wall].append(now);
        m_millis[m_name][m_big][Cpu].append(threadMillis() - m_cpuStart);
        m_millis[m_name][m_big][LongestFrame].append(m_longestFrame);
        ++m_step;
        // The next step starts from the event loop, not from inside the frameSwapped handler.
        QTimer::singleShot(0, this, [this] { next(); });
    }

    void report(const QList<Step> &all)
    {
        QTextStream out(stdout);
        const char *titles[] = {"wall time to the frame showing the result, ms",
                                "GUI thread processor time until then, ms",
                                "longest time between two frames meanwhile, ms"};
        for (const Measure measure : {Wall, Cpu, LongestFrame}) {
            out << titles[measure] << ", " << m_rounds << " rounds, min/median/max: " << m_size
                << " questions | empty bank | ratio of medians\n";
            for (const Step &step : all) {
                const QList<double> big = m_millis[step.name][true][measure];
                const QList<double> empty = m_millis[step.name][false][measure];
                out << "  " << step.name << ": " << spread(big) << " | " << spread(empty) << " | "
                    << QString::number(median(empty) > 0 ? median(big) / median(empty) : 0, 'f', 2) << "x\n";
            }
        }
    }

    QQuickWindow *m_window;
    ApplicationBridge *m_bridge;
    QObject *m_loader = nullptr;
    QJsonArray m_bank;
    int m_rounds;
    qsizetype m_size;
    int m_step = 0;
    // Samples keyed by step name, then by bank (true means the full bank), then by measure.
    QMap<QString, QMap<bool, QMap<Measure, QList<double>>>> m_millis;
    // The change being timed.
    QString m_name;
    bool m_big = false;
    // Kept so frame() can end its own connection.
    QMetaObject::Connection m_frames;
    QElapsedTimer m_clock;
    double m_cpuStart = 0;
    // Both are milliseconds since the change. m_longestFrame is the largest gap between
    // consecutive frames so far.
    double m_lastFrame = 0;
    double m_longestFrame = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // Rounds default to 10 when the argument is missing or not positive, and bank size defaults to
    // 10,000 the same way.
    const int rounds = qMax(1, app.arguments().value(1).toInt() > 0 ? app.arguments().value(1).toInt() : 10);
    const int size = app.arguments().value(2).toInt() > 0 ? app.arguments().value(2).toInt() : 10000;

    QTemporaryDir dir;
    QJsonArray bank;
    QJsonArray log;
    for (int i = 0; i < size; ++i)
        bank.append(benchCategoryQuestion(i));
    // Log ids follow the bank's, so a 10,000-question bank gives a log of q10000..q11999, all
    // answered by "f".
    for (int i = size; i < size + 2000; ++i) {
        QJsonObject answer = benchCategoryQuestion(i);
        answer.insert(QStringLiteral("user"), QStringLiteral("f"));
        answer.insert(QStringLiteral("userWasRight"), true);
        answer.insert(QStringLiteral("userAnswer"), QStringLiteral("B"));
        log.append(answer);
    }
    // Only answers.json is written. The probe sets the question bank through the bridge at the
    // start of each round.
    QFile answers(dir.path() + QStringLiteral("/answers.json"));
    if (!answers.open(QIODevice::WriteOnly) || answers.write(QJsonDocument(log).toJson()) < 0)
        return 1;
    answers.close();

    // An empty pattern prints messages bare. The handler passes only warnings and worse that do
    // not mention JSON, on stderr.
    qSetMessagePattern(QString());
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type >= QtWarningMsg && !message.contains(QLatin1String("JSON")))
            QTextStream(stderr) << message << '\n';
    });

    setUpApplication();
    ApplicationBridge bridge(dir.path());
    QQmlApplicationEngine engine;
    publishToDocuments(engine, bridge);

    Probe *probe = nullptr;
    // If the root object is not a window, including when creation failed, the program exits with
    // 1. Otherwise the probe starts half a second after the window is created.
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [&](QObject *object, const QUrl &) {
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window) {
            QCoreApplication::exit(1);
            return;
        }
        probe = new Probe(window, &bridge, bank, rounds);
        QTimer::singleShot(500, probe, [probe] { probe->start(); });
    });
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    const int result = app.exec();
    // The probe has no parent, so it is deleted here after the event loop ends.
    delete probe;
    return result;
}
