// How long one change holds up the GUI thread, with the files written on that
// thread and with them written by the writer thread, side by side in
// interleaved rounds. The time of the call is what the screen waits for; the
// writes themselves still run, in the background, before the next round.
//
// bench_saveblocking [rounds] [families]

#include "applicationbridge.h"
#include "benchfiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>

// Collects samples in milliseconds. summary sorts them in place and prints min / median / max.
// With an even count, the median is the mean of the two middle values; for ten samples that is the
// mean of the fifth and sixth.
struct Series
{
    QList<double> millis;
    void add(double value) { millis.append(value); }
    QString summary()
    {
        std::sort(millis.begin(), millis.end());
        const qsizetype n = millis.size();
        const double median = n % 2 ? millis[n / 2] : (millis[n / 2 - 1] + millis[n / 2]) / 2;
        return QStringLiteral("%1 / %2 / %3")
                .arg(millis.first(), 0, 'f', 2)
                .arg(median, 0, 'f', 2)
                .arg(millis.last(), 0, 'f', 2);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Arguments are read with toInt. The defaults are 7 rounds and 1,000 families.
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 7;
    const int familyCount = argc > 2 ? QByteArray(argv[2]).toInt() : 1000;
    discardBenchMessages();

    QJsonArray families;
    for (int i = 0; i < familyCount; ++i)
        families.append(QJsonObject {{"_id", QStringLiteral("f%1").arg(i)},
                                     {"name", QStringLiteral(u"خانواده شماره %1").arg(i)},
                                     {"color", "#3f51b5"},
                                     {"group", "g"},
                                     {"score", i}});
    QJsonArray questions;
    QJsonArray answers;
    for (int i = 0; i < 10000; ++i) {
        questions.append(benchQuestion(i));
        // All answers belong to f0. Their ids q10000..q19999 lie outside the bank's q0..q9999.
        answers.append(benchAnswer(10000 + i, "f0", true, "A"));
    }

    // Index 0 holds the calls whose writes run on the GUI thread, and index 1 those that run on
    // the writer thread. The index is the value passed to setBackground.
    Series award[2];
    Series answer[2];
    Series awardCpu[2];
    Series answerCpu[2];
    for (int round = 0; round < rounds; ++round) {
        // Both modes run in every round, so any drift in the machine's speed affects the two
        // alike.
        for (int background = 0; background < 2; ++background) {
            // A fresh folder and bridge for each mode in each round, so both modes start from the
            // same files.
            QTemporaryDir dir;
            const QString path = dir.path() + QLatin1Char('/');
            writeBenchArray(path, "families.json", families);
            writeBenchArray(path, "groups.json", QJsonArray {QJsonObject {{"_id", "g"}, {"name", "G"}}});
            writeBenchArray(path, "questions.json", questions);
            writeBenchArray(path, "answers.json", answers);
            ApplicationBridge bridge(path);
            bridge.storage()->setBackground(background);
            bridge.setSelectedUser("f0");
            QElapsedTimer timer;
            for (int i = 0; i < 5; ++i) {
                double cpu = threadMillis();
                timer.start();
                // A different family on each call: with the defaults, f500 to f504.
                bridge.addScoreToFamily(QStringLiteral("f%1").arg(familyCount / 2 + i), 10);
                // Only the call itself is timed. waitForSaves runs outside the timers, so writes
                // still pending from one call finish before the next measurement starts.
                award[background].add(timer.nsecsElapsed() / 1e6);
                awardCpu[background].add(threadMillis() - cpu);
                bridge.waitForSaves();
                cpu = threadMillis();
                timer.start();
                // Questions q5000..q5004, each answered once per bridge.
                bridge.markQuestionAsAnswered(QStringLiteral("q%1").arg(5000 + i), true, "A");
                answer[background].add(timer.nsecsElapsed() / 1e6);
                answerCpu[background].add(threadMillis() - cpu);
                bridge.waitForSaves();
            }
        }
    }

    QTextStream out(stdout);
    // Each series holds rounds × 5 samples, which is 35 with the defaults.
    out << "GUI-thread time per call, ms (min / median / max), " << rounds << " rounds x 5 calls, " << familyCount
        << " families, 10,000 questions + 10,000 answers\n";
    out << "award (addScoreToFamily)      on the GUI thread: " << award[0].summary()
        << "   writer thread: " << award[1].summary() << '\n';
    out << "answer (markQuestionAsAnswered) on the GUI thread: " << answer[0].summary()
        << "   writer thread: " << answer[1].summary() << '\n';
    out << "GUI thread's own CPU time per call, ms (min / median / max)\n";
    out << "award  on the GUI thread: " << awardCpu[0].summary() << "   writer thread: " << awardCpu[1].summary()
        << '\n';
    out << "answer on the GUI thread: " << answerCpu[0].summary() << "   writer thread: " << answerCpu[1].summary()
        << '\n';
    return 0;
}
