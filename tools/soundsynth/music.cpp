#include "music.h"

#include "levels.h"
#include "noise.h"
#include "reverb.h"
#include "score.h"
#include "song.h"
#include "voices.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr double kSwing = 0.56; // share of each beat given to its first eighth
constexpr double kTailSeconds = 1.5;
constexpr double kFadeSeconds = 4.0;

// Maps positions in eighths to seconds, with a light swing for bounce.
struct Timeline
{
    double beatSeconds;

    double seconds(double eighths) const
    {
        const double beat = std::floor(eighths / 2.0);
        const double within = eighths - 2.0 * beat;
        const double share = within < 1.0 ? within * kSwing : kSwing + (within - 1.0) * (1.0 - kSwing);
        return (beat + share) * beatSeconds;
    }

    double span(double start, double length) const { return seconds(start + length) - seconds(start); }
};

// The dry mix and what is sent to the shared room.
class Mix
{
public:
    explicit Mix(double seconds) : m_dry(seconds), m_send(seconds) { }

    void place(const Samples &samples, double time, double gain, double pan, double send)
    {
        m_dry.mix(samples, time, gain, pan);
        m_send.mix(samples, time, gain * send, pan);
    }

    StereoBuffer mixdown() const
    {
        StereoBuffer master = m_dry;
        master.mix(reverb(m_send, 0.6, 0.35), 0.8);
        return master;
    }

private:
    StereoBuffer m_dry;
    StereoBuffer m_send;
};

// The octave of a pitch class that lies closest to `centre`, for smooth voicing.
int nearest(int pitchClass, int centre)
{
    int note = centre - ((centre - pitchClass) % 12 + 12) % 12;
    return centre - note > 6 ? note + 12 : note;
}

void addMelody(Mix &mix, const Timeline &timeline, double offset, const Section &section)
{
    for (const ScoreNote &note : parseMelody(section.melody)) {
        if (note.midiNote < 0)
            continue;
        const double start = offset + note.start;
        const double time = timeline.seconds(start);
        const double held = 0.9 * timeline.span(start, note.length);
        const double accent = std::fmod(note.start, 2.0) == 0.0 ? 0.9 : 0.75;
        const double frequency = midiToFrequency(note.midiNote);
        mix.place(electricPiano({frequency, held, accent}), time, 0.3, 0.0, 0.3);
        if (section.bells)
            mix.place(bell({2.0 * frequency, held, accent}), time, 0.1, 0.3, 0.5);
    }
}

void addBass(Mix &mix, const Timeline &timeline, double start, const ScoreChord &chord, bool sustained)
{
    const int root = nearest(chord.pitchClasses.front(), 45);
    if (sustained) {
        mix.place(bass({midiToFrequency(root), 0.95 * timeline.span(start, chord.length), 1.0}),
                  timeline.seconds(start), 0.42, 0.0, 0.0);
        return;
    }
    // Root on the beat, then fifth and root again: a bouncing "oom, pa-pa".
    struct Step
    {
        double at;
        double length;
        int interval;
    };
    const Step steps[] = {{0.0, 1.5, 0}, {2.0, 0.9, 7}, {3.0, 0.9, 12}};
    for (double half = 0.0; half < chord.length; half += 4.0) {
        for (const Step &step : steps) {
            const double at = start + half + step.at;
            mix.place(bass({midiToFrequency(root + step.interval), 0.9 * timeline.span(at, step.length), 0.9}),
                      timeline.seconds(at), 0.42, 0.0, 0.0);
        }
    }
}

