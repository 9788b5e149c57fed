#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QString>

class ApplicationBridge;

// The question bank as a list for the settings screen, newest question first,
// filtered by category and by a search text. The list view asks only for the
// rows it shows, so a bank of ten thousand questions opens at once. It follows
// the bridge's questionListChanged.
class QuestionListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged FINAL)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged FINAL)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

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
    };

    explicit QuestionListModel(QObject *parent = nullptr);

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

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void bridgeChanged();
    void categoryChanged();
    void searchChanged();
    void countChanged();

private:
    void reload();
    void refilter();

    QPointer<ApplicationBridge> m_bridge;
    QString m_category;
    QString m_search;
    QJsonArray m_bank;
    // Search forms of each record, made when a search first needs them.
    QList<QString> m_searchText;
    // Indices into m_bank of the rows shown, in the order shown.
    QList<qsizetype> m_rows;
};
