#pragma once

#include <QString>

// Writes families.json and groups.json for a benchmark into dataDir: `families`
// families spread round robin over `groups` groups, with names, colours and
// scores of realistic length. The question bank is copied from bankFile, or,
// with `questions` of 0 or more, made of that many questions in the eight
// categories, with an answer log of 2,000 asked questions beside it.
bool writeBenchData(const QString &dataDir, int families, int groups, const QString &bankFile, int questions = -1);
