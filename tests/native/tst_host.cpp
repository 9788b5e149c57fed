/*
 * Tests the host's game actions on an ApplicationBridge that reads a temporary data folder. The
 * Game fixture writes families, groups, questions and answers files, opens a bridge on them and
 * puts f1 of group g1 in turn. Its state() snapshot lets each undo test check that memory and
 * files return to an earlier point. Other tests check competition ranks, the standings CSV bytes,
 * the results history kept by a new match, fresh export paths, and the names given to keys pressed
 * on each platform and keyboard layout.
 */
#include "applicationbridge.h"
#include "hostkeys.h"
#include "standings.h"
#include "testsupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

// The host's game actions and how they are taken back; standings, results
// history and exports; the keys a host means.
class tst_Host : public QObject
{
    Q_OBJECT

private slots:
    void undoTakesBackEachKindExactly_data();
    void undoTakesBackEachKindExactly();
    void undoGoesNewestFirst();
    void undoLeavesRecordsChangedSince_data();
    void undoLeavesRecordsChangedSince();
    void turnPassesOnlyUndoWithinTheSameTurn_data();
    void turnPassesOnlyUndoWithinTheSameTurn();
    void awardToNobodyIsNotRecorded();
    void undoAfterAFailedSave();
    void competitionRanks_data();
    void competitionRanks();
    void standingsCsvBytes();
    void newMatchKeepsTheStandingsFirst();
    void newMatchWithoutAHistoryKeepsTheScores();
    void exportPathsAreNew();
    void hostKeyName_data();
    void hostKeyName();
};

// f1 and f2 share g1, so a pass within g1 goes from f1 to f2, while f3 is alone in g2. The score
// of 7 on f3 makes a tie once f1 gains 2 points.
static const char *families = R"([
    {"_id": "f1", "name": "Blue", "color": "#0000ff", "group": "g1", "score": 5},
    {"_id": "f2", "name": "Green", "color": "#00ff00", "group": "g1", "score": 0},
    {"_id": "f3", "name": "Other", "color": "#ff0000", "group": "g2", "score": 7}
])";

// Builds a bank of four questions, q0 to q3, each with the same category and correct option "B".
static QJsonArray questions()
{
    QJsonArray bank;
    for (int i = 0; i < 4; ++i) {
        // The three field names are given as Unicode escapes, and the last one holds 10 + i. That
        // makes q1 worth 11 and q2 worth 12, the values the tests pass when judging them.
        bank.append(QJsonObject {{"_id", QStringLiteral("q%1").arg(i)},
                                 {QStringLiteral(u"\u062F\u0633\u062A\u0647 \u0628\u0646\u062F\u06CC"), "c"},
                                 {QStringLiteral(u"\u06AF\u0632\u06CC\u0646\u0647 \u0635\u062D\u06CC\u062D"), "B"},
                                 {QStringLiteral(u"\u0627\u0645\u062A\u06CC\u0627\u0632"), 10 + i}});
    }
    return bank;
}

// A game in progress: group g1 plays, f1 is in turn, nothing answered yet.
struct Game
{
    DataDir data;
    ApplicationBridge *bridge = nullptr;

    Game()
    {
        data.write("families.json", QJsonDocument(jsonArray(families)).toJson());
        data.write("groups.json", R"([{"_id": "g1", "name": "One"}, {"_id": "g2", "name": "Two"}])");
        data.write("questions.json", QJsonDocument(questions()).toJson());
        // The log starts with a record for f3, so each undo must leave entries made before it
        // untouched.
        data.write("answers.json", R"([{"_id": "old", "user": "f3"}])");
        // The bridge is created only after every file is written, so it loads the fixture's
        // contents.
        bridge = new ApplicationBridge(data.path());
        bridge->setSelectedGroup("g1");
        bridge->setSelectedUser("f1");
    }
    // Game owns the bridge and deletes it before its DataDir member is destroyed.
    ~Game() { delete bridge; }

