/*
 * Renders each voice as a mono block at kSampleRate, one sample per frame, with time t taken as
 * frame / kSampleRate. Tonal voices shape phase-modulated or additive sines with an Envelope whose
 * length(note.held) sets the block size. enveloped holds the shared loop for fixed-pitch voices,
 * while electricPiano, softBrass and kick sum their phase per frame because their frequency moves.
 * woodTick, clap and hiHat draw one value per frame from the caller's Noise, so the order of calls
 * changes what each hit sounds like, and their filters are made fresh per call so no filter state
 * carries between hits.
 */
#include "voices.h"

#include "envelope.h"
#include "filters.h"
#include "noise.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 2.0 * M_PI;

std::size_t frameCount(double seconds)
{
    // Rounds up so the block covers at least the requested duration even when seconds *
    // kSampleRate is fractional.
    return static_cast<std::size_t>(std::ceil(seconds * kSampleRate));
}

double timeOf(std::size_t frame)
{
    return static_cast<double>(frame) / kSampleRate;
}

// A slow vibrato that fades in after the attack, as a player would add it.
double vibratoAt(double time, double depth)
{
    // onset ramps linearly from 0 at 0.2 s to 1 at 0.5 s; at t = 0.35 it is 0.5, so only half the
    // depth is applied.
    const double onset = std::clamp((time - 0.2) / 0.3, 0.0, 1.0);
    return 1.0 + depth * onset * std::sin(kTwoPi * 5.5 * time);
}

// A voice whose every frame is the note's envelope times tone(t), divided by
// divisor to keep its peak in range.
template<typename Tone>
Samples enveloped(const Note &note, const Envelope &envelope, double divisor, Tone tone)
{
    // tone receives time in seconds, not phase, so it must compute its own phase, which only suits
    // voices whose pitch is fixed.
    Samples out(frameCount(envelope.length(note.held)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        out[i] = static_cast<float>(note.velocity * envelope.level(t, note.held) * tone(t) / divisor);
    }
    return out;
}

} // namespace

double midiToFrequency(double midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

Samples electricPiano(const Note &note)
{
    const Envelope envelope {0.004, 0.4, 0.4, 0.12};
    Samples out(frameCount(envelope.length(note.held)));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // Phase is accumulated per frame rather than computed from t, so the vibrato changes
        // frequency without jumps in the waveform.
        phase += kTwoPi * note.frequency * vibratoAt(t, 0.003) / kSampleRate;
        // The modulation index falls after the strike: bright onset, warm body.
        const double index = 0.35 + 1.8 * std::exp(-t / 0.12);
        const double body = std::sin(phase + index * std::sin(phase));
        const double tine = 0.12 * std::sin(4.0 * phase) * std::exp(-t / 0.04);
        out[i] = static_cast<float>(note.velocity * envelope.level(t, note.held) * (body + tine));
    }
    return out;
}

Samples bell(const Note &note)
{
    // The bell rings at least 1.2 s however briefly the key is held, and uses its own attack, fade
    // and decay instead of an Envelope.
    const double ring = std::max(note.held, 1.2);
    Samples out(frameCount(ring));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double phase = kTwoPi * note.frequency * t;
        // A non-integer modulator ratio gives the inharmonic shimmer of a bell.
        const double index = 0.3 + 2.0 * std::exp(-t / 0.15);
        const double attack = std::min(1.0, t / 0.002);
        // fade reaches zero exactly at the end of the block, over the last 50 ms, so the cut-off
        // does not click.
        const double fade = std::min(1.0, (ring - t) / 0.05);
        const double decay = std::exp(-t / 0.45);
        out[i] = static_cast<float>(note.velocity * attack * fade * decay
                                    * std::sin(phase + index * std::sin(3.5 * phase)));
    }
    return out;
}

Samples bass(const Note &note)
{
    // The three partials have amplitudes 1, 0.3 and 0.1, so their sum never exceeds 1.4 in
    // magnitude and dividing by 1.4 keeps tone within ±1.
    return enveloped(note, Envelope {0.006, 0.35, 0.45, 0.07}, 1.4, [&note](double t) {
        const double phase = kTwoPi * note.frequency * t;
        const double pluck = 1.0 * std::exp(-t / 0.05);
        return std::sin(phase + pluck * std::sin(phase)) + 0.3 * std::sin(2.0 * phase) + 0.1 * std::sin(3.0 * phase);
    });
}

Samples chordStab(const Note &note)
{
    return enveloped(note, Envelope {0.005, 0.12, 0.3, 0.08}, 1.3, [&note](double t) {
        const double phase = kTwoPi * note.frequency * t;
        // A saw-like series with the upper partials rolled off, so it stays soft.
        double tone = 0.0;
        for (int n = 1; n <= 8; ++n)
            tone += std::sin(n * phase) / n * std::exp(-0.3 * (n - 1));
        return tone;
    });
}

