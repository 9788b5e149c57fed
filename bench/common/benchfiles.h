#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Data files for the core benchmarks: records of realistic length, written as
// the game writes them.

// A question of the bank with the id "q<i>" and the right option A.
QJsonObject benchQuestion(int i);

// The same question as the answer log keeps it, answered by family userId.
QJsonObject benchAnswer(int i, const QString &userId, bool userWasRight, const QString &userAnswer);

// Writes array to dir + fileName; stops the benchmark if that fails.
void writeBenchArray(const QString &dir, const QString &fileName, const QJsonArray &array);

// The log lines would otherwise measure the terminal.
void discardBenchMessages();
