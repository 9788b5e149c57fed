#ifndef EFFECTS_H
#define EFFECTS_H

#include "stereobuffer.h"

// The game's three sound effects, each normalised to the same peak level.
StereoBuffer clickSound();
StereoBuffer winSound();
StereoBuffer loseSound();
// The clock in the last seconds of a question: brighter and shorter than the click.
StereoBuffer tickSound();

#endif // EFFECTS_H
