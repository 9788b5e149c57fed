#include "questionlistmodel.h"

#include "applicationbridge.h"
#include "questioncategories.h"
#include "questionkeys.h"
#include "questiontext.h"

#include <QHash>
#include <QJsonObject>

namespace {

QString searchForm(const QString &text)
{
    return QuestionText::looseKey(text).toCaseFolded();
}

} // namespace

QuestionListModel::QuestionListModel(QObject *parent) : QAbstractListModel(parent) { }

QObject *QuestionListModel::bridge() const
{
    return m_bridge;
}

void QuestionListModel::setBridge(QObject *bridge)
{
    auto *applicationBridge = qobject_cast<ApplicationBridge *>(bridge);
    if (m_bridge == applicationBridge)
        return;
    if (m_bridge)
        disconnect(m_bridge, nullptr, this, nullptr);
    m_bridge = applicationBridge;
    if (m_bridge)
        connect(m_bridge, &ApplicationBridge::questionListChanged, this, &QuestionListModel::reload);
    emit bridgeChanged();
    reload();
}

void QuestionListModel::setCategory(const QString &category)
{
    if (m_category == category)
        return;
    m_category = category;
    emit categoryChanged();
    refilter();
}

void QuestionListModel::setSearch(const QString &search)
{
    if (m_search == search)
        return;
    m_search = search;
    emit searchChanged();
    refilter();
}

void QuestionListModel::reload()
{
    m_bank = m_bridge ? m_bridge->questionList() : QJsonArray();
    m_searchText.clear();
    refilter();
}

void QuestionListModel::refilter()
{
    const QString needle = searchForm(m_search);
    if (!needle.isEmpty() && m_searchText.size() != m_bank.size()) {
        m_searchText.clear();
        m_searchText.reserve(m_bank.size());
        for (const QJsonValue element : m_bank) {
            const QJsonObject record = element.toObject();
            QString text = QuestionText::cellText(record.value(QuestionKeys::question()));
            for (const QString &key : QuestionKeys::options())
                text += QLatin1Char('\n') + QuestionText::cellText(record.value(key));
            m_searchText.append(searchForm(text));
        }
    }

    // Without a category the records are only read for the search; a
    // category is looked up once per spelling, not compared per record.
    QList<qsizetype> rows;
    rows.reserve(m_bank.size());
    QHash<QString, bool> inCategory;
    const QString categoryKey = QuestionKeys::category();
    for (qsizetype i = m_bank.size() - 1; i >= 0; --i) {
        if (!needle.isEmpty() && !m_searchText.at(i).contains(needle))
            continue;
        if (!m_category.isEmpty()) {
            const QJsonObject record = m_bank.at(i).toObject();
            const auto value = record.constFind(categoryKey);
            if (value == record.constEnd())
                continue;
            const QString text = value->toString();
            auto known = inCategory.constFind(text);
            if (known == inCategory.constEnd())
                known = inCategory.insert(text, QuestionText::looselyEqual(text, m_category));
            if (!*known)
                continue;
        }
        rows.append(i);
    }

    const int before = count();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (count() != before)
        emit countChanged();
}

int QuestionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant QuestionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QJsonObject record = m_bank.at(m_rows.at(index.row())).toObject();
    switch (role) {
    case QuestionIdRole:
        return QuestionText::cellText(record.value(QuestionKeys::id()));
    case CategoryRole:
        return QuestionCategories::display(QuestionText::cellText(record.value(QuestionKeys::category())));
    case QuestionRole:
        return QuestionText::cellText(record.value(QuestionKeys::question()));
    case OptionARole:
    case OptionBRole:
    case OptionCRole:
    case OptionDRole:
        return QuestionText::cellText(record.value(QuestionKeys::options().at(role - OptionARole)));
    case AnswerRole:
        return QuestionText::cellText(record.value(QuestionKeys::answer())).toUpper();
    case PointsRole:
        return QuestionText::cellText(record.value(QuestionKeys::points()));
    case RecordRole:
        return record;
    default:
        return {};
    }
}

QHash<int, QByteArray> QuestionListModel::roleNames() const
{
    return {
            {QuestionIdRole, "questionId"}, {CategoryRole, "category"}, {QuestionRole, "question"},
            {OptionARole, "optionA"},       {OptionBRole, "optionB"},   {OptionCRole, "optionC"},
            {OptionDRole, "optionD"},       {AnswerRole, "answer"},     {PointsRole, "points"},
            {RecordRole, "record"},
    };
}
