#ifndef NOISE_H
#define NOISE_H

#include <random>

// White noise in [-1, 1]. The standard fixes minstd_rand's sequence, so every
// build writes the same sounds.
class Noise
{
public:
    explicit Noise(unsigned seed) : m_engine(seed) { }

    double next()
    {
        const auto range = static_cast<double>(m_engine.max() - m_engine.min());
        return 2.0 * static_cast<double>(m_engine() - m_engine.min()) / range - 1.0;
    }

private:
    std::minstd_rand m_engine;
};

#endif // NOISE_H
