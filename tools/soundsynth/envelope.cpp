#include "envelope.h"

#include <cmath>

namespace {

double heldLevel(const Envelope &envelope, double time)
{
    if (time < envelope.attack)
        return std::sin(M_PI_2 * time / envelope.attack);
    return envelope.sustain + (1.0 - envelope.sustain) * std::exp(-(time - envelope.attack) / envelope.decay);
}

} // namespace

double Envelope::level(double time, double held) const
{
    if (time < held)
        return heldLevel(*this, time);
    const double progress = (time - held) / release;
    if (progress >= 1.0)
        return 0.0;
    const double remaining = 1.0 - progress;
    return heldLevel(*this, held) * remaining * remaining;
}
