// The statue pass: a statue that the player has walked onto moves one cell on, or sends the
// player back. Statues wrap at the edges, but a wrapped statue presses nothing and never leaves.
#include "level/level.h"
#include "rules/rules.h"

static bool free_for_statue(int32_t code) {
    return code == TILE_FLOOR || code == TILE_EXIT || code == TILE_SWITCH;
}

static void push_statue(int i, const Step& step) {
    const int col = statue_cols[i], row = statue_rows[i];
    tile_map[row][col] = TILE_FLOOR;
    int to_col = col + step.dcol, to_row = row + step.drow;
    const bool across_edge = !inside_room(to_col, to_row);
    if (across_edge) {
        to_col = wrap_col(to_col);
        to_row = wrap_row(to_row);
    }
    const int32_t code = tile_map[to_row][to_col];
    if (!across_edge && code == TILE_EXIT && switch_pressed == 1) {
        statue_rows[i] = STATUE_GONE_ROW;
        return;
    }
    if (free_for_statue(code)) {
        statue_cols[i] = to_col;
        statue_rows[i] = to_row;
        if (!across_edge && code == TILE_SWITCH) switch_pressed = 1;
    } else {
        player_col = wrap_col(col - step.dcol);
        player_row = wrap_row(row - step.drow);
    }
    tile_map[statue_rows[i]][statue_cols[i]] = TILE_STATUE;
}

void push_statues() {
    const Step& step = step_of(direction_of_facing(facing));
    for (int i = 0; i < statue_count; ++i) {
        if (statue_cols[i] == player_col && statue_rows[i] == player_row) push_statue(i, step);
        if (level == REWARD_LEVEL) check_reward_slots(i);
    }
}
