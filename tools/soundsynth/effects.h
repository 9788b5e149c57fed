#ifndef EFFECTS_H
#define EFFECTS_H

#include "stereobuffer.h"

// The game's three sound effects, each normalised to the same peak level.
StereoBuffer clickSound();
StereoBuffer winSound();
StereoBuffer loseSound();

#endif // EFFECTS_H
