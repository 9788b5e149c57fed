#ifndef FILTERS_H
#define FILTERS_H

#include "stereobuffer.h"

#include <cmath>

// First-order filters, gentle enough to colour noise for the drums.
class LowPass
{
public:
    explicit LowPass(double cutoff) : m_coefficient(1.0 - std::exp(-2.0 * M_PI * cutoff / kSampleRate)) { }

    double process(double input)
    {
        m_state += m_coefficient * (input - m_state);
        return m_state;
    }

private:
    double m_coefficient;
    double m_state = 0.0;
};

class HighPass
{
public:
    explicit HighPass(double cutoff) : m_lowPass(cutoff) { }

    double process(double input) { return input - m_lowPass.process(input); }

private:
    LowPass m_lowPass;
};

#endif // FILTERS_H
