// How a fuzz input becomes a room and its keys.
//
// The bytes are the room file, read from memory: no file is written or opened. Pairs of bytes
// taken from the end, up to FUZZ_FRAMES of them, also choose the keys of one frame each, and the
// middle byte the level the room is played as, so that the rules of particular levels (the
// reward, the right edge of room 10) are reached too. Printable text reaches every key (see
// keys_of), so the kept corpus stays text. The quit command's Q is never held; ESC opens the pause
// menu, which the held ESC closes after one pass, so no input ends the process.
#include <allegro.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_input.h"
#include "headless.h"
#include "key_script.h"
#include "level/level.h"
#include "room_driver.h"
#include "rules/rules.h"

constexpr int FUZZ_FRAMES = 12;

// A frame's two bytes. The first holds the arrows in its bits 0 to 3. The other keys count
// only in a byte with bit 6 set (a letter rather than a digit, a blank or a line end), so that
// the digits and line ends that end most room files play as walking rather than as a restart in
// every frame: then bits 4 and 5 of the first byte hold G and P, both together the cheat chord
// as well, and bits 0 to 5 of the second byte the keys of second_byte_keys.
static constexpr int arrow_keys[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};
static constexpr int second_byte_keys[] = {KEY_ESC, KEY_LCONTROL, KEY_TAB, KEY_0, KEY_N, KEY_B};
constexpr unsigned OTHER_KEYS_BIT = 1u << 6;

// Fills *keys with the keys of the frame; reusing one list keeps allocation out of the frames.
static void keys_of(uint8_t first, uint8_t second, KeyFrame* keys) {
    KeyFrame& frame = *keys;
    frame.clear();
    for (int i = 0; i < 4; ++i)
        if (first & (1u << i)) frame.push_back(arrow_keys[i]);
    if (first & OTHER_KEYS_BIT) {
        if (first & (1u << 4)) frame.push_back(KEY_G);
        if (first & (1u << 5)) frame.push_back(KEY_P);
        if ((first & 0x30) == 0x30)
            for (int k : cheat_chord) frame.push_back(k);
    }
    if (second & OTHER_KEYS_BIT)
        for (int i = 0; i < 6; ++i)
            if (second & (1u << i)) frame.push_back(second_byte_keys[i]);
}

// The room set-up of a command-line room, its file read from memory: loaded over whatever
// the previous room left, then scanned.
static void set_up_fuzz_room(const uint8_t* data, size_t size) {
    if (size > 0) {
        FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "r");
        if (!f) abort();
        load_room_stream(f);
        fclose(f);
    }
    map_from_command_line = 1;
    scan_room_map();
}

void play_fuzz_input(const uint8_t* data, size_t size) {
    reset_run_state();
    level = size ? 1 + data[size / 2] % LAST_LEVEL : 1;
    set_up_fuzz_room(data, size);
    const size_t frames = size / 2 < FUZZ_FRAMES ? size / 2 : FUZZ_FRAMES;
    static KeyFrame keys;
    for (size_t i = 0; i < frames; ++i) {
        const uint8_t* pair = data + size - 2 * (i + 1);
        keys_of(pair[0], pair[1], &keys);
        if (play_frame(keys) == RoomEnd::goes_on) continue;
        end_room();
        level = next_level();
        set_up_fuzz_room(data, size);
    }
    hold_keys({});
}
