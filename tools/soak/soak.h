// plinth-soak: random play of the rooms through the game's own frame loop, with the level
// state's invariants checked after every frame.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

struct SoakRun {
    unsigned long long frames = 10000, seed = 1;
    // Room files played in turn, one per level; without them the shipped rooms are read
    // through map_path, as the game reads them.
    std::vector<std::string> rooms;
};
struct SoakReport {
    unsigned long long frames;  // frames played, the failing one included
    long rooms_started;
    int levels_played;   // levels of which a room was started, of LAST_LEVEL
    int level;           // the level when the run stopped
    std::string broken;  // "" when every invariant held, else what broke
};
// Plays run.frames frames of random held keys from run.seed through the room driver, from
// level 1, with the level end and the next room after every room, as the level loop has them
// (level 1 again after the last). Checks the invariants after every frame and every set-up, and
// stops at the first that breaks. Needs the game started headless and, for the shipped rooms,
// the data folder as the working directory.
SoakReport run_soak(const SoakRun& run);
