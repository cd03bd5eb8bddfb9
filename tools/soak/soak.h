// plinth-soak: random play of the rooms through the game's own frame loop, with the level
// state's invariants checked after every frame.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "key_script.h"

// Random held keys: a key set is held for a few frames, then another is drawn. Quitting keys
// (Q, ENTER) are never drawn, so the run goes on; ESC alone opens the pause menu, which the
// held ESC closes again after one pass.
struct KeyDice {
    std::mt19937_64 rng;
    KeyFrame held;
    int frames_left = 0;
};
// Seeds the dice.
void seed_key_dice(KeyDice* dice, uint64_t seed);
// The keys to hold in the next frame.
const KeyFrame& next_keys(KeyDice* dice);

// What a room started with, for the checks that hold within one room.
struct RoomStart {
    int statue_count;
    int switch_pressed;  // the latch as last seen in this room
};
// Records the level state right after set_up_room.
RoomStart room_start();
// Checks the invariants of the level state; returns "" when they hold, else what broke.
// room is updated with what this frame saw.
std::string check_invariants(RoomStart* room);
