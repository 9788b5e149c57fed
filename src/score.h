#pragma once

class QJsonValue;

// Family scores are 32-bit signed integers stored as JSON numbers.

// The score that an added or edited family gets from its "score" member: a
// whole number in range, or the text of one in ASCII, Persian or Arabic-Indic
// digits (with an optional sign and surrounding white space); otherwise 0.
int convertScore(const QJsonValue &value);

// Whether value is a score as convertScore reads it, rather than a typo that
// it would turn into 0: letters, separators, no digits, or out of range.
bool isScore(const QJsonValue &value);

// A stored "score" read as an integer: a whole number in range, otherwise 0.
int scoreAsInteger(const QJsonValue &value);

// score + points, held at the limits of the range instead of overflowing.
int addToScore(int score, int points);
