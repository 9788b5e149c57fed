#include "reverb.h"

#include "stereobuffer.h"

#include <array>
#include <vector>

namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so echoes do not pile up.
constexpr std::array<int, 8> kCombDelays {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassDelays {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

class Comb
{
public:
    Comb(int delay, double feedback, double damping)
        : m_buffer(static_cast<std::size_t>(delay), 0.0), m_feedback(feedback), m_damping(damping)
    {
    }

    double process(double input)
    {
        const double output = m_buffer[m_index];
        m_store = output * (1.0 - m_damping) + m_store * m_damping;
        m_buffer[m_index] = input + m_store * m_feedback;
        m_index = (m_index + 1) % m_buffer.size();
        return output;
    }

private:
    std::vector<double> m_buffer;
    double m_feedback;
    double m_damping;
    double m_store = 0.0;
    std::size_t m_index = 0;
};

class Allpass
{
public:
    explicit Allpass(int delay) : m_buffer(static_cast<std::size_t>(delay), 0.0) { }

    double process(double input)
    {
        const double delayed = m_buffer[m_index];
        m_buffer[m_index] = input + delayed * 0.5;
        m_index = (m_index + 1) % m_buffer.size();
        return delayed - input;
    }

private:
    std::vector<double> m_buffer;
    std::size_t m_index = 0;
};

class Channel
{
public:
    Channel(int spread, double roomSize, double damping)
    {
        for (const int delay : kCombDelays)
            m_combs.emplace_back(delay + spread, 0.7 + 0.28 * roomSize, damping);
        for (const int delay : kAllpassDelays)
            m_allpasses.emplace_back(delay + spread);
    }

    double process(double input)
    {
        double output = 0.0;
        for (Comb &comb : m_combs)
            output += comb.process(input);
        for (Allpass &allpass : m_allpasses)
            output = allpass.process(output);
        return output;
    }

private:
    std::vector<Comb> m_combs;
    std::vector<Allpass> m_allpasses;
};

} // namespace

StereoBuffer reverb(const StereoBuffer &dry, double roomSize, double damping)
{
    constexpr double inputGain = 0.015;
    Channel left(0, roomSize, damping);
    Channel right(kStereoSpread, roomSize, damping);
    StereoBuffer wet(static_cast<double>(dry.frames()) / kSampleRate);
    for (std::size_t i = 0; i < wet.frames(); ++i) {
        const double input = inputGain * (dry.left()[i] + dry.right()[i]);
        wet.add(i, static_cast<float>(left.process(input)), static_cast<float>(right.process(input)));
    }
    return wet;
}