    // Everything an undo must put back, in memory and on disk.
    QJsonObject state() const
    {
        // Compared as a whole with QJsonObject equality, so any leftover difference fails the
        // test. That covers a score, the question order in the bank, a log record, a file's
        // contents or the family in turn.
        return {{"families", bridge->familyList()},
                {"questions", bridge->questionList()},
                {"answers", bridge->answersList()},
                {"filedFamilies", data.array("families.json")},
                {"filedQuestions", data.array("questions.json")},
                {"filedAnswers", data.array("answers.json")},
                {"user", bridge->selectedUser()}};
    }
};

// Each row gives the action to take, the kind the undo reports, and the points and family name it
// returns.
void tst_Host::undoTakesBackEachKindExactly_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("familyName");

    QTest::newRow("pantomime award") << "award"
                                     << "award" << 40 << "Blue";
    // An award of zero changes nothing that can be seen, yet it is still expected to add one
    // journal entry.
    QTest::newRow("zero points") << "award0"
                                 << "award" << 0 << "Blue";
    QTest::newRow("right answer") << "right"
                                  << "judgement" << 12 << "Blue";
    QTest::newRow("wrong answer") << "wrong"
                                  << "judgement" << 0 << "Blue";
    QTest::newRow("time-out") << "timeout"
                              << "judgement" << 0 << "Blue";
    QTest::newRow("turn pass") << "turn"
                               << "turn" << 0 << "Blue";
    // Both a pass and a choice on the score bar undo as kind "turn". The name reported is Blue,
    // the family f1 that held the turn before.
    QTest::newRow("turn chosen on the score bar") << "choose"
                                                  << "turn" << 0 << "Blue";
}

void tst_Host::undoTakesBackEachKindExactly()
{
    QFETCH(QString, action);
    QFETCH(QString, kind);
    QFETCH(int, points);
    QFETCH(QString, familyName);

    Game game;
    ApplicationBridge &bridge = *game.bridge;
    const QJsonObject before = game.state();
    // Counts changes of the journal: one when the action is recorded and one when it is undone.
    QSignalSpy journal(bridge.undoJournal(), &UndoJournal::changed);

    if (action == "award")
        QVERIFY(bridge.awardPoints("f1", 40));
    else if (action == "award0")
        QVERIFY(bridge.awardPoints("f1", 0));
    else if (action == "right")
        bridge.judgeQuestion("q2", true, "B", 12);
    else if (action == "wrong")
        bridge.judgeQuestion("q2", false, "C", 12);
    else if (action == "timeout")
        bridge.judgeQuestion("q2", false, "", 12);
    else if (action == "choose")
        bridge.chooseTurn("f2");
    else
        bridge.passTurn();
    // Without this check the final equality with the snapshot could hold because nothing happened.
    // Only the zero award may leave the state unchanged.
    QVERIFY(game.state() != before || action == "award0");
    QCOMPARE(bridge.undoJournal()->count(), 1);

    const QJsonObject result = bridge.undoLastAction();
    QCOMPARE(result.value("kind").toString(), kind);
    QCOMPARE(result.value("undone").toBool(), true);
    QCOMPARE(result.value("points").toInt(), points);
    QCOMPARE(result.value("familyName").toString(), familyName);
    // Scores, the bank with the question at its old place, the log and the
    // turn are as they were, in memory and in the files.
    QCOMPARE(game.state(), before);
    QCOMPARE(bridge.undoJournal()->count(), 0);
    QCOMPARE(journal.count(), 2);

    // With the journal empty, undo returns an object without a kind, which reads back as an empty
    // string.
    QCOMPARE(bridge.undoLastAction().value("kind").toString(), QString());
}

