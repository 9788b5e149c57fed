#include "stereobuffer.h"

#include <algorithm>
#include <cmath>

StereoBuffer::StereoBuffer(double seconds)
    : m_left(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0f), m_right(m_left.size(), 0.0f)
{
}

void StereoBuffer::mix(const Samples &mono, double startSeconds, double gain, double pan)
{
    const double angle = (pan + 1.0) * M_PI / 4.0;
    const auto leftGain = static_cast<float>(gain * std::cos(angle) * M_SQRT2);
    const auto rightGain = static_cast<float>(gain * std::sin(angle) * M_SQRT2);
    const auto start = static_cast<std::size_t>(std::lround(startSeconds * kSampleRate));
    for (std::size_t i = 0; i < mono.size() && start + i < frames(); ++i)
        add(start + i, mono[i] * leftGain, mono[i] * rightGain);
}

void StereoBuffer::mix(const StereoBuffer &other, double gain)
{
    const std::size_t count = std::min(frames(), other.frames());
    for (std::size_t i = 0; i < count; ++i)
        add(i, other.m_left[i] * static_cast<float>(gain), other.m_right[i] * static_cast<float>(gain));
}

void StereoBuffer::add(std::size_t frame, float left, float right)
{
    m_left[frame] += left;
    m_right[frame] += right;
}

void StereoBuffer::normalize(double peakDecibels)
{
    float peak = 0.0f;
    for (std::size_t i = 0; i < frames(); ++i)
        peak = std::max({peak, std::abs(m_left[i]), std::abs(m_right[i])});
    if (peak == 0.0f)
        return;
    const auto scale = static_cast<float>(std::pow(10.0, peakDecibels / 20.0) / peak);
    for (std::size_t i = 0; i < frames(); ++i) {
        m_left[i] *= scale;
        m_right[i] *= scale;
    }
}

void StereoBuffer::fadeIn(double seconds)
{
    const auto count = std::min(frames(), static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t i = 0; i < count; ++i) {
        const auto gain = static_cast<float>(0.5 - 0.5 * std::cos(M_PI * i / count));
        m_left[i] *= gain;
        m_right[i] *= gain;
    }
}

void StereoBuffer::fadeOut(double seconds)
{
    const auto count = std::min(frames(), static_cast<std::size_t>(seconds * kSampleRate));
    const std::size_t first = frames() - count;
    for (std::size_t i = 0; i < count; ++i) {
        const auto gain = static_cast<float>(0.5 + 0.5 * std::cos(M_PI * (i + 1) / count));
        m_left[first + i] *= gain;
        m_right[first + i] *= gain;
    }
}