void addChords(Mix &mix, const Timeline &timeline, double start, const ScoreChord &chord, Groove groove,
               bool finalChord)
{
    for (const int pitchClass : chord.pitchClasses) {
        const int padNote = nearest(pitchClass, 60);
        const double padLevel = groove == Groove::Light ? 0.1 : 0.06;
        mix.place(pad({midiToFrequency(padNote), timeline.span(start, chord.length), 1.0}), timeline.seconds(start),
                  padLevel, 0.0, 0.4);
    }
    const int stabCentre = 65;
    if (finalChord) {
        for (const int pitchClass : chord.pitchClasses) {
            const double frequency = midiToFrequency(nearest(pitchClass, stabCentre));
            mix.place(electricPiano({frequency, timeline.span(start, chord.length), 0.8}), timeline.seconds(start),
                      0.12, 0.0, 0.4);
        }
        return;
    }
    if (groove == Groove::Light)
        return;
    // Off-beat chords on two and four, with a lighter push just before the next bar.
    for (double at = start; at < start + chord.length; at += 1.0) {
        const int inBar = static_cast<int>(std::fmod(at, 8.0));
        if (inBar != 2 && inBar != 6 && inBar != 7)
            continue;
        const double velocity = inBar == 7 ? 0.5 : 0.8;
        for (const int pitchClass : chord.pitchClasses) {
            const int note = nearest(pitchClass, stabCentre);
            mix.place(chordStab({midiToFrequency(note), timeline.span(at, 0.9), velocity}), timeline.seconds(at), 0.09,
                      note % 2 ? -0.35 : 0.35, 0.3);
        }
    }
}

void addGroove(Mix &mix, const Timeline &timeline, double offset, const Section &section, double lastChordStart,
               Noise &noise)
{
    const double length = passageLength(parseChords(section.chords));
    for (double eighth = 0.0; eighth < length; eighth += 1.0) {
        const double time = timeline.seconds(offset + eighth);
        const int inBar = static_cast<int>(std::fmod(eighth, 8.0));
        const bool lastBar = eighth >= length - 8.0;
        if (section.groove == Groove::Ending && eighth >= lastChordStart) {
            if (eighth == lastChordStart) {
                mix.place(kick(1.0), time, 0.6, 0.0, 0.0);
                mix.place(clap(0.8, noise), time, 0.22, 0.1, 0.3);
            }
            continue;
        }
        const bool full = section.groove != Groove::Light;
        if (inBar == 0 || (full && inBar == 4))
            mix.place(kick(full ? 1.0 : 0.7), time, 0.6, 0.0, 0.0);
        if (section.fill && lastBar && inBar >= 4) {
            mix.place(clap(0.5 + 0.12 * (inBar - 4), noise), time, 0.22, 0.1, 0.3);
        } else if (full && (inBar == 2 || inBar == 6)) {
            mix.place(clap(0.8, noise), time, 0.22, 0.1, 0.3);
        }
        const double hat = (inBar % 2 ? 0.6 : 0.35) * (full ? 1.0 : 0.8);
        mix.place(hiHat(hat, noise), time, 0.06, -0.3, 0.1);
    }
}

} // namespace

StereoBuffer music()
{
    const Timeline timeline {60.0 / kTempo};
    double totalEighths = 0.0;
    for (const Section &section : song())
        totalEighths += passageLength(parseChords(section.chords));

    Mix mix(timeline.seconds(totalEighths) + kTailSeconds);
    Noise noise(2024);
    double offset = 0.0;
    for (const Section &section : song()) {
        const std::vector<ScoreChord> chords = parseChords(section.chords);
        const double length = passageLength(chords);
        if (passageLength(parseMelody(section.melody)) != length)
            throw std::logic_error("a section's tune and chords differ in length: " + section.melody);
        addMelody(mix, timeline, offset, section);
        for (const ScoreChord &chord : chords) {
            const bool finalChord = section.groove == Groove::Ending && &chord == &chords.back();
            addBass(mix, timeline, offset + chord.start, chord, section.groove == Groove::Light || finalChord);
            addChords(mix, timeline, offset + chord.start, chord, section.groove, finalChord);
        }
        addGroove(mix, timeline, offset, section, chords.back().start, noise);
        offset += length;
    }

    StereoBuffer master = mix.mixdown();
    master.fadeIn(0.01);
    master.fadeOut(kFadeSeconds);
    master.normalize(kPeakDecibels);
    return master;
}