void tst_Host::undoGoesNewestFirst()
{
    Game game;
    ApplicationBridge &bridge = *game.bridge;
    // The first snapshot is taken before any action and one more after each of the four actions,
    // so the list runs from oldest to newest.
    QList<QJsonObject> states {game.state()};
    bridge.judgeQuestion("q1", true, "B", 11);
    states.append(game.state());
    bridge.passTurn();
    states.append(game.state());
    bridge.judgeQuestion("q3", false, "A", 13);
    states.append(game.state());
    QVERIFY(bridge.awardPoints("f2", 25));
    states.append(game.state());
    QCOMPARE(bridge.selectedUser(), QString("f2"));

    // The kinds of the four actions, newest first, in the order the undos must report them.
    const QStringList kinds {"award", "judgement", "turn", "judgement"};
    for (const QString &kind : kinds) {
        // Dropping the newest snapshot leaves last() as the state that must hold after this undo.
        states.removeLast();
        QCOMPARE(bridge.undoLastAction().value("kind").toString(), kind);
        QCOMPARE(game.state(), states.last());
    }
    QCOMPARE(bridge.undoJournal()->count(), 0);
}

void tst_Host::undoLeavesRecordsChangedSince_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("change");

    // addRow formats the row name with printf-style %s, which gives six rows from the two actions.
    for (const char *action : {"award", "right"}) {
        QTest::addRow("%s, family renamed", action) << action << "rename";
        QTest::addRow("%s, family removed", action) << action << "remove";
        QTest::addRow("%s, family moved", action) << action << "move";
    }
    QTest::newRow("wrong answer, log edited") << "wrong"
                                              << "log";
    QTest::newRow("right answer, log edited") << "right"
                                              << "log";
}

void tst_Host::undoLeavesRecordsChangedSince()
{
    QFETCH(QString, action);
    QFETCH(QString, change);

    Game game;
    ApplicationBridge &bridge = *game.bridge;
    // An earlier entry for f3, taking its score from 7 to 8. It lies under the entry being tested
    // and must still undo afterwards.
    QVERIFY(bridge.awardPoints("f3", 1));
    const QJsonObject afterFirst = game.state();
    if (action == "award")
        QVERIFY(bridge.awardPoints("f1", 40));
    else
        bridge.judgeQuestion("q0", action == "right", "B", 10);

    if (change == "rename") {
        QJsonObject family = bridge.getFamily("f1");
        family.insert("name", "Renamed");
        bridge.editFamily(family);
    } else if (change == "remove") {
        bridge.removeFamily("f1");
    } else if (change == "move") {
        // Moving f1 into g2 changes the family record that the award or judgement touched.
        QVERIFY(bridge.addGroupMembers("g2", "f1"));
    } else {
        // Rewrites the user of the newest log record, the one left by the judgement.
        QJsonArray answers = bridge.answersList();
        QJsonObject last = answers.last().toObject();
        last.insert("user", "someone else");
        answers.replace(answers.size() - 1, last);
        bridge.setAnswersList(answers);
    }
    const QJsonObject changed = game.state();

    const QJsonObject result = bridge.undoLastAction();
    // The undo is refused because its records changed after it was recorded. The snapshot must
    // then equal the changed one, not the earlier state.
    QCOMPARE(result.value("undone").toBool(), false);
    QCOMPARE(game.state(), changed);
    // The refused entry is gone; the one before it still undoes.
    QCOMPARE(bridge.undoJournal()->count(), 1);
    // The refused entry was dropped, so this undo reaches the f3 award and brings its score from 8
    // back to 7.
    QCOMPARE(bridge.undoLastAction().value("undone").toBool(), true);
    QCOMPARE(bridge.getFamilyScore("f3"), 7);
    Q_UNUSED(afterFirst);
}

