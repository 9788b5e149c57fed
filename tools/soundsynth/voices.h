#ifndef VOICES_H
#define VOICES_H

#include "stereobuffer.h"

class Noise;

// A note to play: pitch in Hz, how long the key is held in seconds, and a
// loudness from 0 to 1.
struct Note
{
    double frequency;
    double held;
    double velocity;
};

double midiToFrequency(double midiNote);

// Each voice renders one note into a mono sample block that includes its
// release, starting at the moment the note is struck.
Samples electricPiano(const Note &note);
Samples bell(const Note &note);
Samples bass(const Note &note);
Samples chordStab(const Note &note);
Samples pad(const Note &note);
// A mellow brass-like tone whose pitch sags by `sag` (a fraction of the
// frequency) over the note and that wobbles by `vibrato` near its end.
Samples softBrass(const Note &note, double sag, double vibrato);
Samples woodTick(double velocity, Noise &noise);

Samples kick(double velocity);
Samples clap(double velocity, Noise &noise);
Samples hiHat(double velocity, Noise &noise);

#endif // VOICES_H
