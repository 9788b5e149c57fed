#include "effects.h"

#include "levels.h"
#include "noise.h"
#include "reverb.h"
#include "voices.h"

namespace {

// Adds a touch of room so the effects sit in the same space as the music.
void addRoom(StereoBuffer &buffer, double amount)
{
    buffer.mix(reverb(buffer, 0.5, 0.4), amount);
}

} // namespace

StereoBuffer clickSound()
{
    Noise noise(7);
    StereoBuffer buffer(0.06);
    buffer.mix(woodTick(1.0, noise), 0.0, 1.0);
    buffer.normalize(kPeakDecibels);
    return buffer;
}

StereoBuffer winSound()
{
    // A rising major arpeggio that lands on a ringing chord, with a sparkle on top.
    StereoBuffer buffer(1.1);
    const double arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const Note note {midiToFrequency(arpeggio[i]), 0.25, 0.55 + 0.1 * i};
        buffer.mix(electricPiano(note), 0.08 * i, 1.0, -0.3 + 0.2 * i);
        buffer.mix(bell(Note {note.frequency * 2.0, 0.2, 0.25}), 0.08 * i, 1.0, -0.3 + 0.2 * i);
    }
    for (const double top : {84.0, 88.0, 91.0}) {
        const Note note {midiToFrequency(top), 0.55, 0.45};
        buffer.mix(electricPiano(note), 0.32, 1.0);
    }
    const double sparkle[] = {96, 100, 103};
    for (int i = 0; i < 3; ++i)
        buffer.mix(bell(Note {midiToFrequency(sparkle[i]), 0.3, 0.12}), 0.36 + 0.05 * i, 1.0, 0.4 - 0.4 * i);
    addRoom(buffer, 0.35);
    buffer.fadeOut(0.25);
    buffer.normalize(kPeakDecibels);
    return buffer;
}

StereoBuffer loseSound()
{
    // Four sagging steps down a semitone each; the last one wobbles and droops.
    StereoBuffer buffer(1.15);
    const double steps[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i)
        buffer.mix(softBrass(Note {midiToFrequency(steps[i] - 12), 0.17, 0.8}, 0.015, 0.0), 0.22 * i, 1.0);
    buffer.mix(softBrass(Note {midiToFrequency(64 - 12), 0.38, 0.85}, 0.05, 0.025), 0.66, 1.0);
    addRoom(buffer, 0.2);
    buffer.fadeOut(0.1);
    buffer.normalize(kPeakDecibels);
    return buffer;
}

StereoBuffer tickSound()
{
    // A knock with a short high ping on it, like a kitchen timer, quieter than
    // the win and lose sounds so that it urges without drowning the room.
    Noise noise(11);
    StereoBuffer buffer(0.3);
    buffer.mix(woodTick(1.0, noise), 0.0, 0.8);
    buffer.mix(bell(Note {midiToFrequency(93), 0.05, 0.6}), 0.0, 0.5);
    buffer.fadeOut(0.2);
    buffer.normalize(kPeakDecibels - 4.0);
    return buffer;
}
