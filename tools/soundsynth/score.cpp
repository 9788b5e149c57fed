#include "score.h"

#include <sstream>
#include <stdexcept>

namespace {

struct Token
{
    std::string name;
    double length;
};

std::vector<Token> tokenize(const std::string &text)
{
    std::vector<Token> tokens;
    std::istringstream stream(text);
    std::string word;
    while (stream >> word) {
        const auto slash = word.find('/');
        if (slash == std::string::npos)
            throw std::invalid_argument("no length in score token " + word);
        tokens.push_back({word.substr(0, slash), std::stod(word.substr(slash + 1))});
    }
    return tokens;
}

// Reads a note letter with an optional sharp or flat; returns its pitch class
// and moves `position` past it.
int readPitchClass(const std::string &name, std::size_t &position)
{
    static const std::string letters = "CDEFGAB";
    static const int classes[] = {0, 2, 4, 5, 7, 9, 11};
    const auto letter = letters.find(name.at(position));
    if (letter == std::string::npos)
        throw std::invalid_argument("not a note name: " + name);
    int pitchClass = classes[letter];
    ++position;
    if (position < name.size() && name[position] == '#') {
        ++pitchClass;
        ++position;
    } else if (position < name.size() && name[position] == 'b') {
        --pitchClass;
        ++position;
    }
    return (pitchClass + 12) % 12;
}

} // namespace

std::vector<ScoreNote> parseMelody(const std::string &text)
{
    std::vector<ScoreNote> notes;
    double position = 0.0;
    for (const Token &token : tokenize(text)) {
        int midiNote = -1;
        if (token.name != "-") {
            std::size_t index = 0;
            const int pitchClass = readPitchClass(token.name, index);
            const int octave = std::stoi(token.name.substr(index));
            midiNote = 12 * (octave + 1) + pitchClass;
        }
        notes.push_back({midiNote, position, token.length});
        position += token.length;
    }
    return notes;
}

std::vector<ScoreChord> parseChords(const std::string &text)
{
    std::vector<ScoreChord> chords;
    double position = 0.0;
    for (const Token &token : tokenize(text)) {
        std::size_t index = 0;
        const int root = readPitchClass(token.name, index);
        const std::string quality = token.name.substr(index);
        std::vector<int> intervals {0, 4, 7};
        if (quality == "m")
            intervals = {0, 3, 7};
        else if (quality == "7")
            intervals = {0, 4, 7, 10};
        else if (!quality.empty())
            throw std::invalid_argument("unknown chord " + token.name);
        ScoreChord chord {{}, position, token.length};
        for (const int interval : intervals)
            chord.pitchClasses.push_back((root + interval) % 12);
        chords.push_back(chord);
        position += token.length;
    }
    return chords;
}

double passageLength(const std::vector<ScoreNote> &notes)
{
    return notes.empty() ? 0.0 : notes.back().start + notes.back().length;
}

double passageLength(const std::vector<ScoreChord> &chords)
{
    return chords.empty() ? 0.0 : chords.back().start + chords.back().length;
}
