// What a room asks of the player, measured over the whole graph of its positions: the fewest
// moves and pushes, how much of it is lost, the traps beside the fewest-push solution and the
// mechanics without which it cannot be finished. The README's room designers' section defines
// each figure.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "key_script.h"
#include "room_graph.h"
#include "room_search.h"

struct Mechanic {
    uint8_t use;       // the MoveUse bit
    const char* name;  // for the text line and the words file's tags
    const char* key;   // for JSON
};
// The mechanics a room may require, in the order they are reported.
extern const std::array<Mechanic, 7> mechanics;

struct Trap {
    int push;      // the solution's push (1 = first) beside which it was met first
    int statue;    // the statue's index in the room's list
    int col, row;  // the statue's cell before the push
    char facing;   // the push's direction
    bool deep;
};

struct RoomStats {
    bool complete;   // the whole graph was explored; otherwise no figure below holds
    bool pool_full;  // incomplete because the position pool was full
    bool solvable;
    long positions;       // at the level of pushes: a position for each region of the player
    long move_positions;  // one for each cell of the player (the move-level search), or 0
    long fewest_moves, pushes_of_fewest_moves;
    std::vector<KeyFrame> fewest_moves_solution;
    long fewest_pushes, moves_of_fewest_pushes;
    std::vector<KeyFrame> fewest_pushes_solution;
    long dead;             // positions from which the room can no longer be finished
    long lost_by_walking;  // dead positions reachable from the start without a push
    long edge_deaths;      // blood cells that a step across an edge lands on
    std::vector<Trap> traps;
    long deep_traps;
    uint8_t required;    // MoveUse bits of the mechanics required
    double find_effort;  // how hard the solution is to find (find_effort.h)
    double seconds;
};

// A room's whole move-level graph takes about 100 bytes a position: 8 million stay within 1 GiB.
constexpr long STATS_MAX_POSITIONS = 8000000;

// Explores the room at the level of pushes and measures it, wide layers of the graph in
// `workers` processes at once. The level state is left at the room's start.
RoomStats room_stats(const std::string& room_path, int room_level, long max_positions,
                     uint64_t pool_limit = POOL_LIMIT, int workers = 1);
// The fewest moves that finish the room (with the fewest pushes among them), found over its whole
// push-level graph: a way is proven the fewest only once every position is known, so a room
// whose graph passes max_positions is undecided. The level state is left at the room's start.
SearchResult push_level_search(const std::string& room_path, int room_level, long max_positions);
// The same measured over the graph of single moves (slower; the reference that the push-level
// figures are held to). Its positions are counted at the level of pushes as well: the moves
// that only walk the player join positions into one.
RoomStats exact_move_stats(const std::string& room_path, int room_level, long max_positions,
                           uint64_t pool_limit = POOL_LIMIT);
// What a walk of `walk` moves and one more move (a push or not) add to the cost of a way: for the
// fewest moves, moves and then pushes; for the fewest pushes, pushes and then moves.
uint64_t way_cost(bool by_pushes, int walk, bool push);
// The share of dead positions, 0 to 1.
double dead_share(const RoomStats& s);
