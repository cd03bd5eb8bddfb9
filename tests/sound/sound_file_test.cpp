// The game's two samples as the build wrote them: plain 16-bit PCM that the library loads as
// written, of the right length, loud enough and clear of clipping, made the same way every time.
#include <allegro.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "wav_reader.h"

namespace {

const std::string sfx_dir = PLINTH_SFX_DIR;

struct SoundCase {
    const char* file;
    double min_seconds, max_seconds;
};

const SoundCase sounds[] = {
    {"bgmusic.wav", 30.0, 90.0},  // a tune long enough not to tire, short enough to stay small
    {"teleport.wav", 0.2, 1.0},   // the level end must not hold up the next room
};

void PrintTo(const SoundCase& c, std::ostream* out) {
    *out << c.file;
}

class SoundFile : public testing::TestWithParam<SoundCase> {
protected:
    WavFile wav = read_wav(sfx_dir + "/" + GetParam().file);
};

TEST_P(SoundFile, HeaderIsPlain16BitPcm) {
    ASSERT_TRUE(wav.readable) << GetParam().file;
    EXPECT_EQ(wav.format, 1);  // PCM, not compressed
    EXPECT_EQ(wav.bits, 16);
    EXPECT_TRUE(wav.channels == 1 || wav.channels == 2) << wav.channels;
    EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate;
    EXPECT_EQ(wav.block_align, wav.channels * 2);
    EXPECT_EQ(wav.byte_rate, wav.rate * wav.block_align);
    EXPECT_EQ(wav.riff_size, wav.file_bytes - 8);
    EXPECT_EQ(wav.data_bytes % wav.block_align, 0);
}

TEST_P(SoundFile, LastsAsLongAsItShould) {
    ASSERT_TRUE(wav.readable);
    EXPECT_GE(duration_of(wav), GetParam().min_seconds);
    EXPECT_LE(duration_of(wav), GetParam().max_seconds);
}

TEST_P(SoundFile, PeakIsClearOfClippingAndNotFaint) {
    ASSERT_TRUE(wav.readable);
    int peak = 0;
    for (int16_t s : wav.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_LE(dbfs(peak / 32768.0), -1.0) << "peak " << peak;
    EXPECT_GE(dbfs(peak / 32768.0), -12.0) << "peak " << peak;
}

TEST_P(SoundFile, AllegroLoadsItAsWritten) {
    static bool started = install_allegro(SYSTEM_NONE, &errno, atexit) == 0;
    ASSERT_TRUE(started);
    ASSERT_TRUE(wav.readable);
    SAMPLE* sample = load_wav((sfx_dir + "/" + GetParam().file).c_str());
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->bits, 16);
    EXPECT_EQ(sample->stereo != 0, wav.channels == 2);
    EXPECT_EQ(long(sample->freq), wav.rate);
    ASSERT_EQ(long(sample->len), long(wav.samples.size()));
    // The library keeps 16-bit samples unsigned: the file's signed values with the top bit
    // flipped. Every one of them must come through unchanged.
    if (wav.channels == 1) {
        const auto* data = static_cast<const uint16_t*>(sample->data);
        long differing = 0;
        for (size_t i = 0; i < wav.samples.size(); ++i)
            differing += (data[i] ^ 0x8000) != uint16_t(wav.samples[i]);
        EXPECT_EQ(differing, 0);
    }
    destroy_sample(sample);
}

INSTANTIATE_TEST_SUITE_P(Sfx, SoundFile, testing::ValuesIn(sounds),
                         [](const testing::TestParamInfo<SoundCase>& info) {
                             const std::string file = info.param.file;
                             return file.substr(0, file.find('.'));
                         });

// Sign changes per second in [from_s, to_s): a pitch measure for a tone without noise.
double crossings_per_second(const WavFile& wav, double from_s, double to_s) {
    const long from = long(from_s * wav.rate), to = long(to_s * wav.rate);
    long crossings = 0;
    for (long i = from + 1; i < to; ++i)
        crossings += (wav.samples[size_t(i - 1)] < 0) != (wav.samples[size_t(i)] < 0);
    return crossings / (to_s - from_s);
}

TEST(Teleport, RisesInPitchBeforeTheSparkle) {
    const WavFile wav = read_wav(sfx_dir + "/teleport.wav");
    ASSERT_TRUE(wav.readable);
    const double early = crossings_per_second(wav, 0.0, 0.1);
    const double later = crossings_per_second(wav, 0.15, 0.25);
    EXPECT_GE(later, early * std::sqrt(2.0))
        << "at least half an octave up: " << early << " / " << later;
}

TEST(Teleport, StartsAndEndsAtRest) {
    const WavFile wav = read_wav(sfx_dir + "/teleport.wav");
    ASSERT_TRUE(wav.readable);
    const long ten_ms = wav.rate / 100;
    EXPECT_LE(std::abs(int(wav.samples.front())), 328) << "no click as it starts";
    EXPECT_LE(dbfs(rms_of(wav.samples, long(wav.samples.size()) - ten_ms, ten_ms)), -60.0)
        << "faded out before the file ends";
}

std::string read_bytes(const std::string& path) {
    std::string bytes;
    if (FILE* f = fopen(path.c_str(), "rb")) {
        char buf[65536];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
        fclose(f);
    }
    return bytes;
}

TEST(SoundMaker, MakesTheSameBytesEveryTime) {
    for (int run = 0; run < 2; ++run) {
        char pattern[] = "/tmp/plinth-sound-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        const std::string dir = pattern;
        ASSERT_EQ(std::system(("'" + std::string(PLINTH_SOUND_MAKER) + "' '" + dir + "'").c_str()),
                  0);
        for (const SoundCase& sound : sounds) {
            const std::string made = read_bytes(dir + "/sfx/" + sound.file);
            ASSERT_FALSE(made.empty()) << sound.file;
            EXPECT_TRUE(made == read_bytes(sfx_dir + "/" + sound.file))
                << sound.file << " differs from the build's copy on run " << run;
            std::remove((dir + "/sfx/" + sound.file).c_str());
        }
        std::remove((dir + "/sfx").c_str());
        std::remove(dir.c_str());
    }
}

}  // namespace
