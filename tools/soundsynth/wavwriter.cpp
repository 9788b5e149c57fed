/*
 * Writes a StereoBuffer as a 16-bit stereo PCM WAV file: a 44-byte header followed by interleaved
 * left and right samples, each converted by toPcm. The result reflects the stream's state after
 * closing.
 */
#include "wavwriter.h"

#include "stereobuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

// WAV fields are little-endian whatever the host is.
void put(std::ofstream &out, std::uint32_t value, int bytes)
{
    // Emits the lowest byte first; 44100 (0xAC44) in 4 bytes becomes 0x44 0xAC 0x00 0x00.
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::int16_t toPcm(float sample)
{
    // Out-of-range samples saturate instead of wrapping, and -1 maps to -32767.
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

} // namespace

bool writeWav(const std::string &path, const StereoBuffer &buffer)
{
    constexpr int channels = 2;
    constexpr int bytesPerSample = 2;
    const auto rate = static_cast<std::uint32_t>(kSampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(buffer.frames() * channels * bytesPerSample);

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: 36 header bytes plus the data.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4); // size of the format chunk
    put(out, 1, 2); // integer PCM
    put(out, channels, 2);
    put(out, rate, 4);
    put(out, rate * channels * bytesPerSample, 4);
    put(out, channels * bytesPerSample, 2);
    put(out, 8 * bytesPerSample, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        // The cast keeps the two's-complement bit pattern, so negative samples are written
        // correctly.
        put(out, static_cast<std::uint16_t>(toPcm(buffer.left()[i])), 2);
        put(out, static_cast<std::uint16_t>(toPcm(buffer.right()[i])), 2);
    }
    out.close();
    return !out.fail();
}
