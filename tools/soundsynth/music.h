#ifndef MUSIC_H
#define MUSIC_H

#include "stereobuffer.h"

// The background tune, arranged for lead, bells, bass, chords and drums.
StereoBuffer music();

#endif // MUSIC_H
