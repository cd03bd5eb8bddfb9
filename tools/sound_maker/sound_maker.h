// The sound maker: synthesizes the game's two samples by code and writes them as 16-bit PCM WAV.
// Everything is plain procedures over float buffers; the same input always gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int SAMPLE_RATE = 22050;
constexpr double PEAK_LEVEL = 0.70;  // the written peak, about -3 dBFS, well clear of clipping

// A mono take: float samples in -1..1. A looping take wraps every sound that runs past its end
// round to its start, so that its last sample flows into its first.
struct Take {
    std::vector<float> samples;
    bool loops = false;
};

// ---- Voices (voices.cpp): each adds one note into the take, starting at sample `start`. ----
// Soft lead: a rounded flute-like tone with a late, gentle vibrato.
void add_lead(Take& take, long start, long length, double freq, double amp);
// Electric-piano chime for the broken chords: FM with a fading brightness.
void add_chime(Take& take, long start, long length, double freq, double amp);
// Warm pad: two slightly detuned tones under a slow swell.
void add_pad(Take& take, long start, long length, double freq, double amp);
// Round bass with a soft pluck.
void add_bass(Take& take, long start, long length, double freq, double amp);
// Light percussion: a soft kick, a closed hat and a brushed snare.
void add_kick(Take& take, long start, double amp);
void add_hat(Take& take, long start, double amp);
void add_brush(Take& take, long start, double amp);
// A short bright ping, used for the sparkle of the teleport.
void add_ping(Take& take, long start, double freq, double amp);

// Adds `value` at `index`, wrapping round a looping take and dropping what falls past the end
// of a one-shot take.
void add_at(Take& take, long index, float value);
// Feedback echo of `send` into `take` (delay in samples, feedback gain, wet level); a looping
// take's echoes wrap round too.
void add_echo(Take& take, const Take& send, long delay, double feedback, double wet);
// Scales the take so that its largest magnitude is PEAK_LEVEL.
void normalize(Take& take);

// ---- Notes (notes.cpp) ----
// Frequency in Hz of a note name such as "a4", "bb3", "f#5" (A4 = 440 Hz); exits on a bad name.
double note_frequency(const std::string& name);

// ---- The two sounds ----
// The background music (bgmusic.cpp): a looping tune, a whole number of bars.
Take make_music();
// The level-end sound (teleport.cpp): a rising sweep with a sparkle, under a second long.
Take make_teleport();

// ---- Output (wav_file.cpp) ----
// Writes the take as a mono 16-bit PCM WAV at SAMPLE_RATE; returns false on an I/O error.
bool write_wav(const std::string& path, const Take& take);
