#include "questionfilterindex.h"

#include "questionkeys.h"
#include "questiontext.h"

#include <QJsonObject>

QString QuestionFilterIndex::searchForm(const QString &text)
{
    return QuestionText::looseKey(text).toCaseFolded();
}

void QuestionFilterIndex::read(const QJsonArray &bank, qsizetype row, QHash<QString, qint32> &spellingIds)
{
    static const QString categoryKey = QuestionKeys::category();
    static const QString questionKey = QuestionKeys::question();
    static const QStringList optionKeys = QuestionKeys::options();

    const QJsonObject record = bank.at(row).toObject();
    const auto category = record.constFind(categoryKey);
    qint32 spelling = -1;
    if (category != record.constEnd()) {
        // A value that is not text counts as empty text, as it always has.
        const QString value = category->toString();
        const auto known = spellingIds.constFind(value);
        if (known != spellingIds.constEnd()) {
            spelling = *known;
        } else {
            spelling = qint32(m_spellings.size());
            spellingIds.insert(value, spelling);
            m_spellings.append(value);
        }
    }
    m_category.append(spelling);

    // The fields joined by line breaks, which the search form leaves out.
    QString text = QuestionText::cellText(record.value(questionKey));
    for (const QString &key : optionKeys)
        text += QLatin1Char('\n') + QuestionText::cellText(record.value(key));
    m_text.append(searchForm(text));
}

QList<qsizetype> QuestionFilterIndex::filter(const QString &category, const QString &needle,
                                             const QList<qsizetype> *within) const
{
    // A category is compared once per spelling, not once per record.
    QList<bool> inCategory;
    if (!category.isEmpty()) {
        inCategory.reserve(m_spellings.size());
        for (const QString &spelling : m_spellings)
            inCategory.append(QuestionText::looselyEqual(spelling, category));
    }
    const auto wanted = [&](qsizetype row) {
        if (!category.isEmpty()) {
            const qint32 spelling = m_category.at(row);
            if (spelling < 0 || !inCategory.at(spelling))
                return false;
        }
        return needle.isEmpty() || m_text.at(row).contains(needle);
    };

    QList<qsizetype> rows;
    if (within) {
        rows.reserve(within->size());
        for (const qsizetype row : *within) {
            if (wanted(row))
                rows.append(row);
        }
        return rows;
    }
    rows.reserve(m_text.size());
    for (qsizetype row = m_text.size() - 1; row >= 0; --row) {
        if (wanted(row))
            rows.append(row);
    }
    return rows;
}
