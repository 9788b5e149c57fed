// Measures each data operation next to the cost of serialising and writing
// the file it saves once, the floor that every saving operation stands on.

#include "applicationbridge.h"
#include "benchfiles.h"
#include "jsonarraystore.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Sizes of the seeded data. The benchmarks use familyCount / 2 and groupCount / 2 to pick a family
// and a group from the middle of the files.
static constexpr int familyCount = 1000;
static constexpr int groupCount = 10;
static constexpr int questionCount = 10000;
static constexpr int answerCount = 10000;

// The last id block is i in decimal, padded with zeros to twelve digits, so 5 ends in
// 000000000005. familyId differs from groupId only in one fixed character, so a group id never
// equals a family id.
static QString groupId(int i)
{
    return QStringLiteral("0190a1b2-c3d4-7e5f-8a6b-%1").arg(i, 12, 10, QLatin1Char('0'));
}

static QString familyId(int i)
{
    return QStringLiteral("0190a1b2-c3d4-7e5f-9a6b-%1").arg(i, 12, 10, QLatin1Char('0'));
}

// Family i joins group i % groupCount, so 1,000 families make 100 per group. The score (i * 37) %
// 500 stays in 0..499 but is not in index order; for example, i = 14 gives 518 % 500 = 18. That
// gives the ranking benchmark real sorting to do.
static QJsonArray makeFamilies()
{
    QJsonArray families;
    for (int i = 0; i < familyCount; ++i) {
        families.append(QJsonObject {{"_id", familyId(i)},
                                     {"name", QStringLiteral(u"خانواده شماره %1").arg(i)},
                                     {"color", "#3f51b5"},
                                     {"group", groupId(i % groupCount)},
                                     {"score", (i * 37) % 500}});
    }
    return families;
}

class bench_Core : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writeFamilies();
    void addNewFamily();
    void editFamily();
    void addScoreToFamily();
    void getGroupMember();
    void nextFamilyInLine();
    void getFamiliesSortedByScore();

    void writeQuestionsAndAnswers();
    void markQuestionAsAnswered();

private:
    // m_bridge works on the folder m_dir owns, so cleanup releases the bridge before the folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ApplicationBridge> m_bridge;
};

void bench_Core::initTestCase()
{
    // Silences message output so log lines are not timed along with the work.
    discardBenchMessages();
}

// Every benchmark starts from the same files: 1,000 families in 10 groups,
// 10,000 questions and 10,000 answers.
void bench_Core::init()
{
    // A new temporary folder for each benchmark, so changes made by one benchmark never reach the
    // next.
    m_dir = std::make_unique<QTemporaryDir>();
    const QString dir = m_dir->path() + QLatin1Char('/');

    QJsonArray groups;
    for (int i = 0; i < groupCount; ++i)
        groups.append(QJsonObject {{"_id", groupId(i)}, {"name", QStringLiteral(u"گروه %1").arg(i)}});
    QJsonArray questions;
    for (int i = 0; i < questionCount; ++i)
        questions.append(benchQuestion(i));
    QJsonArray answers;
    for (int i = 0; i < answerCount; ++i)
        answers.append(benchAnswer(questionCount + i, familyId(i % familyCount), i % 3 == 0, "B"));
    writeBenchArray(dir, "families.json", makeFamilies());
    writeBenchArray(dir, "groups.json", groups);
    writeBenchArray(dir, "questions.json", questions);
    writeBenchArray(dir, "answers.json", answers);

    // The bridge is created only after all four files exist in the folder.
    m_bridge = std::make_unique<ApplicationBridge>(dir);
}

void bench_Core::cleanup()
{
    // The bridge goes first, while its folder still exists.
    m_bridge.reset();
    m_dir.reset();
}

void bench_Core::writeFamilies()
{
    // A separate store on the same folder saves the bridge's current family list. This times only
    // serialising and writing families.json.
    JsonArrayStore store(m_dir->path() + QLatin1Char('/'));
    const QJsonArray families = m_bridge->familyList();
    QBENCHMARK {
        store.save(families, "families.json");
    }
}

void bench_Core::addNewFamily()
{
    const QJsonObject family {{"name", QStringLiteral(u"خانواده تازه")}, {"color", "#e91e63"}, {"score", "0"}};
    QBENCHMARK {
        m_bridge->addNewFamily(family);
    }
}

void bench_Core::editFamily()
{
    // Family 500. The score goes up on each iteration, so every call submits a changed record.
    QJsonObject family = m_bridge->getFamily(familyId(familyCount / 2));
    int score = 0;
    QBENCHMARK {
        family.insert("score", ++score);
        m_bridge->editFamily(family);
    }
}

void bench_Core::addScoreToFamily()
{
    const QString id = familyId(familyCount / 2);
    QBENCHMARK {
        m_bridge->addScoreToFamily(id, 10);
    }
}

void bench_Core::getGroupMember()
{
    // Group 5, which holds the 100 families whose index i satisfies i % 10 == 5.
    const QString id = groupId(groupCount / 2);
    QBENCHMARK {
        const QJsonArray members = m_bridge->getGroupMember(id);
        Q_UNUSED(members);
    }
}

void bench_Core::nextFamilyInLine()
{
    // The group is chosen once, outside the timed loop.
    m_bridge->setSelectedGroup(groupId(groupCount / 2));
    QBENCHMARK {
        m_bridge->nextFamilyInLine();
    }
}

void bench_Core::getFamiliesSortedByScore()
{
    QBENCHMARK {
        const QJsonArray ranked = m_bridge->getFamiliesSortedByScore();
        Q_UNUSED(ranked);
    }
}

void bench_Core::writeQuestionsAndAnswers()
{
    JsonArrayStore store(m_dir->path() + QLatin1Char('/'));
    // Both lists are copied out before the loop, so only the two saves are timed.
    const QJsonArray questions = m_bridge->questionList();
    const QJsonArray answers = m_bridge->answersList();
    QBENCHMARK {
        store.save(questions, "questions.json");
        store.save(answers, "answers.json");
    }
}

// Answers questions from the middle of the bank on; the bank shrinks and the
// log grows by one per iteration, a small drift against 10,000 records.
void bench_Core::markQuestionAsAnswered()
{
    m_bridge->setSelectedUser(familyId(0));
    // Starts at q5000, and next++ gives each iteration a question id not used before.
    int next = questionCount / 2;
    QBENCHMARK {
        m_bridge->markQuestionAsAnswered(QStringLiteral("q%1").arg(next++), true, "A");
    }
}

QTEST_GUILESS_MAIN(bench_Core)
#include "bench_core.moc"
