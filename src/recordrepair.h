#pragma once

#include <QJsonArray>

// Gives every record (object element) whose "_id" is missing, not a non-empty
// string, or already taken by an earlier record of the same array a fresh id.
// The first record with an id keeps it, so whatever referred to that id (a
// family's "group") still points where it pointed. Returns how many records
// got a new id.
int repairRecordIds(QJsonArray &records);
