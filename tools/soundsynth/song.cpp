#include "song.h"

namespace {

const char verseOpening[] = "C5/2 E5/2 G5/3 E5/1  A5/2 G5/2 E5/4  F5/2 A5/2 C6/3 A5/1  G5/6 -/2 "
                            "E5/1 F5/1 G5/2 C6/2 G5/2  A5/2 C6/2 A5/2 E5/2 ";

} // namespace

const std::vector<Section> &song()
{
    static const std::vector<Section> sections {
            {"C/8 G7/8", "-/16", false, Groove::Full, true},
            {"C/8 Am/8 F/8 G/8 C/8 Am/8 F/4 G/4 C/8", std::string(verseOpening) + "F5/2 A5/2 G5/2 B4/2  C5/6 -/2",
             false, Groove::Full, false},
            {"F/8 G/8 Em/8 Am/8 Dm/8 G/8 C/8 G7/8",
             "A5/1 A5/1 A5/1 G5/1 F5/2 A5/2  G5/1 G5/1 G5/1 F5/1 D5/4  E5/1 G5/1 B5/2 G5/2 E5/2 "
             "A5/1 C6/1 B5/1 A5/1 E5/4  F5/2 A5/2 D6/3 C6/1  B5/2 A5/2 G5/2 F5/2 "
             "E5/2 G5/2 C6/3 B5/1  D6/2 B5/2 G5/2 F5/2",
             false, Groove::Full, true},
            {"C/8 Am/8 F/8 G/8 C/8 Am/8 F/4 G/4 C/8", std::string(verseOpening) + "F5/2 A5/2 G5/2 B4/2  C5/6 -/2", true,
             Groove::Full, false},
            {"Am/8 F/8 C/8 G/8", "C6/4 B5/4 A5/4 C6/4 G5/8 D6/4 B5/4", false, Groove::Light, true},
            {"C/8 Am/8 F/8 G/8 C/8 Am/8 F/4 G7/4 C/16", std::string(verseOpening) + "F5/2 A5/2 G5/2 B5/2  C6/16", true,
             Groove::Ending, false},
    };
    return sections;
}
