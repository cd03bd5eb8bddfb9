// What a move makes use of: the tests that the move-level graph and the push-level graph share,
// each played by the game's own frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "position_code.h"

// What a move makes use of, as bits.
enum MoveUse : uint8_t {
    USE_PUSH = 1,           // a statue moved or left
    USE_PLAYER_WRAP = 2,    // the player stepped across an edge of the room
    USE_STATUE_WRAP = 4,    // a statue crossed an edge
    USE_STATUE_LEAVES = 8,  // a statue left the room through an open exit
    USE_CUBE_FINISH = 16,   // the room was finished by walking into a cube quarter
    USE_CUBE_WALKED = 32,   // the player stepped onto a cube quarter, which vanishes once left
    USE_EDGE_RULE = 64,     // room 10's right-edge rule changed where the player went
    USE_BLOOD_STOP = 128,   // blood stopped a pushed statue, and the position still changed
};

bool is_cube_quarter(int32_t code);
// Whether arrow m from (col, row) points out of the grid.
bool leaves_grid(int col, int row, int m);
// The statue bits of a move from code x to code y.
uint8_t statue_uses(const RoomBase& base, const uint8_t* x, const uint8_t* y);
// After move m from code x (the level state as the frame left it): whether blood stopped the
// statue that the player pushed. Plays the move again; the level state is changed.
bool blood_stopped_a_statue(const RoomBase& base, const uint8_t* x, size_t x_size, int m,
                            TrackedCells* tracked);
// Whether move m from code x, which finished the room or led to code y, ends differently when
// the room has no edge rule. Plays the move again; the level state is changed.
bool edge_rule_changed(const RoomBase& base, const uint8_t* x, size_t x_size, int m, bool finished,
                       const std::vector<uint8_t>& y, TrackedCells* tracked);
