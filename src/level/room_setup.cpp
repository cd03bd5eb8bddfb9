// Room set-up at the start of every room, and the stamping at the start of every frame.
#include "level/level.h"

// Builds a room from its map and derives from it the positions that movement and painting work
// with. set_up_room fills tile_map, then scan_room_map collects player, statues, exits and switch.
// A built-in room starts as all floor, so cells its file does not set stay floor.
// stamp_player_and_exits uses the scanned positions, so a scan has to come first.
void set_up_room() {
    if (command_line_room) {
        // A command-line room is loaded over whatever the previous room left.
        load_room_file(command_line_room);
        map_from_command_line = 1;
    } else {
        for (TileRow& row : tile_map) row.fill(TILE_FLOOR);
        load_room_file(map_path.data());
    }
    scan_room_map();
}

void scan_room_map() {
    statue_cols.fill(EMPTY_ENTRY);
    statue_rows.fill(EMPTY_ENTRY);
    exit_cols.fill(EMPTY_ENTRY);
    exit_rows.fill(EMPTY_ENTRY);

    switch_pressed = 0;
    level_done = 0;
    statue_count = 0;
    player_died = 0;
    exit_count = 0;

    for (int row = 0; row < ROOM_ROWS; ++row) {
        for (int col = 0; col < ROOM_COLS; ++col) {
            const int32_t code = tile_map[row][col];
            if (code == TILE_PLAYER) {
                player_col = col;
                player_row = row;
            } else if (code == TILE_STATUE) {
                statue_cols[statue_count] = col;
                statue_rows[statue_count] = row;
                ++statue_count;
            } else if (code == TILE_EXIT) {
                exit_cols[exit_count] = col;
                exit_rows[exit_count] = row;
                ++exit_count;
            }
        }
    }

    // There is one switch position, so with several switch tiles the last in row order wins. With
    // none, the NO_SWITCH values stay, and render_frame still draws a button there.
    has_switch = 0;
    switch_col = switch_row = NO_SWITCH_CELL;
    switch_x = switch_y = NO_SWITCH_POS;
    for (int row = 0; row < ROOM_ROWS; ++row) {
        for (int col = 0; col < ROOM_COLS; ++col) {
            if (tile_map[row][col] != TILE_SWITCH) continue;
            has_switch = 1;
            switch_col = col;
            switch_row = row;
            switch_x = col * TILE_SIZE;
            switch_y = row * TILE_SIZE;
        }
    }

    tile_layer_pending = 1;
}

void stamp_player_and_exits() {
    tile_map[player_row][player_col] = TILE_PLAYER;
    // render_frame turns the player's cell into floor, even on a closed exit; the exit list
    // restores that tile.
    for (int i = 0; i < exit_count; ++i) tile_map[exit_rows[i]][exit_cols[i]] = TILE_EXIT;
}