void tst_Host::turnPassesOnlyUndoWithinTheSameTurn_data()
{
    // between names what happens after the pass and before the undo. The other columns give
    // whether the undo succeeds, who is then in turn and how many entries remain.
    QTest::addColumn<QString>("between");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<QString>("userAfter");
    QTest::addColumn<int>("entriesLeft");

    // With nothing in between, the undo gives the turn back to f1 and empties the journal.
    QTest::newRow("nothing") << "" << true << "f1" << 0;
    // A turn set by hand makes the undo refuse. f1 stays in turn as it was set, and the refused
    // entry is still removed.
    QTest::newRow("turn changed by hand") << "hand" << false << "f1" << 0;
    // The choice on the score bar is a step of its own, undone first.
    QTest::newRow("turn then chosen on the score bar") << "bar" << true << "f2" << 1;
    QTest::newRow("game ended") << "home" << false << "" << -1;
}

void tst_Host::turnPassesOnlyUndoWithinTheSameTurn()
{
    QFETCH(QString, between);
    QFETCH(bool, undone);
    QFETCH(QString, userAfter);
    QFETCH(int, entriesLeft);

    Game game;
    ApplicationBridge &bridge = *game.bridge;
    // In g1 a pass moves the turn from f1 to the only other member, f2.
    bridge.passTurn();
    QCOMPARE(bridge.selectedUser(), QString("f2"));
    if (between == "hand") {
        bridge.setSelectedUser("f1");
    } else if (between == "bar") {
        bridge.chooseTurn("f1");
    } else if (between == "home") {
        // Clearing the group and the user counts as leaving the game.
        bridge.setSelectedGroup("");
        bridge.setSelectedUser("");
        // Leaving the game drops the passed turns: nothing is left to undo.
        QCOMPARE(bridge.undoJournal()->count(), 0);
        return;
    }
    const QJsonObject result = bridge.undoLastAction();
    QCOMPARE(result.value("kind").toString(), QString("turn"));
    QCOMPARE(result.value("undone").toBool(), undone);
    QCOMPARE(bridge.selectedUser(), userAfter);
    QCOMPARE(bridge.undoJournal()->count(), entriesLeft);
}

void tst_Host::awardToNobodyIsNotRecorded()
{
    Game game;
    ApplicationBridge &bridge = *game.bridge;
    const QJsonObject before = game.state();
    // An empty id and an unknown id are both refused, and neither is recorded.
    QVERIFY(!bridge.awardPoints("", 10));
    QVERIFY(!bridge.awardPoints("missing", 10));
    // A group with a single member keeps its turn: no pass to record.
    bridge.setSelectedGroup("g2");
    bridge.setSelectedUser("f3");
    // f3 is the only member of g2, so the pass leaves it in turn.
    bridge.passTurn();
    // Nor is a click on the family already in turn.
    bridge.chooseTurn("f3");
    // None of the four calls above added a journal entry, and no score moved.
    QCOMPARE(bridge.undoJournal()->count(), 0);
    QCOMPARE(game.state().value("families"), before.value("families"));
}

