#ifndef ENVELOPE_H
#define ENVELOPE_H

// Attack, exponential decay towards the sustain level while the note is held,
// then a release that reaches silence in `release` seconds.
struct Envelope
{
    double attack;
    double decay;
    double sustain;
    double release;

    double level(double time, double held) const;
    double length(double held) const { return held + release; }
};

#endif // ENVELOPE_H
