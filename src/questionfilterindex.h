#pragma once

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>

// What the question list filters on, read once from every record of a bank:
// the category as stored and the search form of the question and its
// options. Reading a field of a JSON record costs far more than comparing it,
// so with the index a filter over a big bank compares strings in memory
// instead of reading records. Built on any thread; read-only once built.
class QuestionFilterIndex
{
public:
    QuestionFilterIndex() = default;

    // Reads every record of the bank. Stops early, leaving an index that is
    // not complete(), once `cancelled` returns true (checked now and then).
    template<typename Cancelled>
    static QuestionFilterIndex build(const QJsonArray &bank, Cancelled cancelled);
    static QuestionFilterIndex build(const QJsonArray &bank)
    {
        return build(bank, [] { return false; });
    }

    // Whether every record of the bank it was built from was read.
    bool complete() const { return m_complete; }

    // The form a search text is compared in: joins and spaces left out,
    // Arabic yeh and kaf as Persian, case folded.
    static QString searchForm(const QString &text);

    // The rows (indices into the bank), newest first, of the questions in
    // the category (empty: every question) whose search form contains the
    // needle (a search form; empty: no search). `within`, if given, lists
    // the only rows to consider, newest first: a longer search can only
    // narrow the rows of a shorter one it contains.
    QList<qsizetype> filter(const QString &category, const QString &needle,
                            const QList<qsizetype> *within = nullptr) const;

private:
    void read(const QJsonArray &bank, qsizetype row, QHash<QString, qint32> &spellingIds);

    // The category values as stored, each once.
    QStringList m_spellings;
    // Per record, its category's index in m_spellings; -1 without one.
    QList<qint32> m_category;
    // Per record, the search form of its question and options.
    QList<QString> m_text;
    bool m_complete = false;
};

template<typename Cancelled>
QuestionFilterIndex QuestionFilterIndex::build(const QJsonArray &bank, Cancelled cancelled)
{
    QuestionFilterIndex index;
    index.m_category.reserve(bank.size());
    index.m_text.reserve(bank.size());
    QHash<QString, qint32> spellingIds;
    for (qsizetype row = 0; row < bank.size(); ++row) {
        if (row % 512 == 0 && cancelled())
            return index;
        index.read(bank, row, spellingIds);
    }
    index.m_complete = true;
    return index;
}
