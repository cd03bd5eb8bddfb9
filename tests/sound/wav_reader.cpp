/*
 * Loads a whole WAV file into memory, walks its chunks and measures the samples it finds. read_wav
 * fills the WavFile as it goes and sets readable only at the very end, so fields may be partly
 * filled when it is false. rms_of and mean_of treat the samples as a ring, which lets a window
 * cross the loop's seam.
 */
#include "wav_reader.h"

#include <cmath>
#include <cstdio>

// Builds the value from the last byte down: 0x22 0x56 becomes 0x5622, or 22050. The result is not
// sign-extended; samples get their sign from the cast to int16_t.
static long little_endian(const unsigned char* p, int bytes) {
    long v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

WavFile read_wav(const std::string& path) {
    WavFile wav;
    std::vector<unsigned char> bytes;
    if (FILE* f = fopen(path.c_str(), "rb")) {
        unsigned char buf[65536];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
        fclose(f);
    }
    wav.file_bytes = long(bytes.size());
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return wav;
    wav.riff_size = little_endian(&bytes[4], 4);
    bool have_format = false, have_data = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag(bytes.begin() + long(at), bytes.begin() + long(at) + 4);
        const long size = little_endian(&bytes[at + 4], 4);
        const unsigned char* body = &bytes[at + 8];
        if (at + 8 + size_t(size) > bytes.size()) return wav;  // a chunk runs past the end
        if (tag == "fmt " && size >= 16) {
            wav.format = int(little_endian(body, 2));
            wav.channels = int(little_endian(body + 2, 2));
            wav.rate = little_endian(body + 4, 4);
            wav.byte_rate = little_endian(body + 8, 4);
            wav.block_align = int(little_endian(body + 12, 2));
            wav.bits = int(little_endian(body + 14, 2));
            have_format = true;
        } else if (tag == "data" && have_format && wav.bits == 16 && wav.channels > 0) {
            wav.data_bytes = size;
            // Steps a whole frame at a time and reads its first two bytes: in stereo, offsets 0,
            // 4, 8. An incomplete last frame is dropped.
            for (long i = 0; i + 2 * wav.channels <= size; i += 2 * wav.channels)
                wav.samples.push_back(int16_t(little_endian(body + i, 2)));
            have_data = true;
        }
        at += 8 + size_t(size) + size_t(size & 1);  // chunks are padded to even sizes
    }
    wav.readable = have_format && have_data;
    return wav;
}

double duration_of(const WavFile& wav) {
    return wav.rate > 0 ? double(wav.samples.size()) / double(wav.rate) : 0.0;
}

double rms_of(const std::vector<int16_t>& s, long from, long count) {
    const long n = long(s.size());
    double sum = 0;
    for (long i = 0; i < count; ++i) {
        // The remainder of a negative index is negative, hence the second wrap: with 22050
        // samples, index -1102 reads sample 20948.
        const double v = s[size_t(((from + i) % n + n) % n)] / 32768.0;
        sum += v * v;
    }
    return std::sqrt(sum / double(count));
}

double mean_of(const std::vector<int16_t>& s, long from, long count) {
    const long n = long(s.size());
    double sum = 0;
    for (long i = 0; i < count; ++i) sum += s[size_t(((from + i) % n + n) % n)] / 32768.0;
    return sum / double(count);
}

double dbfs(double level) {
    // The logarithm of zero is minus infinity, so silence gets a finite floor; a level of 0.5
    // gives about -6 dB.
    return level > 0 ? 20.0 * std::log10(level) : -200.0;
}
