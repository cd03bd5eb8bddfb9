// The whole graph of a room's positions: every position reachable from the start by the four
// arrow moves, each move's outcome, and which of the game's mechanics each move makes use of.
// Played by the game's own frame like the search for the fewest moves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "move_uses.h"
#include "position_code.h"
#include "position_store.h"

// Outcomes of a move that are no position.
constexpr uint32_t MOVE_NOWHERE = UINT32_MAX;       // nothing changed, or the player died
constexpr uint32_t MOVE_FINISHES = UINT32_MAX - 1;  // the room was finished in this frame

struct RoomGraph {
    RoomBase base;
    PositionStore store;         // position 0 is the room's start; parent and move: a BFS tree
    std::vector<uint32_t> next;  // next[4 * i + m]: position after arrow move m from i
    std::vector<uint8_t> uses;   // uses[4 * i + m]: MoveUse bits of that move
    std::vector<uint8_t> player_cells;  // 1 for each cell (row * 40 + col) the player stands on
    std::vector<uint8_t> edge_blood;    // 1 for each cell that a step across an edge dies on
    bool complete;                      // every reachable position is in the graph
    bool pool_full;                     // incomplete because the position pool was full
    double seconds;
};

// Explores the room at room_path as level room_level, up to max_positions positions. Needs
// Allegro up with every picture loaded; leaves the level state at the room's start and the
// reward state and keys as they were.
void explore_room(const std::string& room_path, int room_level, long max_positions,
                  RoomGraph* graph, uint64_t pool_limit = POOL_LIMIT);
// Puts the level state to position i of the graph (for tools that play on from there).
void restore_graph_position(const RoomGraph& graph, uint32_t i);
