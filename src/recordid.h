#pragma once

#include <QString>

// A new identifier for a family or group record: a version-7 (time-ordered)
// UUID as 36 lower-case hexadecimal digits and hyphens, without braces.
QString newRecordId();
