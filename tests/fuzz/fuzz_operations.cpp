// Random sequences of bridge operations over small arrays. The input is read
// as a stream of bytes: first the starting families, groups and questions,
// then one operation after another, each an operation byte followed by its
// arguments. Every argument is drawn from small pools (the ids present, a few
// odd texts, edge numbers), so that sequences meet the same records again.
//
// Checked after every input: each saved file holds exactly what the bridge
// holds, the ranking is ordered and complete, and turns stay in the group.

#include "applicationbridge.h"
#include "fuzzsupport.h"

#include <QJsonObject>

#include <climits>
#include <cstdint>

namespace {

class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) { }

    bool atEnd() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    int below(int n) { return byte() % n; }
    qint32 int32()
    {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | byte();
        return qint32(value);
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

const QString categoryKey = QStringLiteral(u"\u062F\u0633\u062A\u0647 \u0628\u0646\u062F\u06CC");

QString text(Input &in)
{
    static const QString texts[] = {
        QString(),
        QStringLiteral("a"),
        QStringLiteral(u"\u062A\u0627\u0631\u06CC\u062E"), // a category
        QStringLiteral(u"\u0639\u0644\u0645"),             // another one
        QStringLiteral("<b>x</b><img src=\"file:///x\">&amp;"),
        QStringLiteral("  ۱۲ "),
        QStringLiteral("-2147483648"),
        QStringLiteral("2147483648"),
        QString(300, QChar(0x0628)),
        QStringLiteral("\u200c\u202e\ufeff"),
        QString(QChar(0xd800)), // a lone surrogate
    };
    return texts[in.below(int(std::size(texts)))];
}

double number(Input &in)
{
    static const double numbers[] = {0, 1, -1, 10, INT_MAX, INT_MIN, 2147483648.0, 0.5, -0.0, 1e300, 9007199254740993.0};
    const int pick = in.below(int(std::size(numbers)) + 1);
    return pick < int(std::size(numbers)) ? numbers[pick] : in.int32();
}

// An id present in the data, or one that is not.
QString id(Input &in, const ApplicationBridge &bridge)
{
    const QJsonArray pools[] = {bridge.familyList(), bridge.groups(), bridge.questionList()};
    const QJsonArray &pool = pools[in.below(3)];
    const int pick = in.below(int(pool.size()) + 2);
    if (pick < pool.size())
        return pool.at(pick).toObject().value(QLatin1String("_id")).toString();
    return pick == pool.size() ? QString() : QStringLiteral("no-such-id");
}

QJsonValue value(Input &in, const ApplicationBridge &bridge, int depth = 0)
{
    switch (in.below(depth > 1 ? 5 : 7)) {
    case 0:
        return text(in);
    case 1:
        return id(in, bridge);
    case 2:
        return number(in);
    case 3:
        return bool(in.byte() & 1);
    case 4:
        return QJsonValue::Null;
    case 5:
        return QJsonArray {value(in, bridge, depth + 1), value(in, bridge, depth + 1)};
    default:
        return QJsonObject {{QStringLiteral("_id"), value(in, bridge, depth + 1)}};
    }
}

QJsonObject record(Input &in, const ApplicationBridge &bridge)
{
    static const QString keys[] = {QStringLiteral("_id"), QStringLiteral("name"), QStringLiteral("color"),
                                   QStringLiteral("group"), QStringLiteral("score"), categoryKey,
                                   QStringLiteral("user")};
    QJsonObject object;
    const int members = in.below(6);
    for (int i = 0; i < members; ++i)
        object.insert(keys[in.below(int(std::size(keys)))], value(in, bridge));
    return object;
}

// An edit of an existing record: some of its members changed.
QJsonObject edited(Input &in, const ApplicationBridge &bridge, const QJsonArray &records)
{
    QJsonObject object = records.isEmpty() ? QJsonObject() : records.at(in.below(int(records.size()))).toObject();
    const QJsonObject changes = record(in, bridge);
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.key() != QLatin1String("_id") || in.below(4) == 0)
            object.insert(it.key(), it.value());
    }
    return object;
}

QJsonArray array(Input &in, const ApplicationBridge &bridge, int most)
{
    QJsonArray records;
    const int count = in.below(most + 1);
    for (int i = 0; i < count; ++i) {
        if (in.below(8) == 0)
            records.append(value(in, bridge));
        else
            records.append(record(in, bridge));
    }
    return records;
}

