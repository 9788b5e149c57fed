#ifndef SCORE_H
#define SCORE_H

#include <string>
#include <vector>

// The song is written as text, one token per note or chord, each with its
// length in eighth notes after a slash:
//   melody  "C5/2 E5/1 F#5/1 -/4"   (note name with octave, "-" for a rest)
//   chords  "C/8 Am/4 G7/4"         (root, then "m" for minor or "7" for a dominant seventh)

struct ScoreNote
{
    int midiNote; // -1 for a rest
    double start; // in eighths from the start of the passage
    double length;
};

struct ScoreChord
{
    std::vector<int> pitchClasses; // root first
    double start;
    double length;
};

std::vector<ScoreNote> parseMelody(const std::string &text);
std::vector<ScoreChord> parseChords(const std::string &text);
// Length in eighths of a parsed passage.
double passageLength(const std::vector<ScoreNote> &notes);
double passageLength(const std::vector<ScoreChord> &chords);

#endif // SCORE_H
