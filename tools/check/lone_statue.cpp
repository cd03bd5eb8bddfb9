#include "lone_statue.h"

#include <algorithm>
#include <cstring>

#include "level/level.h"
#include "move_uses.h"
#include "room_play.h"
#include "rules/rules.h"

constexpr int CELLS = ROOM_COLS * ROOM_ROWS;
constexpr int32_t GOAL = CELLS;  // the statue pressed the switch

// The room of position z (restored into the level state) with every statue and the player
// taken out, and the switch put back where an unmoved statue covers it.
static TileMap empty_room() {
    TileMap room = tile_map;
    for (TileRow& row : room)
        for (int32_t& code : row)
            if (code == TILE_STATUE || code == TILE_PLAYER) code = TILE_FLOOR;
    if (has_switch == 1 && tile_map[switch_row][switch_col] == TILE_STATUE)
        room[switch_row][switch_col] = TILE_SWITCH;
    return room;
}

// Plays arrow m with statue i alone at cell c and the player at cell p of room; returns the
// statue's cell afterwards, GOAL when it pressed the switch, or -1 when the player died.
static int32_t push_alone(const RoomBase& base, const TileMap& room, int i, int c, int p, int m) {
    tile_map = room;
    for (int j = 0; j < base.statue_count; ++j) statue_rows[j] = STATUE_GONE_ROW;
    statue_cols[i] = c % ROOM_COLS;
    statue_rows[i] = c / ROOM_COLS;
    tile_map[c / ROOM_COLS][c % ROOM_COLS] = TILE_STATUE;
    player_col = p % ROOM_COLS;
    player_row = p / ROOM_COLS;
    switch_pressed = 0;
    level_done = 0;
    player_died = 0;
    level = base.level;
    const Frame frame = play_move(m, SearchGoal::finish_room);
    if (frame.ended) return -1;
    if (switch_pressed == 1) return GOAL;
    return statue_rows[i] * ROOM_COLS + statue_cols[i];
}

static std::vector<uint8_t> live_cells(const RoomBase& base,
                                       const std::vector<uint8_t>& player_cells,
                                       const TileMap& room, int i) {
    // Forward edges cell -> cell by the game's frame, then backwards from the switch.
    std::vector<std::vector<int>> from(CELLS);
    std::vector<uint8_t> live(CELLS, 0);
    std::vector<int> queue;
    for (int c = 0; c < CELLS; ++c) {
        for (int m = 0; m < ARROW_MOVES; ++m) {
            const int p_col = wrap_col(c % ROOM_COLS - steps[m].dcol);
            const int p_row = wrap_row(c / ROOM_COLS - steps[m].drow);
            const int p = p_row * ROOM_COLS + p_col;
            if (!player_cells[p]) continue;
            const int32_t to = push_alone(base, room, i, c, p, m);
            if (to == GOAL) {
                if (!live[c]) queue.push_back(c);
                live[c] = 1;
            } else if (to >= 0 && to != c) {
                from[to].push_back(c);
            }
        }
    }
    for (size_t k = 0; k < queue.size(); ++k)
        for (int c : from[queue[k]])
            if (!live[c]) {
                live[c] = 1;
                queue.push_back(c);
            }
    return live;
}

bool lone_statue_reaches_switch_here(const RoomBase& base, const std::vector<uint8_t>& player_cells,
                                     int i, LoneStatueCache* cache) {
    const int col = statue_cols[i], row = statue_rows[i];
    if (row == STATUE_GONE_ROW) return false;
    const TileMap room = empty_room();
    // Which statue it is makes no difference once it is alone.
    const std::string key(reinterpret_cast<const char*>(room.data()), sizeof room);
    auto found = cache->find(key);
    if (found == cache->end())
        found = cache->emplace(key, live_cells(base, player_cells, room, i)).first;
    return found->second[row * ROOM_COLS + col] != 0;
}

bool lone_statue_reaches_switch(const RoomGraph& g, uint32_t z, int i, LoneStatueCache* cache) {
    restore_graph_position(g, z);
    return lone_statue_reaches_switch_here(g.base, g.player_cells, i, cache);
}

std::vector<uint8_t> lone_pushes_to_switch(const RoomBase& base,
                                           const std::vector<uint8_t>& player_cells,
                                           const TileMap& room) {
    std::vector<std::vector<int>> from(CELLS);
    std::vector<uint8_t> pushes(CELLS, LONE_NEVER);
    std::vector<int> queue;
    const int switch_cell = switch_row * ROOM_COLS + switch_col;
    if (has_switch != 1 || base.statue_count == 0) return pushes;
    pushes[switch_cell] = 0;
    queue.push_back(switch_cell);
    // Every step from a cell the player may stand on lands somewhere (room 10's edge rule
    // included): a statue there is pushed.
    for (int p = 0; p < CELLS; ++p) {
        if (!player_cells[p]) continue;
        for (int m = 0; m < ARROW_MOVES; ++m) {
            tile_map = room;
            for (int j = 0; j < base.statue_count; ++j) statue_rows[j] = STATUE_GONE_ROW;
            level = base.level;
            switch_pressed = 0;
            const StepTarget t =
                step_target(p % ROOM_COLS, p / ROOM_COLS, static_cast<Direction>(m));
            if (t.kind == StepKind::blocked || t.kind == StepKind::death) continue;
            const int c = t.row * ROOM_COLS + t.col;
            if (c == switch_cell || c == p) continue;
            const int32_t to = push_alone(base, room, 0, c, p, m);
            // A wrapped statue stands on the switch without pressing it; the wrap scan can press
            // it from there.
            if (to == GOAL) {
                from[switch_cell].push_back(c);
            } else if (to >= 0 && to != c) {
                from[to].push_back(c);
            }
        }
    }
    for (size_t k = 0; k < queue.size(); ++k)
        for (int c : from[queue[k]])
            if (pushes[c] == LONE_NEVER && pushes[queue[k]] < LONE_NEVER - 1) {
                pushes[c] = static_cast<uint8_t>(pushes[queue[k]] + 1);
                queue.push_back(c);
            }
    return pushes;
}

std::vector<uint8_t> lone_pushes_anywhere(const RoomBase& base) {
    TileMap room = tile_map;
    for (TileRow& row : room)
        for (int32_t& code : row)
            if (code == TILE_STATUE || code == TILE_PLAYER || is_cube_quarter(code))
                code = TILE_FLOOR;
    std::vector<uint8_t> standing(CELLS, 0);
    for (int c = 0; c < CELLS; ++c) {
        const int32_t code = room[c / ROOM_COLS][c % ROOM_COLS];
        standing[c] = code == TILE_FLOOR || code == TILE_EXIT;
    }
    return lone_pushes_to_switch(base, standing, room);
}

uint8_t pushes_estimate(const RoomBase& base, const std::vector<uint8_t>& lone,
                        const uint8_t* code) {
    if (has_switch != 1 || switch_of_code(code)) return 0;
    uint8_t best = LONE_NEVER;
    for (int i = 0; i < base.statue_count; ++i) {
        int col, row;
        statue_of_code(code, i, &col, &row);
        if (row != STATUE_GONE_ROW) best = std::min(best, lone[row * ROOM_COLS + col]);
    }
    return best;
}
