// Synthesises the game's music and sound effects into WAV files.
//
//   soundsynth click|win|lose|tick|music <target.wav>

#include "effects.h"
#include "music.h"
#include "wavwriter.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

StereoBuffer render(const std::string &sound)
{
    if (sound == "click")
        return clickSound();
    if (sound == "win")
        return winSound();
    if (sound == "lose")
        return loseSound();
    if (sound == "tick")
        return tickSound();
    if (sound == "music")
        return music();
    throw std::invalid_argument("unknown sound " + sound);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundsynth click|win|lose|tick|music <target.wav>\n");
        return 1;
    }
    try {
        if (!writeWav(argv[2], render(argv[1]))) {
            std::fprintf(stderr, "soundsynth: could not write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "soundsynth: %s\n", error.what());
        return 1;
    }
    return 0;
}
