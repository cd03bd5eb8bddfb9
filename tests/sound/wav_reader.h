// A small WAV reader for the sound tests: the header fields as written, and the samples of the
// first channel as 16-bit values, plus the level measures the tests use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WavFile {
    bool readable = false;  // RIFF/WAVE with a fmt and a data chunk
    long file_bytes = 0;
    long riff_size = 0;  // the size field of the RIFF chunk
    int format = 0, channels = 0, bits = 0, block_align = 0;
    long rate = 0, byte_rate = 0;
    long data_bytes = 0;
    std::vector<int16_t> samples;  // first channel
};

// Reads path; readable is false when it is not a WAV file that this reader understands.
WavFile read_wav(const std::string& path);
// Seconds of sound in the file.
double duration_of(const WavFile& wav);
// RMS of samples [from, from + count) in full-scale units (1.0 is 32768); indices wrap round
// the end, as the looping game hears them.
double rms_of(const std::vector<int16_t>& s, long from, long count);
// Mean of the same range, in full-scale units.
double mean_of(const std::vector<int16_t>& s, long from, long count);
// Level in dB relative to full scale.
double dbfs(double level);
