#ifndef STEREOBUFFER_H
#define STEREOBUFFER_H

#include <cstddef>
#include <vector>

constexpr double kSampleRate = 44100.0;

using Samples = std::vector<float>;

// A fixed-length stereo mix. Sound that would reach past its end is cut off,
// so each caller sizes it for the tails it wants to keep.
class StereoBuffer
{
public:
    explicit StereoBuffer(double seconds);

    std::size_t frames() const { return m_left.size(); }
    const Samples &left() const { return m_left; }
    const Samples &right() const { return m_right; }

    // pan runs from -1 (left) to 1 (right), with constant loudness.
    void mix(const Samples &mono, double startSeconds, double gain, double pan = 0.0);
    void mix(const StereoBuffer &other, double gain);
    void add(std::size_t frame, float left, float right);

    // Scales the whole mix so that its loudest sample sits at peakDecibels.
    void normalize(double peakDecibels);
    void fadeIn(double seconds);
    void fadeOut(double seconds);

private:
    Samples m_left;
    Samples m_right;
};

#endif // STEREOBUFFER_H