void checkFileMirrors(const QString &fileName, const QJsonArray &array)
{
    // Never saved: nothing ever changed it.
    if (!QFile::exists(fuzzDataDir() + fileName)) {
        FUZZ_CHECK(array.isEmpty(), qPrintable(fileName + QLatin1String(" was never saved")));
        return;
    }
    // Byte for byte. Reading the file back is not compared: JSON has no NaN and
    // UTF-8 no lone surrogate, which only the user interface could pass in.
    FUZZ_CHECK(readDataFile(fileName) == QJsonDocument(array).toJson(QJsonDocument::Indented),
               qPrintable(fileName + QLatin1String(" differs from memory")));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(discardMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    emptyDataDir();
    Input in(data, size);
    ApplicationBridge bridge(fuzzDataDir());

    // The starting arrays, set in memory and saved by the setters.
    bridge.setFamilyList(array(in, bridge, 6));
    bridge.setGroups(array(in, bridge, 3));
    bridge.setQuestionList(array(in, bridge, 6));
    // "questions.json" is written only when a question is answered.
    bool questionsSaved = false;
    QJsonArray savedQuestions;

    for (int step = 0; step < 64 && !in.atEnd(); ++step) {
        switch (in.below(24)) {
        case 0:
            bridge.addNewFamily(record(in, bridge));
            break;
        case 1:
            bridge.editFamily(edited(in, bridge, bridge.familyList()));
            break;
        case 2:
            bridge.removeFamily(id(in, bridge));
            break;
        case 3: {
            const QString family = id(in, bridge);
            const qint64 before = bridge.getFamilyScore(family);
            const qint32 points = in.byte() & 1 ? in.int32() : in.below(21) - 10;
            bridge.addScoreToFamily(family, points);
            const qint64 after = bridge.getFamilyScore(family);
            // A record with an empty "_id" cannot be replaced, so keeps its score.
            if (!family.isEmpty() && !bridge.getFamily(family).isEmpty())
                FUZZ_CHECK(after == qBound(qint64(INT_MIN), before + points, qint64(INT_MAX)), "score sum");
            break;
        }
        case 4:
            bridge.getFamilyScore(id(in, bridge));
            break;
        case 5:
            bridge.getFamily(id(in, bridge));
            break;
        case 6: {
            bridge.nextFamilyInLine();
            const QString user = bridge.selectedUser();
            const QJsonArray members = bridge.getGroupMember(bridge.selectedGroup());
            if (!members.isEmpty()) {
                bool found = false;
                for (const QJsonValue member : members)
                    found = found || member.toObject().value(QLatin1String("_id")).toString() == user;
                FUZZ_CHECK(found, "the turn left the group");
            }
            break;
        }
        case 7: {
            const QString question = id(in, bridge);
            const qsizetype before = bridge.questionList().size();
            bridge.markQuestionAsAnswered(question, in.byte() & 1, text(in));
            if (bridge.questionList().size() != before) {
                FUZZ_CHECK(bridge.questionList().size() == before - 1, "one question answered");
                questionsSaved = true;
                savedQuestions = bridge.questionList();
            }
            break;
        }
        case 8:
            bridge.addNewGroup(record(in, bridge));
            break;
        case 9:
            bridge.editGroup(edited(in, bridge, bridge.groups()));
            break;
        case 10:
            bridge.removeGroup(id(in, bridge));
            break;
        case 11:
            bridge.addGroupMembers(id(in, bridge), id(in, bridge));
            break;
        case 12:
            bridge.removeGroupMembers(id(in, bridge));
            break;
        case 13:
            bridge.getGroupMember(id(in, bridge));
            break;
        case 14: {
            const QString category = text(in);
            const int count = bridge.countQuestionCategory(category);
            const QJsonObject picked = bridge.pickAQuestion(category);
            FUZZ_CHECK((count == 0) == picked.isEmpty(), "pick agrees with count");
            bridge.setSelectedQuestion(picked);
            break;
        }
        case 15: {
            const QJsonArray families = bridge.familyList();
            const QJsonArray ranked = bridge.getFamiliesSortedByScore();
            FUZZ_CHECK(ranked.size() == families.size(), "ranking keeps every family");
            for (qsizetype i = 1; i < ranked.size(); ++i) {
                FUZZ_CHECK(!(ranked.at(i - 1).toObject().value(QLatin1String("score")).toDouble(0)
                             < ranked.at(i).toObject().value(QLatin1String("score")).toDouble(0)),
                           "ranking order");
            }
            break;
        }
        case 16:
            bridge.setSelectedGroup(id(in, bridge));
            break;
        case 17:
            bridge.setSelectedUser(id(in, bridge));
            break;
        case 18:
            bridge.setFamilyList(array(in, bridge, 4));
            break;
        case 19:
            bridge.setGroups(array(in, bridge, 3));
            break;
        case 20:
            bridge.setQuestionList(array(in, bridge, 4));
            break;
        case 21:
            bridge.setAnswersList(array(in, bridge, 3));
            break;
        case 22: {
            // A question made answerable: the bank grows by a record with a known id.
            QJsonArray bank = bridge.questionList();
            QJsonObject question = record(in, bridge);
            question.insert(QStringLiteral("_id"), text(in));
            bank.append(question);
            bridge.setQuestionList(bank);
            break;
        }
        default:
            bridge.setSelectedQuestion(record(in, bridge));
            break;
        }
    }

    checkFileMirrors(QStringLiteral("families.json"), bridge.familyList());
    checkFileMirrors(QStringLiteral("groups.json"), bridge.groups());
    checkFileMirrors(QStringLiteral("answers.json"), bridge.answersList());
    if (questionsSaved)
        checkFileMirrors(QStringLiteral("questions.json"), savedQuestions);
    // Nothing but the four files: nothing was unreadable, no save left a temporary file.
    FUZZ_CHECK(QDir(fuzzDataDir()).entryList(QDir::Files | QDir::Hidden).size() <= 4, "stray files");
    return 0;
}
