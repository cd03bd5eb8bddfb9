// Positions of one room between two frames, packed into a few bytes so that a search can keep
// millions of them: the player's cell, the switch latch, the statue entries (by cell in reading
// order, as the statues are alike), the reward flags where they count, and the cells of tile_map
// that differ from what those imply.
#pragma once

#include <cstddef>
#include <array>
#include <cstdint>
#include <vector>

#include "level/level.h"

// What stays the same for the whole room, taken once after set_up_room.
struct RoomBase {
    TileMap stamped_map;  // tile_map of the room's start after stamp_player_and_exits
    TileMap bare_map;     // the same with floor at the player's and the statues' cells
    int level;
    int statue_count;
    bool with_reward;  // the four reward flags belong to a position
    // The statue entries stand in reading order of their cells, those that have left last: two
    // positions that differ only in which statue of the list stands where play on alike. Not
    // under room 10's edge rule, whose blocked push can send the player onto a second statue,
    // which the frame then pushes only if it comes later in the list: there the list order counts.
    bool sorted_statues;
};

// Takes the room's start from the level state that set_up_room has just built (stamps it).
void take_room_base(RoomBase* base, bool with_reward);
// Stamps the player and exits (as the next frame would first) and packs the level state into
// *out. Two positions with equal codes play on alike, whatever keys are held next.
void encode_position(const RoomBase& base, std::vector<uint8_t>* out);
// Puts the level state (and the reward flags) back to the position that code describes.
void restore_position(const RoomBase& base, const uint8_t* code, size_t size);

// The cells of tile_map that may differ from the room's start: those of the code restored last
// and those that frames have written since. A frame writes only the player's cell (stamped, then
// erased), the exits (stamped as at the start) and the cells of the statues (left, entered), so
// a search that notes those after each frame can restore and encode by looking at these cells
// alone instead of the whole map.
constexpr int TRACKED_WORDS = (ROOM_COLS * ROOM_ROWS + 63) / 64;
struct TrackedCells {
    // Bit row * ROOM_COLS + col of each tracked cell: set in any order, read in reading order.
    std::array<uint64_t, TRACKED_WORDS> bits{};
    bool whole_map = true;  // nothing is known yet: the next restore copies the whole map
};
// Adds a cell (row * ROOM_COLS + col) to the tracked ones.
void track_cell(TrackedCells* tracked, int cell);
// restore_position, writing back only the tracked cells and the code's; tracked becomes the
// code's cells, the statues' and the player's.
void restore_tracked(const RoomBase& base, const uint8_t* code, size_t size, TrackedCells* tracked);
// Notes the cells that the frame just played from the position with code `before` can have
// written: the player's and every statue's cell before and after.
void track_frame(const RoomBase& base, const uint8_t* before, TrackedCells* tracked);
// encode_position, comparing only the tracked cells with what the code implies.
void encode_tracked(const RoomBase& base, TrackedCells* tracked, std::vector<uint8_t>* out);
// The reward flags of a code as four bits (top left, top right, bottom right, bottom left).
int reward_flags_of(const uint8_t* code);
// Whether two codes of the room hold the same statue entries: a step between them pushed none.
bool same_statues(const RoomBase& base, const uint8_t* a, const uint8_t* b);
// The statue that a step from code a to code b of the room moved, matched by cells (entries may
// stand elsewhere in the two lists): *in_a is its entry in a, *in_b its entry in b. Returns the
// number of statues moved (a frame moves one at most); in_a and in_b are left alone when none.
int moved_statue(const RoomBase& base, const uint8_t* a, const uint8_t* b, int* in_a, int* in_b);
// Follows the statues' identities over a push from code a to code b: (*who)[k] is, for entry k of
// a, the statue's place in the list as the room began; it becomes the same for b.
void follow_statues(const RoomBase& base, const uint8_t* a, const uint8_t* b,
                    std::vector<int>* who);
// The player's cell in a code.
void player_of_code(const uint8_t* code, int* col, int* row);
// Statue i's cell in a code; its row is STATUE_GONE_ROW once it has left.
void statue_of_code(const uint8_t* code, int i, int* col, int* row);
// Whether the switch is pressed in a code.
bool switch_of_code(const uint8_t* code);
