#include "questioncounts.h"

#include "questioncategories.h"
#include "questionkeys.h"
#include "questiontext.h"

#include <QJsonObject>
#include <QSet>

namespace QuestionCounts {

namespace {

QString textOf(const QJsonObject &record, const QString &key)
{
    const auto value = record.constFind(key);
    return value == record.constEnd() ? QString() : value->toString();
}

} // namespace

int CategoryIndex::of(const QString &text)
{
    const auto seen = m_seen.constFind(text);
    if (seen != m_seen.constEnd())
        return *seen;
    int index = -1;
    const QList<QuestionCategories::Category> &categories = QuestionCategories::all();
    for (qsizetype i = 0; i < categories.size() && index < 0; ++i) {
        if (QuestionText::looselyEqual(text, categories.at(i).title))
            index = int(i);
    }
    m_seen.insert(text, index);
    return index;
}

Summary summarize(const QJsonArray &bank, const QJsonArray &log, const QJsonArray &bundled)
{
    const QString idKey = QuestionKeys::id();
    const QString categoryKey = QuestionKeys::category();
    const QString questionKey = QuestionKeys::question();

    // The log's ids and question keys, so that the bank is only checked
    // against them: the log is short next to a big bank.
    struct Logged
    {
        QString id;
        QString key;
        int category;
    };
    CategoryIndex categoryIndex;
    QList<Logged> logged;
    logged.reserve(log.size());
    QSet<QString> loggedIds;
    QSet<QString> loggedKeys;
    QSet<quint64> loggedKeyHashes;
    for (const QJsonValue element : log) {
        const QJsonObject record = element.toObject();
        Logged entry {textOf(record, idKey), QuestionText::looseKey(textOf(record, questionKey)),
                      record.contains(categoryKey) ? categoryIndex.of(textOf(record, categoryKey)) : -1};
        if (entry.id.isEmpty())
            continue;
        loggedIds.insert(entry.id);
        if (!entry.key.isEmpty()) {
            loggedKeys.insert(entry.key);
            loggedKeyHashes.insert(QuestionText::looseHash(entry.key));
        }
        logged.append(entry);
    }

    QSet<QString> bundledIds;
    for (const QJsonValue element : bundled) {
        const QString id = element.toObject().value(idKey).toString();
        if (!id.isEmpty())
            bundledIds.insert(id);
    }

    Summary summary;
    summary.categories.resize(QuestionCategories::all().size());
    QSet<QString> idsInBank; // logged ids the bank also has
    QSet<QString> keysInBank; // logged question keys the bank also has
    for (const QJsonValue element : bank) {
        const QJsonObject record = element.toObject();
        const auto category = record.constFind(categoryKey);
        if (category != record.constEnd()) {
            const int index = categoryIndex.of(category->toString());
            if (index >= 0)
                ++summary.categories[index].left;
        }
        const QString id = textOf(record, idKey);
        if (!id.isEmpty()) {
            if (loggedIds.contains(id))
                idsInBank.insert(id);
            bundledIds.remove(id);
        }
        if (!loggedKeyHashes.isEmpty()) {
            const QString question = textOf(record, questionKey);
            if (loggedKeyHashes.contains(QuestionText::looseHash(question))) {
                const QString key = QuestionText::looseKey(question);
                if (loggedKeys.contains(key))
                    keysInBank.insert(key);
            }
        }
    }

    // Latest first, each asked question once, as they would come back.
    QSet<QString> countedIds;
    QSet<QString> countedKeys;
    for (qsizetype i = logged.size() - 1; i >= 0; --i) {
        const Logged &entry = logged.at(i);
        const bool known = idsInBank.contains(entry.id) || countedIds.contains(entry.id)
                || (!entry.key.isEmpty() && (keysInBank.contains(entry.key) || countedKeys.contains(entry.key)));
        if (known)
            continue;
        countedIds.insert(entry.id);
        if (!entry.key.isEmpty())
            countedKeys.insert(entry.key);
        if (entry.category >= 0)
            ++summary.categories[entry.category].asked;
    }

    for (const QJsonValue element : log) {
        if (bundledIds.isEmpty())
            break;
        bundledIds.remove(element.toObject().value(idKey).toString());
    }
    summary.newBundled = int(bundledIds.size());
    return summary;
}

} // namespace QuestionCounts