// A write that fails keeps the change in memory; undoing it restores memory
// and the next write that works stores the state as it stands.
void tst_Host::undoAfterAFailedSave()
{
    Game game;
    ApplicationBridge &bridge = *game.bridge;
    const QJsonObject before = game.state();
    const QByteArray filedFamilies = game.data.read("families.json");
    const QByteArray filedQuestions = game.data.read("questions.json");

    // A folder in the way of the data files makes every write of them fail.
    QVERIFY(QFile::remove(game.data.filePath("families.json")));
    QVERIFY(QFile::remove(game.data.filePath("questions.json")));
    // A folder with the file's name takes the file's place, so saving the data cannot replace it.
    QVERIFY(QDir(game.data.path()).mkdir("families.json"));
    QVERIFY(QDir(game.data.path()).mkdir("questions.json"));
    {
        // Captures log output inside this block, so the warnings from the failed writes can be
        // checked at the end of it.
        LogCapture log;
        bridge.judgeQuestion("q1", true, "B", 11);
        QVERIFY(bridge.awardPoints("f2", 3));
        // The right answer on q1 worth 11 adds to f1's 5: 5 + 11 = 16. The award takes f2 from 0
        // to 3.
        QCOMPARE(bridge.getFamilyScore("f1"), 16);
        QCOMPARE(bridge.getFamilyScore("f2"), 3);
        QVERIFY(log.lines().join('\n').contains("warning"));
        // Two undos, newest first: the award and then the judgement, both done in memory although
        // nothing was saved.
        QCOMPARE(bridge.undoLastAction().value("undone").toBool(), true);
        QCOMPARE(bridge.undoLastAction().value("undone").toBool(), true);
    }
    // Only memory is compared here, because the files could not be written while the folders stood
    // in their place.
    QCOMPARE(bridge.familyList(), before.value("families").toArray());
    QCOMPARE(bridge.questionList(), before.value("questions").toArray());
    QCOMPARE(bridge.answersList(), before.value("answers").toArray());

    // Removing the folders lets writes succeed again.
    QVERIFY(QDir(game.data.path()).rmdir("families.json"));
    QVERIFY(QDir(game.data.path()).rmdir("questions.json"));
    // A zero award forces a save. The file must then hold the restored scores, not the values from
    // before the undo.
    QVERIFY(bridge.awardPoints("f2", 0));
    QCOMPARE(game.data.array("families.json"), before.value("families").toArray());
    Q_UNUSED(filedFamilies);
    Q_UNUSED(filedQuestions);
}

void tst_Host::competitionRanks_data()
{
    QTest::addColumn<QList<double>>("scores");
    QTest::addColumn<QList<int>>("ranks");

    // Equal scores share a rank, and the next rank skips past every tied entry. For 50, 40, 40, 10
    // the ranks are 1, 2, 2, 4.
    QTest::newRow("none") << QList<double> {} << QList<int> {};
    QTest::newRow("all different") << QList<double> {30, 20, 10} << QList<int> {1, 2, 3};
    QTest::newRow("tie for second") << QList<double> {50, 40, 40, 10} << QList<int> {1, 2, 2, 4};
    // Three tied for first take rank 1, so the next distinct score is ranked 4.
    QTest::newRow("tie for first") << QList<double> {9, 9, 9, 1, 1} << QList<int> {1, 1, 1, 4, 4};
    QTest::newRow("all equal") << QList<double> {0, 0} << QList<int> {1, 1};
    // Fractions and negative scores rank by plain numeric order: 12.5 is above 12.
    QTest::newRow("negative and fraction") << QList<double> {12.5, 12, -3, -3} << QList<int> {1, 2, 3, 3};
}

void tst_Host::competitionRanks()
{
    QFETCH(QList<double>, scores);
    QFETCH(QList<int>, ranks);
    // The :: prefix calls the free function rather than this test slot of the same name.
    QCOMPARE(::competitionRanks(scores), ranks);
}

