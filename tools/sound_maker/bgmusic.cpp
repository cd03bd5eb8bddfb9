// The background music: a calm tune in F major at 90 beats a minute, twenty bars of 4/4 in five
// phrases (A A' B B' A''), looped by the game. The last phrase ends on the dominant so the
// tune falls back into its first bar; notes that ring past the end wrap round to the start,
// so the loop is one unbroken circle of sound.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "sound_maker.h"

static constexpr long EIGHTH = SAMPLE_RATE * 60 / 90 / 2;  // 7350 samples
static constexpr long BAR = 8 * EIGHTH;

// One bar of the score. Chords are names with lengths in eighths; the melody is notes with
// lengths in eighths ("r" rests); the drums name one of the patterns below.
struct Bar {
    const char* chords;
    const char* melody;
    int drums;
    bool pad;
};

static const std::array<Bar, 20> score = {{
    // A: the theme, with a sparse beat.
    {"F:8", "a4/2 c5/2 f5/3 e5/1", 0, false},
    {"Am7:8", "e5/2 d5/1 c5/1 a4/4", 0, false},
    {"Bb:8", "d5/3 c5/1 bb4/2 a4/2", 0, false},
    {"C:8", "g4/2 a4/1 bb4/1 c5/4", 0, false},
    // A': the theme climbs higher; the pad and the full beat come in.
    {"F:8", "a4/2 c5/2 f5/3 g5/1", 1, true},
    {"Am7:8", "a5/2 g5/1 e5/1 c5/4", 1, true},
    {"Dm7:8", "f5/3 e5/1 d5/2 c5/2", 1, true},
    {"Bb:4 C:4", "d5/2 bb4/2 c5/4", 2, true},
    // B: the middle, away from the tonic.
    {"Gm7:8", "r/1 bb4/1 d5/1 f5/1 a5/3 g5/1", 1, true},
    {"C:8", "e5/4 r/1 c5/1 d5/1 e5/1", 1, true},
    {"Am7:8", "c5/3 a4/1 e5/2 c5/2", 1, true},
    {"Dm7:8", "f5/3 e5/1 d5/4", 1, true},
    // B': the high point and the turn home.
    {"Bbmaj7:8", "f5/2 a5/2 g5/1 f5/1 d5/2", 1, true},
    {"C:8", "e5/2 c5/2 g5/4", 1, true},
    {"Am7:4 Dm:4", "a5/2 g5/1 e5/1 f5/2 d5/2", 1, true},
    {"Gm7:4 C7:4", "bb4/2 d5/2 c5/1 bb4/1 a4/1 g4/1", 2, true},
    // A'': the theme once more, thinning out towards the loop.
    {"F:8", "f5/2 e5/1 c5/1 a4/2 c5/2", 1, false},
    {"Am7:8", "e5/3 d5/1 c5/2 a4/2", 1, true},
    {"Bb:8", "bb4/2 d5/2 f5/3 d5/1", 1, true},
    {"C:8", "e5/2 d5/1 c5/1 g4/3 r/1", 0, false},
}};

// A chord: bass root and fifth, and four notes for the broken chord (low to high).
struct Chord {
    const char* name;
    const char* root;
    const char* fifth;
    std::array<const char*, 4> voicing;
};

static const std::array<Chord, 9> chords = {{
    {"F", "f2", "c3", {"f3", "a3", "c4", "f4"}},
    {"Am7", "a2", "e3", {"a3", "c4", "e4", "g4"}},
    {"Bb", "bb2", "f2", {"f3", "bb3", "d4", "f4"}},
    {"Bbmaj7", "bb2", "f2", {"bb3", "d4", "f4", "a4"}},
    {"C", "c3", "g2", {"g3", "c4", "e4", "g4"}},
    {"C7", "c3", "g2", {"g3", "bb3", "c4", "e4"}},
    {"Dm", "d3", "a2", {"a3", "d4", "f4", "a4"}},
    {"Dm7", "d3", "a2", {"a3", "c4", "d4", "f4"}},
    {"Gm7", "g2", "d3", {"g3", "bb3", "d4", "f4"}},
}};

// Drum patterns, one character per eighth: sparse, the groove, and the fill that ends a phrase.
struct DrumPattern {
    const char* kick;
    const char* hat;
    const char* brush;
};
static const std::array<DrumPattern, 3> drum_patterns = {{
    {"x.......", "..x...x.", "........"},
    {"x...x...", ".x.x.x.x", "..x...x."},
    {"x...x.x.", ".x.x.xxx", "..x...xx"},
}};

