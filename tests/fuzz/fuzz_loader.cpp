// Bytes as data files: the first byte picks which of the four files get the
// rest. The bridge is built over them, every read operation runs over what it
// loaded, and one save of each file follows, after which bytes that did not
// load must sit unchanged beside the file.

#include "applicationbridge.h"
#include "fuzzsupport.h"

#include <QJsonObject>
#include <QSet>

#include <cstdint>

static const QString fileNames[] = {QStringLiteral("families.json"), QStringLiteral("groups.json"),
                                    QStringLiteral("questions.json"), QStringLiteral("answers.json")};
static const QString categoryKey = QStringLiteral(u"\u062F\u0633\u062A\u0647 \u0628\u0646\u062F\u06CC");

static QJsonArray arrayOf(const ApplicationBridge &bridge, int file)
{
    switch (file) {
    case 0:
        return bridge.familyList();
    case 1:
        return bridge.groups();
    case 2:
        return bridge.questionList();
    default:
        return bridge.answersList();
    }
}

static void readEverything(ApplicationBridge &bridge)
{
    const QJsonArray families = bridge.familyList();
    QStringList ids = {QString()};
    for (const QJsonValue family : families)
        ids.append(family.toObject().value(QLatin1String("_id")).toString());
    for (const QJsonValue group : bridge.groups())
        ids.append(group.toObject().value(QLatin1String("_id")).toString());

    for (const QString &id : std::as_const(ids)) {
        const QJsonObject family = bridge.getFamily(id);
        FUZZ_CHECK(family.isEmpty() || family.value(QLatin1String("_id")).toString() == id, "getFamily");
        bridge.getFamilyScore(id);
        const QJsonArray members = bridge.getGroupMember(id);
        FUZZ_CHECK(members.size() <= families.size(), "getGroupMember");
        for (const QJsonValue member : members)
            FUZZ_CHECK(member.toObject().value(QLatin1String("group")).toString() == id, "member of another group");
    }

    const QJsonArray ranked = bridge.getFamiliesSortedByScore();
    FUZZ_CHECK(ranked.size() == families.size(), "ranking keeps every family");
    for (qsizetype i = 1; i < ranked.size(); ++i) {
        const double before = ranked.at(i - 1).toObject().value(QLatin1String("score")).toDouble(0);
        const double after = ranked.at(i).toObject().value(QLatin1String("score")).toDouble(0);
        FUZZ_CHECK(!(before < after), "ranking order");
    }

    QSet<QString> categories = {QString()};
    for (const QJsonValue question : bridge.questionList())
        categories.insert(question.toObject().value(categoryKey).toString());
    for (const QString &category : std::as_const(categories)) {
        const int count = bridge.countQuestionCategory(category);
        const QJsonObject picked = bridge.pickAQuestion(category);
        FUZZ_CHECK((count == 0) == picked.isEmpty(), "pick agrees with count");
        FUZZ_CHECK(picked.isEmpty() || picked.value(categoryKey).toString() == category, "pick of the category");
        bridge.setSelectedQuestion(picked);
    }

    for (qsizetype i = 0; i < ids.size() && i < 8; ++i) {
        bridge.setSelectedGroup(ids.at(i));
        // A group without members leaves the turn where it was.
        bridge.setSelectedUser(QString());
        bridge.nextFamilyInLine();
        bridge.nextFamilyInLine();
        const QString user = bridge.selectedUser();
        FUZZ_CHECK(user.isEmpty() || !bridge.getGroupMember(ids.at(i)).isEmpty(), "turn outside the group");
    }
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(discardMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int which = data[0] & 0x0f ? data[0] & 0x0f : 0x0f;
    const QByteArray contents(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    emptyDataDir();
    for (int file = 0; file < 4; ++file) {
        if (which & (1 << file))
            writeDataFile(fileNames[file], contents);
    }

    ApplicationBridge bridge(fuzzDataDir());
    readEverything(bridge);

    // One save of every file: a file that did not load is kept aside first.
    bool loaded[4];
    for (int file = 0; file < 4; ++file)
        loaded[file] = !arrayOf(bridge, file).isEmpty();
    bridge.addNewFamily(QJsonObject());
    bridge.addNewGroup(QJsonObject());
    QJsonArray bank = bridge.questionList();
    bank.append(QJsonObject {{QLatin1String("_id"), QLatin1String("fuzz-asked")}});
    bridge.setQuestionList(bank);
    bridge.markQuestionAsAnswered(QStringLiteral("fuzz-asked"), true, QStringLiteral("A"));

    const QStringList entries = QDir(fuzzDataDir()).entryList(QDir::Files | QDir::Hidden);
    for (int file = 0; file < 4; ++file) {
        // Byte for byte: comparing parsed arrays would trip over Qt's own
        // quirks (keys with NUL characters come back in another order).
        FUZZ_CHECK(readDataFile(fileNames[file]) == QJsonDocument(arrayOf(bridge, file)).toJson(QJsonDocument::Indented),
                   "the file mirrors memory");
        const QStringList kept = entries.filter(fileNames[file] + QLatin1String(".unreadable-"));
        const bool hadBytes = (which & (1 << file)) && !contents.isEmpty();
        const QByteArray stripped = contents.startsWith("\xEF\xBB\xBF") ? contents.mid(3) : contents;
        // Numbers out of range are clamped to load the rest; the original is kept.
        const bool clamped = hadBytes && loaded[file] && !QJsonDocument::fromJson(stripped).isArray();
        // A file holding an empty array loads fine and is not kept either.
        if (!hadBytes || (loaded[file] && !clamped)) {
            FUZZ_CHECK(kept.isEmpty(), "a readable file was kept");
        } else if (clamped) {
            QFile copy(fuzzDataDir() + (kept.isEmpty() ? QString() : kept.first()));
            FUZZ_CHECK(copy.open(QIODevice::ReadOnly) && copy.readAll() == contents, "clamped file not kept");
        } else if (!kept.isEmpty()) {
            QFile copy(fuzzDataDir() + kept.first());
            FUZZ_CHECK(copy.open(QIODevice::ReadOnly) && copy.readAll() == contents, "kept bytes changed");
        } else {
            FUZZ_CHECK(QJsonDocument::fromJson(stripped).isArray(), "unreadable bytes were not kept");
        }
    }
    return 0;
}
