#ifndef WAVWRITER_H
#define WAVWRITER_H

#include <string>

class StereoBuffer;

// Writes the buffer as a 16-bit PCM stereo WAV file; false on an I/O error.
bool writeWav(const std::string &path, const StereoBuffer &buffer);

#endif // WAVWRITER_H
