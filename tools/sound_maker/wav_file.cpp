// The WAV writer: a RIFF header with one PCM format chunk and one data chunk, little-endian.
#include <cmath>
#include <cstdio>

#include "sound_maker.h"

// Builds the whole WAV in memory, then writes it in one call. The helpers append low byte first by
// shifting, so the host's byte order does not matter.
static void put16(std::vector<unsigned char>& out, unsigned value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

static void put32(std::vector<unsigned char>& out, unsigned long value) {
    put16(out, unsigned(value & 0xFFFF));
    put16(out, unsigned((value >> 16) & 0xFFFF));
}

static void put_tag(std::vector<unsigned char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

bool write_wav(const std::string& path, const Take& take) {
    const unsigned long data_bytes = take.samples.size() * 2;
    std::vector<unsigned char> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // This size leaves out the tag and itself: 44 header bytes less 8. 22050 samples give 44100
    // data bytes, so 44136 here.
    put32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, SAMPLE_RATE);
    put32(out, SAMPLE_RATE * 2ul);  // bytes per second
    put16(out, 2);                  // bytes per frame
    put16(out, 16);                 // bits per sample
    put_tag(out, "data");
    put32(out, data_bytes);
    for (float s : take.samples) {
        // Clamping keeps the result within -32767..32767; the unsigned cast then yields two's
        // complement, so -1 is stored as FF FF.
        const long v = std::lround(std::fmax(-1.0, std::fmin(1.0, s)) * 32767.0);
        put16(out, unsigned(v) & 0xFFFF);
    }
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose comes first so that the file is closed even after a short write, and a failed final
    // flush also returns false.
    return fclose(f) == 0 && written;
}
