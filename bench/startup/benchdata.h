#pragma once

#include <QString>

// Writes families.json and groups.json for a benchmark into dataDir: `families`
// families spread round robin over `groups` groups, with names, colours and
// scores of realistic length. The question bank is copied from bankFile.
bool writeBenchData(const QString &dataDir, int families, int groups, const QString &bankFile);