void tst_Host::standingsCsvBytes()
{
    DataDir data;
    // The names test CSV quoting: a comma and quotes, a leading '=', and a line break. Family d
    // has its score stored as the string "12".
    data.write("families.json", R"([
        {"_id": "a", "name": "رضایی", "score": 40},
        {"_id": "b", "name": "Smith, \"Jr\"", "score": 50},
        {"_id": "c", "name": "=1+1", "score": 40},
        {"_id": "d", "name": "line\nbreak", "score": "12"}
    ])");
    ApplicationBridge bridge(data.path());
    const QJsonArray standings = bridge.getStandings();
    QCOMPARE(standings.size(), 4);
    // Standings run from the highest score down: b at 50 is first, a and c share 2 at 40, and d
    // comes last at 4. Its string score is counted as 0, as the CSV shows.
    QCOMPARE(standings.at(0).toObject().value("rank").toInt(), 1);
    QCOMPARE(standings.at(1).toObject().value("rank").toInt(), 2);
    QCOMPARE(standings.at(2).toObject().value("rank").toInt(), 2);
    QCOMPARE(standings.at(3).toObject().value("rank").toInt(), 4);

    // The expected file starts with the UTF-8 byte order mark and ends each line with CRLF. Fields
    // with a comma, quote or line break are quoted, with inner quotes doubled. A leading '=' gets
    // an apostrophe in front, and tied families keep their order from the file.
    const QByteArray expected = QByteArray("\xEF\xBB\xBF")
            + QStringLiteral(u"رتبه,نام خانواده,امتیاز\r\n"
                             u"1,\"Smith, \"\"Jr\"\"\",50\r\n"
                             u"2,رضایی,40\r\n"
                             u"2,'=1+1,40\r\n"
                             u"4,\"line\nbreak\",0\r\n")
                      .toUtf8();
    QCOMPARE(standingsCsv(standings), expected);

    bridge.setExportDir(data.path() + "exports");
    // Returns the full path of the file written in the export folder.
    const QString path = bridge.saveStandingsCsv();
    QVERIFY(path.startsWith(data.path() + "exports/standings-"));
    QVERIFY(path.endsWith(".csv"));
    // Cutting off the folder prefix gives the path relative to DataDir that read() takes.
    QCOMPARE(data.read(path.mid(data.path().size())), expected);
}

void tst_Host::newMatchKeepsTheStandingsFirst()
{
    Game game;
    ApplicationBridge &bridge = *game.bridge;
    // f1 goes from 5 to 7 and ties f3. The first history entry must rank them 1, 1 and Green 3.
    QVERIFY(bridge.awardPoints("f1", 2));
    QVERIFY(bridge.startNewMatch());
    // After the reset only f2 scores, so Green tops the second history entry.
    QVERIFY(bridge.awardPoints("f2", 1));
    QVERIFY(bridge.startNewMatch());

    const QJsonArray history = game.data.array("results.json");
    QCOMPARE(history.size(), 2);
    const QJsonObject first = history.at(0).toObject();
    QVERIFY(QDateTime::fromString(first.value("date").toString(), Qt::ISODate).isValid());
    // Each history entry keeps only rank, name, colour and score for each family, with no id or
    // group.
    QCOMPARE(first.value("families").toArray(), jsonArray(R"([
        {"rank": 1, "name": "Blue", "color": "#0000ff", "score": 7},
        {"rank": 1, "name": "Other", "color": "#ff0000", "score": 7},
        {"rank": 3, "name": "Green", "color": "#00ff00", "score": 0}
    ])"));
    QCOMPARE(history.at(1).toObject().value("families").toArray().at(0).toObject().value("name").toString(),
             QString("Green"));

    // Every score is 0 on disk after the match starts.
    for (const QJsonValue family : game.data.array("families.json"))
        QCOMPARE(family.toObject().value("score"), QJsonValue(0));
    QCOMPARE(bridge.familyList(), game.data.array("families.json"));
    // Names, colours and groups stay.
    QCOMPARE(bridge.getFamily("f1").value("group").toString(), QString("g1"));
    // Scores changed all at once: nothing before the new match can be taken back.
    QCOMPARE(bridge.undoJournal()->count(), 0);
}

void tst_Host::newMatchWithoutAHistoryKeepsTheScores()
{
    Game game;
    ApplicationBridge &bridge = *game.bridge;
    // A folder named results.json stops the history from being written.
    QVERIFY(QDir(game.data.path()).mkdir("results.json"));
    const QJsonArray familiesBefore = bridge.familyList();
    LogCapture log;
    // When the standings cannot be kept, the new match is refused and no score is reset, in memory
    // or in the file.
    QVERIFY(!bridge.startNewMatch());
    QCOMPARE(bridge.familyList(), familiesBefore);
    QCOMPARE(game.data.array("families.json"), familiesBefore);
}

