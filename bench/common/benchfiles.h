#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Data files for the benchmarks: records of realistic length, written as
// the game writes them.

// A question of the bank with the id "q<i>" and the right option A.
QJsonObject benchQuestion(int i);

// A question in one of the game's eight categories, in turn, with its number
// in the text and the options and the right option B; for pages and the
// questions tab, whose costs depend on categories and text lengths.
QJsonObject benchCategoryQuestion(int i);

// The same question as the answer log keeps it, answered by family userId.
QJsonObject benchAnswer(int i, const QString &userId, bool userWasRight, const QString &userAnswer);

// Writes array to dir + fileName; stops the benchmark if that fails.
void writeBenchArray(const QString &dir, const QString &fileName, const QJsonArray &array);

// The log lines would otherwise measure the terminal.
void discardBenchMessages();

// The calling thread's own processor time in ms: what the work costs, whatever
// else the machine is doing. Wall time where there is no such clock.
double threadMillis();