static const Chord& chord_named(const std::string& name) {
    for (const Chord& c : chords)
        if (name == c.name) return c;
    fprintf(stderr, "plinth-sound-maker: unknown chord '%s'\n", name.c_str());
    exit(1);
}

// Splits "name:length" or "name/length" into its two parts.
static void split_event(const std::string& event, char mark, std::string& name, int& eighths) {
    const size_t at = event.find(mark);
    if (at == std::string::npos) {
        fprintf(stderr, "plinth-sound-maker: bad score entry '%s'\n", event.c_str());
        exit(1);
    }
    name = event.substr(0, at);
    eighths = std::atoi(event.c_str() + at + 1);
}

static void play_melody(Take& take, long bar_start, const char* melody) {
    std::istringstream in(melody);
    std::string event, name;
    int eighths = 0;
    long at = bar_start;
    while (in >> event) {
        split_event(event, '/', name, eighths);
        const long length = eighths * EIGHTH;
        // Slightly detached, so that repeated and neighbouring notes are each heard.
        if (name != "r") add_lead(take, at, length * 9 / 10, note_frequency(name), 0.28);
        at += length;
    }
}

// One chord held for `eighths`: the broken chord on the chime, the bass line and the pad.
static void play_chord(Take& chime, Take& rest, long start, const Chord& chord, int eighths,
                       bool pad) {
    static constexpr int arpeggio[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int k = 0; k < eighths; ++k) {
        const double accent = k % 4 == 0 ? 1.0 : 0.75;
        add_chime(chime, start + k * EIGHTH, 2 * EIGHTH, note_frequency(chord.voicing[arpeggio[k]]),
                  0.10 * accent);
    }
    // Bass: root on the beat, a pickup, then the fifth and the root again in a whole bar.
    struct Step {
        bool fifth;
        int eighths;
    };
    static constexpr Step bass_line[4] = {{false, 3}, {false, 1}, {true, 2}, {false, 2}};
    int k = 0;
    for (const Step& step : bass_line) {
        if (k >= eighths) break;
        const double freq = note_frequency(step.fifth ? chord.fifth : chord.root);
        add_bass(rest, start + k * EIGHTH, step.eighths * EIGHTH * 9 / 10, freq, 0.30);
        k += step.eighths;
    }
    if (pad)
        for (int v = 1; v < 4; ++v)
            add_pad(rest, start, eighths * EIGHTH, note_frequency(chord.voicing[v]), 0.035);
}

static void play_drums(Take& take, long bar_start, const DrumPattern& pattern) {
    for (int k = 0; k < 8; ++k) {
        const long at = bar_start + k * EIGHTH;
        if (pattern.kick[k] == 'x') add_kick(take, at, 0.40);
        if (pattern.hat[k] == 'x') add_hat(take, at, k % 2 ? 0.05 : 0.035);
        if (pattern.brush[k] == 'x') add_brush(take, at, 0.10);
    }
}

Take make_music() {
    const size_t length = score.size() * size_t(BAR);
    Take melodic{std::vector<float>(length, 0.0f), true};
    Take rest{std::vector<float>(length, 0.0f), true};
    for (size_t b = 0; b < score.size(); ++b) {
        const Bar& bar = score[b];
        const long bar_start = long(b) * BAR;
        play_melody(melodic, bar_start, bar.melody);
        std::istringstream in(bar.chords);
        std::string event, name;
        int eighths = 0;
        long at = bar_start;
        while (in >> event) {
            split_event(event, ':', name, eighths);
            play_chord(melodic, rest, at, chord_named(name), eighths, bar.pad);
            at += eighths * EIGHTH;
        }
        play_drums(rest, bar_start, drum_patterns[size_t(bar.drums)]);
    }
    // The lead and the chime echo softly three eighths later.
    Take music = melodic;
    for (size_t i = 0; i < length; ++i) music.samples[i] += rest.samples[i];
    add_echo(music, melodic, 3 * EIGHTH, 0.3, 0.25);
    normalize(music);
    // The file starts half an eighth before the first downbeat, so that the seam of the loop
    // falls between two onsets, where every voice is only ringing on: the level there is the
    // same on both sides. The game hears a short upbeat of the last bar's tail first.
    std::rotate(music.samples.begin(), music.samples.end() - EIGHTH / 2, music.samples.end());
    return music;
}
