#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Look-up, replacement and removal of family and group records by their "_id".
// Ids compare as exact text; an "_id" that is not a string reads as empty, and
// elements that are not objects are never matched.

// A copy of the first record that has an "_id" equal to id, or an empty object.
QJsonObject findRecordById(const QJsonArray &records, const QString &id);

// Puts record, whole, in place of the first record with the same "_id".
// A record without a non-empty "_id" replaces nothing.
bool replaceRecordById(QJsonArray &records, const QJsonObject &record);

// Removes the first record whose "_id" equals id; the rest keep their order.
bool removeRecordById(QJsonArray &records, const QString &id);