void tst_Host::exportPathsAreNew()
{
    DataDir data;
    ApplicationBridge bridge(data.path());
    bridge.setExportDir(data.path() + "out");
    // Asking for a path creates the export folder if it is absent.
    const QString first = bridge.newExportPath("png");
    QVERIFY(QDir(data.path() + "out").exists());
    // Putting a file at the first path forces the next one to differ, with "-2" added before the
    // extension.
    data.write(first.mid(data.path().size()), "x");
    const QString second = bridge.newExportPath("png");
    QVERIFY(second != first);
    QVERIFY(second.endsWith("-2.png"));
}

void tst_Host::hostKeyName_data()
{
    // Each row gives a key code, its typed text, a scan code and a platform name, with the name
    // the host gives the key.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("scanCode");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("name");

    // Latin layout.
    QTest::newRow("a typed") << int(Qt::Key_A) << "a" << 38u << "xcb"
                             << "A";
    QTest::newRow("D shifted") << int(Qt::Key_D) << "D" << 0x20u << "windows"
                               << "D";
    QTest::newRow("digit 3") << int(Qt::Key_3) << "3" << 12u << "xcb"
                             << "3";
    QTest::newRow("keypad 4") << int(Qt::Key_4) << "4" << 83u << "xcb"
                              << "4";
    // A control character as text still gives the key's own letter.
    QTest::newRow("ctrl+z, control character") << int(Qt::Key_Z) << "\x1a" << 0u << "offscreen"
                                               << "Z";
    QTest::newRow("ctrl+z, no text") << int(Qt::Key_Z) << "" << 0u << "offscreen"
                                     << "Z";
    // Persian layout: the place decides, on each platform.
    QTest::newRow("persian A, xcb") << 0x0634 << u8"\u0634" << 38u << "xcb"
                                    << "A";
    QTest::newRow("persian B, wayland") << 0x0630 << u8"\u0630" << 56u << "wayland"
                                        << "B";
    QTest::newRow("persian C, windows") << 0x0632 << u8"\u0632" << 0x2Eu << "windows"
                                        << "C";
    QTest::newRow("persian D, windows") << 0x06CC << u8"\u06CC" << 0x20u << "windows"
                                        << "D";
    QTest::newRow("persian Z, windows") << 0x0638 << u8"\u0638" << 0x2Cu << "windows"
                                        << "Z";
    // Persian digits, typed or from the digit row.
    QTest::newRow("persian 1") << 0x06F1 << u8"\u06F1" << 10u << "xcb"
                               << "1";
    QTest::newRow("arabic-indic 4") << 0x0664 << u8"\u0664" << 0u << "offscreen"
                                    << "4";
    // Neither the key nor the text is a digit. The name 1 comes from the scan code alone.
    QTest::newRow("digit row, other layout") << int(Qt::Key_Ampersand) << "&" << 10u << "xcb"
                                             << "1";
    // Without scan codes the Persian letters are recognised by what they type.
    QTest::newRow("persian A, offscreen") << 0x0634 << u8"\u0634" << 0u << "offscreen"
                                          << "A";
    QTest::newRow("arabic yeh") << 0x064A << u8"\u064A" << 0u << "offscreen"
                                << "D";
    // Other keys mean nothing here.
    QTest::newRow("page down") << int(Qt::Key_PageDown) << "" << 117u << "xcb"
                               << "";
    QTest::newRow("full stop") << int(Qt::Key_Period) << "." << 60u << "xcb"
                               << "";
    // The scan code matches the xcb row named "A", but on this platform, and with no text, the key
    // has no name.
    QTest::newRow("unknown platform") << 0x0634 << "" << 38u << "cocoa"
                                      << "";
}

void tst_Host::hostKeyName()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(uint, scanCode);
    QFETCH(QString, platform);
    QFETCH(QString, name);
    // Calls the free function from hostkeys.h, not this slot.
    QCOMPARE(::hostKeyName(key, text, scanCode, platform), name);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_Host)
#include "tst_host.moc"
