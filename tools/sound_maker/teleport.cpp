// The level-end sound: a shimmering sweep that climbs three octaves in 0.6 s, a fifth above it,
// and a sparkle of high pings that trickles down the F major pentatonic as the sweep fades.
#include <algorithm>
#include <array>
#include <cmath>

#include "sound_maker.h"

static constexpr double TWO_PI = 6.283185307179586;
static constexpr double LENGTH = 0.95;  // seconds
static constexpr double SWEEP = 0.6;

struct Sparkle {
    double time;
    const char* note;
    double amp;
};
static const std::array<Sparkle, 8> sparkles = {{
    {0.26, "c7", 0.20},
    {0.32, "f7", 0.18},
    {0.38, "d7", 0.17},
    {0.44, "a6", 0.15},
    {0.50, "c7", 0.13},
    {0.56, "g6", 0.11},
    {0.62, "f6", 0.09},
    {0.68, "a6", 0.07},
}};

// The sweep's level: a quick rise, held, then a cosine fade to zero over its last 0.22 s.
static double sweep_level(double t) {
    const double in = std::min(1.0, t / 0.01);
    const double fade_from = SWEEP - 0.22;
    if (t < fade_from) return in;
    return in * 0.5 * (1.0 + std::cos(3.141592653589793 * std::min(1.0, (t - fade_from) / 0.22)));
}

Take make_teleport() {
    Take take{std::vector<float>(size_t(LENGTH * SAMPLE_RATE), 0.0f), false};
    double phase = 0;
    for (long i = 0; i < long(SWEEP * SAMPLE_RATE); ++i) {
        const double t = double(i) / SAMPLE_RATE;
        phase += TWO_PI * 220.0 * std::pow(2.0, 3.0 * t / SWEEP) / SAMPLE_RATE;  // 220 -> 1760
        const double shimmer = 1.0 + 0.3 * std::sin(TWO_PI * 24.0 * t);
        const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) +
                            0.4 * std::sin(1.5 * phase) + 0.1 * std::sin(3 * phase);
        add_at(take, i, float(0.3 * sweep_level(t) * shimmer * tone));
    }
    for (const Sparkle& s : sparkles)
        add_ping(take, long(s.time * SAMPLE_RATE), note_frequency(s.note), s.amp);
    normalize(take);
    return take;
}
