#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QList>

// Standings of a match: the families in ranking order, each with its shared
// rank, as the leaderboard, its exports and the results history show them.

// Every family, highest score first. A "score" that is not a number (or a
// record that is not an object) ranks as 0; equal scores keep registry order.
// With scores, it also receives the score each place was ranked by.
QJsonArray rankedByScore(const QJsonArray &families, QList<double> *scores = nullptr);

// Standard competition ranking of scores already sorted from highest to
// lowest: equal scores share a rank and the next rank skips the places they
// took, so 50, 40, 40, 10 rank 1, 2, 2, 4.
QList<int> competitionRanks(const QList<double> &sortedScores);

// One object per family of rankedFamilies (highest score first), each with
// "rank", "_id", "name", "color" and "score". A score that is not a number
// counts as 0, as in the ranking itself.
QJsonArray standingsOf(const QJsonArray &rankedFamilies);

// The standings as a CSV table for spreadsheet programs: UTF-8 with a byte
// order mark (without it they misread Persian), a header row, CRLF lines.
QByteArray standingsCsv(const QJsonArray &standings);
