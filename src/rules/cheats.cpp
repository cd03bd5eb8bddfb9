// The developer cheat mode: a five-letter chord switches it on; TAB commands act while it is on.
#include <cstdlib>

#include "level/level.h"
#include "rules/rules.h"
#include "shell/assets.h"
#include "shell/display.h"

#ifndef PLINTH_CHEAT_CHORD
#error "PLINTH_CHEAT_CHORD (five letters) is set by the build"
#endif

int cheat_mode = 0;
int blood_immunity = 0;

void reset_cheat_state() {
    cheat_mode = 0;
    blood_immunity = 0;
}

constexpr int chord_key(int i) {
    return KEY_A + (PLINTH_CHEAT_CHORD[i] - 'A');
}
const std::array<int, 5> cheat_chord = {chord_key(0), chord_key(1), chord_key(2), chord_key(3),
                                        chord_key(4)};

constexpr int GROUP_PICTURE_MS = 2500;

FrameOutcome show_group_picture() {
    draw_sprite(screen, group_image, 0, 0);
    show_and_wait(GROUP_PICTURE_MS);
    return FrameOutcome::frame_goes_on;
}

// The level end adds one, so the next room follows.
FrameOutcome skip_room() {
    return FrameOutcome::room_ends_now;
}

FrameOutcome switch_cheat_mode_on() {
    cheat_mode = 1;
    return FrameOutcome::frame_goes_on;
}

FrameOutcome quit_game() {
    exit(0);
}

FrameOutcome press_switch() {
    switch_pressed = 1;
    return FrameOutcome::frame_goes_on;
}

FrameOutcome toggle_blood_immunity() {
    blood_immunity = blood_immunity == 0 ? 1 : 0;
    return FrameOutcome::frame_goes_on;
}

// Two down, and the level end's one up: the room before this one.
FrameOutcome back_one_room() {
    if (level == 1) return FrameOutcome::frame_goes_on;
    level = level - 2;
    return FrameOutcome::room_ends_now;
}
