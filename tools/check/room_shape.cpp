/*
 * Sets up a room file and measures it from the level's global state: its layout as loaded, or how
 * much of a given solution is left after the switch is pressed. Each measurement sets the room up
 * afresh, overwriting the level state.
 */
#include "room_shape.h"

#include "level/level.h"
#include "room_driver.h"

// Wall neighbours a closed exit needs so that the outline shows it: all four but its way in.
constexpr int EXIT_WALL_NEIGHBOURS = 3;

// Wraps at the edges: row -1 reads row ROOM_ROWS - 1, and adding the size first keeps the
// remainder from being negative.
static bool wall_at(int col, int row) {
    return is_wall_piece(tile_map[(row + ROOM_ROWS) % ROOM_ROWS][(col + ROOM_COLS) % ROOM_COLS]);
}

RoomShape room_shape(const std::string& room_path, int room_level) {
    set_up_room_file(room_path, room_level);
    RoomShape shape{{}, 0, 0};
    if (has_switch == 1)
        for (int i = 0; i < exit_count; ++i) {
            const int c = exit_cols[i], r = exit_rows[i];
            const int walls =
                wall_at(c - 1, r) + wall_at(c + 1, r) + wall_at(c, r - 1) + wall_at(c, r + 1);
            if (walls < EXIT_WALL_NEIGHBOURS) shape.exits_in_the_open.push_back({c, r});
        }
    std::vector<bool> col_open(ROOM_COLS, false);
    for (int r = 0; r < ROOM_ROWS; ++r) {
        bool row_open = false;
        for (int c = 0; c < ROOM_COLS; ++c)
            if (!wall_at(c, r)) row_open = col_open[c] = true;
        shape.open_rows += row_open;
    }
    for (bool open : col_open) shape.open_cols += open;
    return shape;
}

long moves_after_press(const std::string& room_path, int room_level,
                       const std::vector<KeyFrame>& solution) {
    set_up_room_file(room_path, room_level);
    if (has_switch != 1) return 0;
    for (size_t k = 0; k < solution.size(); ++k) {
        const RoomEnd end = play_frame(solution[k]);
        // Tested before the room's end, so a press in the ending frame counts. With 20 moves and
        // the press at k = 7, 12 remain.
        if (switch_pressed == 1) return static_cast<long>(solution.size() - k - 1);
        if (end != RoomEnd::goes_on) break;
    }
    return -1;
}
