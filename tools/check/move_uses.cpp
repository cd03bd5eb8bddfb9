#include "move_uses.h"

#include <cstdlib>

#include "level/level.h"
#include "room_play.h"
#include "rules/rules.h"

// A level without any rule of its own, to play a move of room 10 under and see whether the rule
// changed it.
constexpr int PLAIN_LEVEL = 11;

bool is_cube_quarter(int32_t code) {
    return code == TILE_CUBE_TOP_LEFT || code == TILE_CUBE_TOP_RIGHT ||
           code == TILE_CUBE_BOTTOM_LEFT || code == TILE_CUBE_BOTTOM_RIGHT;
}

bool leaves_grid(int col, int row, int m) {
    return !inside_room(col + steps[m].dcol, row + steps[m].drow);
}

uint8_t statue_uses(const RoomBase& base, const uint8_t* x, const uint8_t* y) {
    int in_x = 0, in_y = 0;
    if (moved_statue(base, x, y, &in_x, &in_y) == 0) return 0;
    int xc, xr, yc, yr;
    statue_of_code(x, in_x, &xc, &xr);
    statue_of_code(y, in_y, &yc, &yr);
    if (yr == STATUE_GONE_ROW) return USE_PUSH | USE_STATUE_LEAVES;
    if (std::abs(xc - yc) > 1 || std::abs(xr - yr) > 1) return USE_PUSH | USE_STATUE_WRAP;
    return USE_PUSH;
}

// After move m from code x: a blocked push leaves the player against the facing of the statue
// it pushed. When blood lies beyond that statue, the move is played again with the blood made
// floor; if the statue then moves, it was the blood that stopped it.
bool blood_stopped_a_statue(const RoomBase& base, const uint8_t* x, size_t x_size, int m,
                            TrackedCells* tracked) {
    const int s_col = wrap_col(player_col + steps[m].dcol);
    const int s_row = wrap_row(player_row + steps[m].drow);
    const int b_col = wrap_col(s_col + steps[m].dcol), b_row = wrap_row(s_row + steps[m].drow);
    if (tile_map[b_row][b_col] != TILE_BLOOD) return false;
    for (int i = 0; i < base.statue_count; ++i) {
        int xc, xr;
        statue_of_code(x, i, &xc, &xr);
        if (xc != s_col || xr != s_row || statue_cols[i] != s_col || statue_rows[i] != s_row)
            continue;
        restore_tracked(base, x, x_size, tracked);
        tile_map[b_row][b_col] = TILE_FLOOR;
        track_cell(tracked, b_row * ROOM_COLS + b_col);
        play_move(m, SearchGoal::finish_room);
        track_frame(base, x, tracked);
        if (statue_cols[i] != s_col || statue_rows[i] != s_row) return true;
    }
    return false;
}

// Whether move m from code x ends differently when the room has no edge rule.
bool edge_rule_changed(const RoomBase& base, const uint8_t* x, size_t x_size, int m, bool finished,
                       const std::vector<uint8_t>& y, TrackedCells* tracked) {
    restore_tracked(base, x, x_size, tracked);
    level = PLAIN_LEVEL;
    const Frame plain = play_move(m, SearchGoal::finish_room);
    track_frame(base, x, tracked);
    if (plain.ended) return true;  // the plain move dies where the ruled one did not
    if (plain.reached != finished) return true;
    if (finished) return false;
    std::vector<uint8_t> code;
    encode_tracked(base, tracked, &code);
    return code != y;
}
