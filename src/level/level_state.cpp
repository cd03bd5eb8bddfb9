// The process-wide level state, and whole-state copies for tools and tests.
#include <cstring>

#include "level/level.h"

TileMap tile_map{};
std::array<char, 12> map_path = {'m', 'a', 'p', 's', '/', '0', '1', '.', 'm', 'a', 'p', '\0'};
const char* command_line_room = nullptr;
int map_from_command_line = 0;
int level = 0;
int player_col = 0, player_row = 0;
char facing = 's';
CellList statue_cols{}, statue_rows{};
int statue_count = 0;
CellList exit_cols{}, exit_rows{};
int exit_count = 0;
int has_switch = 0, switch_pressed = 0;
int switch_col = 0, switch_row = 0;
int switch_x = 0, switch_y = 0;
int level_done = 0, player_died = 0;
int tile_layer_pending = 0;

void set_map_path_level(int n) {
    map_path[5] = static_cast<char>('0' + n / 10);
    map_path[6] = static_cast<char>('0' + n % 10);
}

void save_level_state(LevelSnapshot* out) {
    out->tile_map = tile_map;
    out->player_col = player_col;
    out->player_row = player_row;
    out->facing = facing;
    out->statue_cols = statue_cols;
    out->statue_rows = statue_rows;
    out->statue_count = statue_count;
    out->exit_cols = exit_cols;
    out->exit_rows = exit_rows;
    out->exit_count = exit_count;
    out->has_switch = has_switch;
    out->switch_pressed = switch_pressed;
    out->switch_col = switch_col;
    out->switch_row = switch_row;
    out->switch_x = switch_x;
    out->switch_y = switch_y;
    out->level_done = level_done;
    out->player_died = player_died;
    out->tile_layer_pending = tile_layer_pending;
    out->level = level;
    out->map_from_command_line = map_from_command_line;
}

void restore_level_state(const LevelSnapshot* in) {
    tile_map = in->tile_map;
    player_col = in->player_col;
    player_row = in->player_row;
    facing = in->facing;
    statue_cols = in->statue_cols;
    statue_rows = in->statue_rows;
    statue_count = in->statue_count;
    exit_cols = in->exit_cols;
    exit_rows = in->exit_rows;
    exit_count = in->exit_count;
    has_switch = in->has_switch;
    switch_pressed = in->switch_pressed;
    switch_col = in->switch_col;
    switch_row = in->switch_row;
    switch_x = in->switch_x;
    switch_y = in->switch_y;
    level_done = in->level_done;
    player_died = in->player_died;
    tile_layer_pending = in->tile_layer_pending;
    level = in->level;
    map_from_command_line = in->map_from_command_line;
}

void reset_level_state() {
    static const char start_path[] = "maps/01.map";
    tile_map = TileMap{};
    std::memcpy(map_path.data(), start_path, sizeof start_path);
    command_line_room = nullptr;
    map_from_command_line = 0;
    level = 0;
    player_col = player_row = 0;
    facing = 's';
    statue_cols.fill(0);
    statue_rows.fill(0);
    statue_count = 0;
    exit_cols.fill(0);
    exit_rows.fill(0);
    exit_count = 0;
    has_switch = switch_pressed = 0;
    switch_col = switch_row = 0;
    switch_x = switch_y = 0;
    level_done = player_died = 0;
    tile_layer_pending = 0;
}
