#include "benchdata.h"
#include "benchfiles.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace {

bool writeArray(const QString &path, const QJsonArray &array)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(QJsonDocument(array).toJson(QJsonDocument::Compact)) != -1;
}

bool writeQuestions(const QString &dataDir, int questions)
{
    QJsonArray bank;
    for (int i = 0; i < questions; ++i)
        bank.append(benchCategoryQuestion(i));
    QJsonArray log;
    for (int i = questions; i < questions + 2000; ++i) {
        QJsonObject answer = benchCategoryQuestion(i);
        answer.insert(QStringLiteral("user"), QStringLiteral("f0"));
        answer.insert(QStringLiteral("userWasRight"), i % 3 != 0);
        answer.insert(QStringLiteral("userAnswer"), i % 3 != 0 ? QStringLiteral("B") : QStringLiteral("C"));
        log.append(answer);
    }
    return writeArray(dataDir + QStringLiteral("/questions.json"), bank)
            && writeArray(dataDir + QStringLiteral("/answers.json"), log);
}

} // namespace

bool writeBenchData(const QString &dataDir, int families, int groups, const QString &bankFile, int questions)
{
    // A fixed seed: every run and every build sees the same data.
    QRandomGenerator random(13);
    const QStringList surnames = {QStringLiteral("احمدی"), QStringLiteral("رضایی"), QStringLiteral("محمدی"),
                                  QStringLiteral("کریمی"), QStringLiteral("حسینی"), QStringLiteral("موسوی")};

    QJsonArray groupArray;
    for (int g = 0; g < groups; ++g) {
        groupArray.append(QJsonObject {{QStringLiteral("_id"), QStringLiteral("g%1").arg(g)},
                                       {QStringLiteral("name"), QStringLiteral("گروه %1").arg(g + 1)}});
    }

    QJsonArray familyArray;
    for (int f = 0; f < families; ++f) {
        const QString group = groups > 0 ? QStringLiteral("g%1").arg(f % groups) : QString();
        familyArray.append(QJsonObject {
                {QStringLiteral("_id"), QStringLiteral("f%1").arg(f)},
                {QStringLiteral("name"), QStringLiteral("خانواده %1 %2").arg(surnames[f % surnames.size()]).arg(f + 1)},
                {QStringLiteral("color"), QColor::fromRgb(random.generate() & 0xffffff).name()},
                {QStringLiteral("score"), int(random.bounded(500))},
                {QStringLiteral("group"), group}});
    }

    QDir().mkpath(dataDir);
    QFile::remove(dataDir + QStringLiteral("/questions.json"));
    const bool bank = questions >= 0
            ? writeQuestions(dataDir, questions)
            : bankFile.isEmpty() || QFile::copy(bankFile, dataDir + QStringLiteral("/questions.json"));
    return bank && writeArray(dataDir + QStringLiteral("/families.json"), familyArray)
            && writeArray(dataDir + QStringLiteral("/groups.json"), groupArray);
}
