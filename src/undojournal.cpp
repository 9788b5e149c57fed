#include "undojournal.h"

UndoJournal::UndoJournal(QObject *parent) : QObject(parent) { }

void UndoJournal::push(const JournalEntry &entry)
{
    if (m_entries.size() >= capacity)
        m_entries.removeFirst();
    m_entries.append(entry);
    emit changed();
}

JournalEntry UndoJournal::takeLast()
{
    JournalEntry entry = m_entries.takeLast();
    emit changed();
    return entry;
}

void UndoJournal::dropTurnPasses()
{
    const auto removed =
            m_entries.removeIf([](const JournalEntry &entry) { return entry.kind == JournalEntry::TurnPass; });
    if (removed > 0)
        emit changed();
}

void UndoJournal::clear()
{
    if (m_entries.isEmpty())
        return;
    m_entries.clear();
    emit changed();
}
