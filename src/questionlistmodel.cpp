#include "questionlistmodel.h"

#include "applicationbridge.h"
#include "questioncategories.h"
#include "questionkeys.h"
#include "questiontext.h"

#include <QJsonObject>

QuestionListModel::QuestionListModel(QObject *parent) : QAbstractListModel(parent)
{
    // One index at a time; a newer bank stops the one being made.
    m_thread.setMaxThreadCount(1);
}

QuestionListModel::~QuestionListModel()
{
    m_latestIndex->store(-1);
    m_thread.waitForDone();
}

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
    m_latestBank = m_bridge ? m_bridge->questionList() : QJsonArray();
    m_index.reset();
    ++*m_latestIndex;
    if (m_latestBank.size() > m_onTheSpotLimit)
        startIndex();
    refilter();
}

void QuestionListModel::refilter()
{
    const QString needle = QuestionFilterIndex::searchForm(m_search);
    if (needle.isEmpty() && m_category.isEmpty()) {
        // Without a filter no record is read.
        QList<qsizetype> rows(m_latestBank.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            rows[i] = rows.size() - 1 - i;
        m_rowsIndex = -1;
        show(m_latestBank, std::move(rows));
        setPending(false);
        return;
    }
    if (!m_index) {
        if (m_latestBank.size() > m_onTheSpotLimit) {
            // indexMade() filters once the index is there.
            setPending(true);
            return;
        }
        m_index = std::make_shared<const QuestionFilterIndex>(QuestionFilterIndex::build(m_latestBank));
    }
    // A longer search text that holds the one shown, in the same category,
    // can only leave out rows shown.
    const bool narrowing =
            m_rowsIndex == m_latestIndex->load() && m_rowsCategory == m_category && needle.contains(m_rowsNeedle);
    QList<qsizetype> rows = m_index->filter(m_category, needle, narrowing ? &m_rows : nullptr);
    m_rowsIndex = m_latestIndex->load();
    m_rowsCategory = m_category;
    m_rowsNeedle = needle;
    show(m_latestBank, std::move(rows));
    setPending(false);
}

void QuestionListModel::startIndex()
{
    const int number = m_latestIndex->load();
    // The thread reads its own copy of the bank: a change made meanwhile
    // copies the bridge's array instead of touching this one.
    m_thread.start([this, latest = m_latestIndex, number, bank = m_latestBank] {
        auto index = std::make_shared<const QuestionFilterIndex>(
                QuestionFilterIndex::build(bank, [&] { return latest->load() != number; }));
        if (!index->complete())
            return;
        // The destructor waits for this thread, so the model is still there;
        // the call is dropped if it is gone by the time it would run.
        QMetaObject::invokeMethod(
                this, [this, number, index] { indexMade(number, index); }, Qt::QueuedConnection);
    });
}

void QuestionListModel::indexMade(int number, const std::shared_ptr<const QuestionFilterIndex> &index)
{
    if (number != m_latestIndex->load())
        return;
    m_index = index;
    if (m_pending)
        refilter();
}

void QuestionListModel::show(const QJsonArray &bank, QList<qsizetype> rows)
{
    const int before = count();
    beginResetModel();
    m_bank = bank;
    m_rows = std::move(rows);
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void QuestionListModel::setPending(bool pending)
{
    if (m_pending == pending)
        return;
    m_pending = pending;
    emit pendingChanged();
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
    case AnswerTextRole: {
        const QString answer = QuestionText::cellText(record.value(QuestionKeys::answer())).toUpper();
        const QStringList letters = QuestionKeys::options();
        const qsizetype letter = letters.indexOf(answer);
        const QString option = letter < 0 ? QString() : QuestionText::cellText(record.value(letters.at(letter)));
        return option.isEmpty() ? answer : QStringLiteral(u"\u2713 ") + option;
    }
    default:
        return {};
    }
}

QJsonObject QuestionListModel::record(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_bank.at(m_rows.at(row)).toObject() : QJsonObject();
}

QHash<int, QByteArray> QuestionListModel::roleNames() const
{
    return {
            {QuestionIdRole, "questionId"}, {CategoryRole, "category"},     {QuestionRole, "question"},
            {OptionARole, "optionA"},       {OptionBRole, "optionB"},       {OptionCRole, "optionC"},
            {OptionDRole, "optionD"},       {AnswerRole, "answer"},         {PointsRole, "points"},
            {RecordRole, "record"},         {AnswerTextRole, "answerText"},
    };
}
