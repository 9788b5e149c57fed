#pragma once

#include "questionfilterindex.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <memory>

class ApplicationBridge;

// The question bank as a list for the settings screen, newest question first,
// filtered by category and by a search text. The list view asks only for the
// rows it shows, so a bank of ten thousand questions opens at once. It follows
// the bridge's questionListChanged.
//
// Filtering reads a QuestionFilterIndex of the bank, not its records. A small
// bank is indexed when a filter first needs it; a big one on a thread of its
// own as soon as the model has it, since reading 100,000 records takes many
// frames. A filter asked for before that index is done is applied when it is
// (only the latest filter, over the latest bank); until then the list shows
// what it showed.
class QuestionListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged FINAL)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged FINAL)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged FINAL)

public:
    enum Role {
        QuestionIdRole = Qt::UserRole + 1,
        CategoryRole,
        QuestionRole,
        OptionARole,
        OptionBRole,
        OptionCRole,
        OptionDRole,
        AnswerRole,
        PointsRole,
        RecordRole,
        // The right option's text with a check mark, or the answer as
        // stored when it names no option with text.
        AnswerTextRole,
    };

    // Banks of up to this many questions are indexed on the spot.
    static constexpr qsizetype defaultIndexOnTheSpotLimit = 4000;

    explicit QuestionListModel(QObject *parent = nullptr);
    // Waits for an index still being made, which stops soon.
    ~QuestionListModel() override;

    QObject *bridge() const;
    void setBridge(QObject *bridge);
    QString category() const { return m_category; }
    // Empty for every category.
    void setCategory(const QString &category);
    QString search() const { return m_search; }
    // Matched against the question and its options, however the joins and
    // the Arabic or Persian yeh and kaf are typed, and without regard to case.
    void setSearch(const QString &search);
    int count() const { return int(m_rows.size()); }
    // Whether a filter or a bank is waiting for its index to be shown.
    bool pending() const { return m_pending; }
    // Banks bigger than this are indexed on a thread (tests take that path
    // with small banks by lowering it).
    void setIndexOnTheSpotLimit(qsizetype questions) { m_onTheSpotLimit = questions; }

    // The record of a row shown, read when the host opens it: handing every
    // row its record made a script object per row.
    Q_INVOKABLE QJsonObject record(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void bridgeChanged();
    void categoryChanged();
    void searchChanged();
    void countChanged();
    void pendingChanged();

private:
    void reload();
    void refilter();
    void startIndex();
    void indexMade(int number, const std::shared_ptr<const QuestionFilterIndex> &index);
    void show(const QJsonArray &bank, QList<qsizetype> rows);
    void setPending(bool pending);

    QPointer<ApplicationBridge> m_bridge;
    QString m_category;
    QString m_search;
    // The bank the rows index, and the rows shown, newest first.
    QJsonArray m_bank;
    QList<qsizetype> m_rows;
    // The number of the index and the filter the rows were made with, for
    // narrowing them; -1 for rows made without a filter.
    int m_rowsIndex = -1;
    QString m_rowsCategory;
    QString m_rowsNeedle;

    // The latest bank from the bridge; shown once its index is made if a
    // filter needs one.
    QJsonArray m_latestBank;
    std::shared_ptr<const QuestionFilterIndex> m_index; // of m_latestBank, once made
    bool m_pending = false;
    qsizetype m_onTheSpotLimit = defaultIndexOnTheSpotLimit;
    // The number of the latest index asked for: an older one is dropped,
    // and stops being made.
    std::shared_ptr<std::atomic<int>> m_latestIndex = std::make_shared<std::atomic<int>>(0);
    QThreadPool m_thread;
};
