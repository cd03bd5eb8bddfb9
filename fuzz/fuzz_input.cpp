// How a fuzz input becomes a room and its keys.
//
// The bytes are the room file. Pairs of bytes taken from the end, up to FUZZ_FRAMES of them,
// also choose the keys of one frame each, and the middle byte the level the room is played as, so
// that the rules of particular levels (the reward, the right edge of room 10) are reached too. The
// quit command's Q is never held; ESC opens the pause menu, which the held ESC closes after one
// pass, so no input ends the process.
#include <allegro.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "headless.h"
#include "key_script.h"
#include "level/level.h"
#include "rules/rules.h"
#include "shell/shell.h"

constexpr int FUZZ_FRAMES = 12;

// Bit i of a frame's 16 key bits holds fuzz_keys[i]; bit 12 the whole cheat chord.
static constexpr int fuzz_keys[] = {KEY_UP,  KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_ESC, KEY_LCONTROL,
                                    KEY_TAB, KEY_0,    KEY_N,    KEY_B,     KEY_G,   KEY_P};
constexpr int CHORD_BIT = 12;

static KeyFrame keys_of(unsigned bits) {
    KeyFrame frame;
    for (int i = 0; i < static_cast<int>(sizeof fuzz_keys / sizeof fuzz_keys[0]); ++i)
        if (bits & (1u << i)) frame.push_back(fuzz_keys[i]);
    if (bits & (1u << CHORD_BIT))
        for (int k : cheat_chord) frame.push_back(k);
    return frame;
}

void play_fuzz_input(const uint8_t* data, size_t size, const std::string& room_path) {
    FILE* f = fopen(room_path.c_str(), "wb");
    if (!f) abort();
    if (size) fwrite(data, 1, size, f);
    fclose(f);

    reset_run_state();
    command_line_room = room_path.c_str();
    level = size ? 1 + data[size / 2] % LAST_LEVEL : 1;
    set_up_room();
    const size_t frames = size / 2 < FUZZ_FRAMES ? size / 2 : FUZZ_FRAMES;
    for (size_t i = 0; i < frames; ++i) {
        const uint8_t* pair = data + size - 2 * (i + 1);
        hold_keys(keys_of(pair[0] | pair[1] << 8));
        if (run_frame() == FrameOutcome::room_ends_now || level_done == 1) {
            hold_keys({});
            end_level();
            if (level > LAST_LEVEL) level = 1;
            set_up_room();
        }
    }
    hold_keys({});
}
