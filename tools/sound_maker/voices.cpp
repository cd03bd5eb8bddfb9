// The instruments of the music and the teleport: each renders one note sample by sample.
// Every note starts and ends at zero level, so nothing clicks where it begins or stops.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "sound_maker.h"

static constexpr double TWO_PI = 6.283185307179586;

static double seconds(long i) {
    return double(i) / SAMPLE_RATE;
}
static long samples_of(double s) {
    return long(s * SAMPLE_RATE);
}

// Level of a note held for `hold` seconds: linear attack, decay to `sustain`, then a linear
// release from wherever the note stood when it was let go.
static double adsr(double t, double hold, double attack, double decay, double sustain,
                   double release) {
    auto held_level = [&](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t <= hold) return held_level(t);
    return held_level(hold) * std::max(0.0, 1.0 - (t - hold) / release);
}

// Exponentially fading hit of `total` seconds: a short ramp in, the fade, and a ramp out over
// the last 20 ms so that the hit ends at exactly zero.
static double hit_level(double t, double total, double attack, double tau) {
    const double in = std::min(1.0, t / attack);
    const double out = std::clamp((total - t) / 0.02, 0.0, 1.0);
    return in * std::exp(-t / tau) * out;
}

// Sine by table with linear interpolation: a few times faster than std::sin and far more
// accurate (about -130 dB) than 16-bit output can show.
static constexpr int SINE_TABLE = 4096;
static const std::array<double, SINE_TABLE + 1> sine_table = [] {
    std::array<double, SINE_TABLE + 1> table{};
    for (int i = 0; i <= SINE_TABLE; ++i) table[size_t(i)] = std::sin(TWO_PI * i / SINE_TABLE);
    return table;
}();

static double wave(double phase) {
    const double x = phase * (SINE_TABLE / TWO_PI);
    const double whole = std::floor(x);
    const size_t i = size_t(long(whole) & (SINE_TABLE - 1));
    return sine_table[i] + (x - whole) * (sine_table[i + 1] - sine_table[i]);
}

// A tone of a fundamental with a little of its second and third harmonics, from one sine and
// one cosine of the phase (sin 2p = 2 sin p cos p, sin 3p = sin p (3 - 4 sin^2 p)).
static double harmonics(double phase, double second, double third) {
    const double s = wave(phase), c = wave(phase + TWO_PI / 4);
    return s + second * 2 * s * c + third * s * (3 - 4 * s * s);
}

// Small deterministic noise source; each hit seeds its own so that hits differ a little.
static float noise(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / 2147483648.0f - 1.0f;
}

void add_at(Take& take, long index, float value) {
    const long n = long(take.samples.size());
    if (index >= n) {
        if (!take.loops) return;
        index %= n;
    }
    take.samples[size_t(index)] += value;
}

void add_lead(Take& take, long start, long length, double freq, double amp) {
    const double hold = seconds(length), release = 0.18;
    const long total = length + samples_of(release);
    double phase = 0;
    for (long i = 0; i < total; ++i) {
        const double t = seconds(i);
        // The vibrato comes in only once the note has settled, as a player would add it.
        const double depth = 0.004 * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
        phase += TWO_PI * freq * (1.0 + depth * wave(TWO_PI * 5.2 * t)) / SAMPLE_RATE;
        const double tone = harmonics(phase, 0.22, 0.08);
        add_at(take, start + i, float(amp * adsr(t, hold, 0.04, 0.25, 0.75, release) * tone));
    }
}

void add_chime(Take& take, long start, long length, double freq, double amp) {
    const double hold = seconds(length), release = 0.12;
    const long total = length + samples_of(release);
    // The three fades are kept as running products: one multiplication a sample each.
    const double ring_step = std::exp(-1.0 / (0.8 * SAMPLE_RATE));
    const double strike_step = std::exp(-1.0 / (0.25 * SAMPLE_RATE));
    const double tine_step = std::exp(-1.0 / (0.04 * SAMPLE_RATE));
    double ring = 1, strike = 1, tine = 1;
    for (long i = 0; i < total; ++i) {
        const double t = seconds(i);
        const double carrier = TWO_PI * freq * t;
        const double index = 1.5 * strike + 0.2;  // bright strike, mellow ring
        const double tone = wave(carrier + index * wave(carrier)) + 0.06 * tine * wave(7 * carrier);
        const double level = adsr(t, hold, 0.004, 0.0, 1.0, release) * ring;
        add_at(take, start + i, float(amp * level * tone));
        ring *= ring_step, strike *= strike_step, tine *= tine_step;
    }
}

