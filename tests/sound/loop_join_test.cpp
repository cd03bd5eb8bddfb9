// The music loops: the game plays it round and round, so its last sample runs straight into its
// first. The seam must be no rougher than the music is anywhere else (no click), carry no jump
// in offset or level, and the loop must never fall silent (no gap).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "wav_reader.h"

namespace {

struct SeamMeasure {
    double step = 0, usual_step = 0;      // |first - last|, and the 99th percentile inside the file
    double bend = 0, usual_bend = 0;      // largest second difference across the seam, and inside
    double head_mean = 0, tail_mean = 0;  // offset over the first and last 250 ms
    double head_db = 0, tail_db = 0;      // level of the first and last 10 ms
    double quietest_db = 0;               // quietest 100 ms of the loop, seam included
};

std::ostream& operator<<(std::ostream& out, const SeamMeasure& m) {
    return out << "step " << m.step << " (usual " << m.usual_step << "), bend " << m.bend
               << " (usual " << m.usual_bend << "), offset " << m.head_mean << " / " << m.tail_mean
               << ", level " << m.head_db << " / " << m.tail_db << " dBFS, quietest "
               << m.quietest_db << " dBFS";
}

double percentile_99(std::vector<double> values) {
    const size_t at = values.size() * 99 / 100;
    std::nth_element(values.begin(), values.begin() + long(at), values.end());
    return values[at];
}

SeamMeasure measure_seam(const std::vector<int16_t>& s, long rate) {
    const long n = long(s.size());
    auto at = [&](long i) { return s[size_t((i % n + n) % n)] / 32768.0; };
    SeamMeasure m;
    std::vector<double> steps, bends;
    for (long i = 1; i + 1 < n; ++i) {
        steps.push_back(std::fabs(at(i + 1) - at(i)));
        bends.push_back(std::fabs(at(i + 1) - 2 * at(i) + at(i - 1)));
    }
    m.step = std::fabs(at(0) - at(n - 1));
    m.usual_step = percentile_99(steps);
    m.bend = std::max(std::fabs(at(0) - 2 * at(n - 1) + at(n - 2)),
                      std::fabs(at(1) - 2 * at(0) + at(n - 1)));
    m.usual_bend = percentile_99(bends);
    const long quarter = rate / 4, ten_ms = rate / 100, tenth = rate / 10;
    m.head_mean = mean_of(s, 0, quarter);
    m.tail_mean = mean_of(s, n - quarter, quarter);
    m.head_db = dbfs(rms_of(s, 0, ten_ms));
    m.tail_db = dbfs(rms_of(s, n - ten_ms, ten_ms));
    m.quietest_db = 0;
    for (long from = -tenth / 2; from < n; from += tenth / 2)  // windows straddle the seam too
        m.quietest_db = std::min(m.quietest_db, dbfs(rms_of(s, from, tenth)));
    return m;
}

// The names of the seam's faults; none for a clean loop.
std::set<std::string> seam_faults(const SeamMeasure& m) {
    std::set<std::string> faults;
    if (m.step > m.usual_step || m.bend > m.usual_bend) faults.insert("click");
    if (std::fabs(m.head_mean) > 0.01 || std::fabs(m.tail_mean) > 0.01) faults.insert("offset");
    const bool both_silent = m.head_db < -50 && m.tail_db < -50;
    if (!both_silent && std::fabs(m.head_db - m.tail_db) > 3.0) faults.insert("level jump");
    if (m.quietest_db < -40) faults.insert("gap");
    return faults;
}

TEST(MusicLoop, SeamIsCleanAndNeverSilent) {
    const WavFile wav = read_wav(std::string(PLINTH_SFX_DIR) + "/bgmusic.wav");
    ASSERT_TRUE(wav.readable);
    const SeamMeasure m = measure_seam(wav.samples, wav.rate);
    EXPECT_EQ(seam_faults(m), std::set<std::string>{}) << m;
    RecordProperty("seam", testing::PrintToString(m));
    std::cout << "bgmusic.wav seam: " << m << "\n";
}

// The seam check itself, on one second of 441 Hz tone at 22050 Hz (exactly 50 samples a
// cycle), looped cleanly and broken in the ways a music file could be.
struct BrokenLoop {
    const char* name;
    long length;              // samples; 22050 is a whole number of cycles
    double offset_from_half;  // a constant added from the middle on
    long silent_tail;         // samples of silence at the end
    const char* fault;        // the fault the check must name; "" for none
};

const BrokenLoop loops[] = {
    {"whole_cycles", 22050, 0.0, 0, ""},
    {"cut_mid_cycle", 22050 + 12, 0.0, 0, "click"},
    {"offset_second_half", 22050, 0.1, 0, "offset"},
    {"silent_tail", 22050, 0.0, 3300, "gap"},
    {"silent_tail_level", 22050, 0.0, 3300, "level jump"},
};

void PrintTo(const BrokenLoop& c, std::ostream* out) {
    *out << c.name;
}

class SeamCheck : public testing::TestWithParam<BrokenLoop> {};

TEST_P(SeamCheck, NamesTheFault) {
    const BrokenLoop& c = GetParam();
    std::vector<int16_t> tone(size_t(c.length));
    for (long i = 0; i < c.length; ++i) {
        double v = 0.5 * std::sin(6.283185307179586 * double(i) / 50.0 + 0.3);
        if (i >= c.length / 2) v += c.offset_from_half;
        if (i >= c.length - c.silent_tail) v = 0;
        tone[size_t(i)] = int16_t(std::lround(v * 32767));
    }
    const std::set<std::string> faults = seam_faults(measure_seam(tone, 22050));
    if (*c.fault == 0)
        EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    else
        EXPECT_EQ(faults.count(c.fault), 1u) << c.fault;
}

INSTANTIATE_TEST_SUITE_P(Tone, SeamCheck, testing::ValuesIn(loops),
                         [](const testing::TestParamInfo<BrokenLoop>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
