#ifndef SONG_H
#define SONG_H

#include <string>
#include <vector>

// How the drums play under a section.
enum class Groove {
    Full, // kick, clap and hi-hat
    Light, // a soft kick on the bar and the hi-hat only
    Ending, // full, stopping with one hit on the last chord
};

struct Section
{
    std::string chords;
    std::string melody;
    bool bells; // a bell doubles the tune an octave up
    Groove groove;
    bool fill; // claps roll through the second half of the last bar
};

constexpr double kTempo = 126.0; // quarter notes per minute

// The background tune, in C major: intro, verse, chorus, verse again with
// bells, a quiet bridge and the verse once more, ending on IV-V-I.
const std::vector<Section> &song();

#endif // SONG_H