Samples pad(const Note &note)
{
    return enveloped(note, Envelope {0.3, 1.2, 0.75, 0.5}, 2.2, [&note](double t) {
        // Two slightly detuned voices beat slowly against each other.
        double tone = 0.0;
        // The detunings differ by 0.6 % of the frequency, so at 440 Hz the two voices beat at
        // about 2.6 Hz.
        for (const double detune : {0.997, 1.003}) {
            const double phase = kTwoPi * note.frequency * detune * t;
            tone += std::sin(phase) + std::sin(3.0 * phase) / 9.0 + std::sin(5.0 * phase) / 25.0;
        }
        return tone;
    });
}

Samples softBrass(const Note &note, double sag, double vibrato)
{
    const Envelope envelope {0.07, 0.5, 0.7, 0.12};
    Samples out(frameCount(envelope.length(note.held)));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // progress is capped at 1, so during the release the pitch stays at its full sag.
        const double progress = std::min(1.0, t / note.held);
        const double wobble = 1.0 + vibrato * progress * progress * std::sin(kTwoPi * 5.0 * t);
        phase += kTwoPi * note.frequency * (1.0 - sag * progress) * wobble / kSampleRate;
        // Louder means brighter, like a brass player: that gives the "wah" of each note.
        const double level = envelope.level(t, note.held);
        // brightness runs from 0.7 at silence to 3.0 at full level; at level 1 the fourth
        // partial's weight is exp(-1) ≈ 0.37, at level 0 it is exp(-3 / 0.7) ≈ 0.014.
        const double brightness = 0.7 + 2.3 * level;
        double tone = 0.0;
        double norm = 0.0;
        for (int n = 1; n <= 10; ++n) {
            const double weight = std::exp(-(n - 1) / brightness);
            tone += weight * std::sin(n * phase);
            norm += weight;
        }
        out[i] = static_cast<float>(note.velocity * level * tone / std::sqrt(norm));
    }
    return out;
}

Samples woodTick(double velocity, Noise &noise)
{
    // A fixed 60 ms block, independent of any note length.
    Samples out(frameCount(0.06));
    LowPass soften(3500.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // A hollow knock: two damped resonances and a breath of noise for the contact.
        const double attack = std::sin(M_PI_2 * std::min(1.0, t / 0.0008));
        const double high = 0.55 * std::sin(kTwoPi * 2100.0 * t) * std::exp(-t / 0.006);
        const double low = 0.8 * std::sin(kTwoPi * 820.0 * t) * std::exp(-t / 0.012);
        const double contact = 0.35 * soften.process(noise.next()) * std::exp(-t / 0.002);
        // Linear fade to zero over the last 10 ms of the block.
        const double fade = std::min(1.0, (0.06 - t) / 0.01);
        out[i] = static_cast<float>(velocity * attack * fade * (high + low + contact));
    }
    return out;
}

Samples kick(double velocity)
{
    Samples out(frameCount(0.45));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // The pitch sweeps from 148 Hz at the strike down toward 48 Hz with a 30 ms time constant.
        phase += kTwoPi * (48.0 + 100.0 * std::exp(-t / 0.03)) / kSampleRate;
        const double attack = std::min(1.0, t / 0.001);
        out[i] = static_cast<float>(velocity * attack * std::exp(-t / 0.15) * std::sin(phase));
    }
    return out;
}

Samples clap(double velocity, Noise &noise)
{
    Samples out(frameCount(0.3));
    HighPass lowCut(900.0);
    LowPass highCut(5000.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // Three quick bursts, as hands never meet exactly once, then a short room tail.
        double bursts = 0.0;
        for (const double offset : {0.0, 0.011, 0.022}) {
            // A burst contributes nothing before its offset; at t = 0.015 s only the first two are
            // sounding.
            if (t >= offset)
                bursts += std::exp(-(t - offset) / 0.006);
        }
        const double envelope = 0.6 * bursts + 0.5 * std::exp(-t / 0.07);
        out[i] = static_cast<float>(velocity * envelope * highCut.process(lowCut.process(noise.next())));
    }
    return out;
}

Samples hiHat(double velocity, Noise &noise)
{
    Samples out(frameCount(0.12));
    HighPass first(6000.0);
    // The noise passes through both high-pass filters in turn before the envelope is applied.
    HighPass second(6000.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // Linear fade to zero over the last 20 ms of the 120 ms block.
        const double fade = std::min(1.0, (0.12 - t) / 0.02);
        const double envelope = std::exp(-t / 0.025) * fade;
        out[i] = static_cast<float>(velocity * envelope * second.process(first.process(noise.next())));
    }
    return out;
}