void add_pad(Take& take, long start, long length, double freq, double amp) {
    const double hold = seconds(length), release = 0.8;
    const long total = length + samples_of(release);
    for (long i = 0; i < total; ++i) {
        const double t = seconds(i);
        const double tone = wave(TWO_PI * freq * 0.9975 * t) + wave(TWO_PI * freq * 1.0025 * t) +
                            0.25 * wave(TWO_PI * freq * 2 * t);
        add_at(take, start + i, float(amp * adsr(t, hold, 0.5, 0.0, 1.0, release) * tone));
    }
}

void add_bass(Take& take, long start, long length, double freq, double amp) {
    const double hold = seconds(length), release = 0.08;
    const long total = length + samples_of(release);
    for (long i = 0; i < total; ++i) {
        const double t = seconds(i);
        const double tone = harmonics(TWO_PI * freq * t, 0.35, 0.12);
        add_at(take, start + i, float(amp * adsr(t, hold, 0.01, 0.35, 0.55, release) * tone));
    }
}

void add_kick(Take& take, long start, double amp) {
    const double total = 0.28;
    double phase = 0;
    for (long i = 0; i < samples_of(total); ++i) {
        const double t = seconds(i);
        phase += TWO_PI * (48.0 + 100.0 * std::exp(-t / 0.025)) / SAMPLE_RATE;  // falling thump
        add_at(take, start + i, float(amp * hit_level(t, total, 0.002, 0.12) * wave(phase)));
    }
}

void add_hat(Take& take, long start, double amp) {
    const double total = 0.07;
    uint32_t state = 0x9E3779B9u ^ uint32_t(start * 2654435761u);
    float previous = 0;
    for (long i = 0; i < samples_of(total); ++i) {
        const float white = noise(state);
        const float bright = white - previous;  // a first difference keeps only the hiss
        previous = white;
        add_at(take, start + i, float(amp * hit_level(seconds(i), total, 0.001, 0.018) * bright));
    }
}

void add_brush(Take& take, long start, double amp) {
    const double total = 0.18;
    uint32_t state = 0x85EBCA6Bu ^ uint32_t(start * 2246822519u);
    float soft = 0, softer = 0;
    for (long i = 0; i < samples_of(total); ++i) {
        const double t = seconds(i);
        const float white = noise(state);
        soft += 0.45f * (white - soft);      // two low-passes; their difference is a band
        softer += 0.08f * (white - softer);  // of noise round a few kHz, like a brush
        const double body = 0.3 * std::exp(-t / 0.04) * wave(TWO_PI * 185.0 * t);
        const double level = hit_level(t, total, 0.002, 0.06);
        add_at(take, start + i, float(amp * level * (2.0 * (soft - softer) + body)));
    }
}

void add_ping(Take& take, long start, double freq, double amp) {
    const double total = 0.25;
    for (long i = 0; i < samples_of(total); ++i) {
        const double t = seconds(i);
        const double p = TWO_PI * freq * t;
        const double tone = wave(p) + 0.3 * std::exp(-t / 0.03) * wave(2.76 * p);
        add_at(take, start + i, float(amp * hit_level(t, total, 0.002, 0.07) * tone));
    }
}

void add_echo(Take& take, const Take& send, long delay, double feedback, double wet) {
    const long n = long(send.samples.size());
    std::vector<float> line(size_t(n), 0.0f);
    // line[i] = send[i - delay] + feedback * line[i - delay]. A looping take is periodic, so the
    // echo is too: a second pass feeds the first pass's tail back into the start, after which
    // the error left is feedback^(length / delay), far below one bit.
    const int passes = take.loops ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (long i = 0; i < n; ++i) {
            long from = i - delay;
            if (from < 0) {
                if (!take.loops) continue;
                from += n;
            }
            line[size_t(i)] = send.samples[size_t(from)] + float(feedback) * line[size_t(from)];
        }
    }
    for (long i = 0; i < n; ++i) take.samples[size_t(i)] += float(wet) * line[size_t(i)];
}

void normalize(Take& take) {
    float peak = 0;
    for (float s : take.samples) peak = std::max(peak, std::fabs(s));
    if (peak == 0) return;
    const float gain = float(PEAK_LEVEL) / peak;
    for (float& s : take.samples) s *= gain;
}
