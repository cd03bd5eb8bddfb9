// Level data: the tile codes, the room file reader, and the level state that the room set-up
// builds at the start of every room. All of it is process-wide and lives for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

constexpr int ROOM_COLS = 40;
constexpr int ROOM_ROWS = 30;
constexpr int TILE_SIZE = 16;
constexpr int LAST_LEVEL = 15;  // the game's rooms are levels 1 to 15; the ending follows

// Whether (col, row) is a cell of the room.
bool inside_room(int col, int row);
// A column or row at most one room off, brought back into the room as its edges wrap.
int wrap_col(int col);
int wrap_row(int row);

// Tile codes. A room file stores each code as the character 48 + code, shown beside it.
constexpr int32_t TILE_FLOOR = 0;                 // '0'
constexpr int32_t TILE_WALL_WEST = 1;             // '1'
constexpr int32_t TILE_WALL_EAST = 2;             // '2'
constexpr int32_t TILE_WALL_NORTH = 3;            // '3'
constexpr int32_t TILE_WALL_SOUTH = 4;            // '4'
constexpr int32_t TILE_WALL_TOP_LEFT = 5;         // '5'
constexpr int32_t TILE_WALL_TOP_RIGHT = 6;        // '6'
constexpr int32_t TILE_WALL_BOTTOM_LEFT = 7;      // '7'
constexpr int32_t TILE_WALL_BOTTOM_RIGHT = 8;     // '8'
constexpr int32_t TILE_PLAYER = 9;                // '9'
constexpr int32_t TILE_EXIT = 10;                 // ':'
constexpr int32_t TILE_CORNER_TOP_LEFT = 11;      // ';'
constexpr int32_t TILE_CORNER_TOP_RIGHT = 12;     // '<'
constexpr int32_t TILE_CORNER_BOTTOM_LEFT = 13;   // '='
constexpr int32_t TILE_CORNER_BOTTOM_RIGHT = 14;  // '>'
constexpr int32_t TILE_WALL_FILL = 15;            // '?'
constexpr int32_t TILE_CUBE_TOP_LEFT = 19;        // 'C'
constexpr int32_t TILE_CUBE_TOP_RIGHT = 20;       // 'D'
constexpr int32_t TILE_CUBE_BOTTOM_LEFT = 21;     // 'E'
constexpr int32_t TILE_CUBE_BOTTOM_RIGHT = 22;    // 'F'
constexpr int32_t TILE_STATUE = 23;               // 'G'
constexpr int32_t TILE_SWITCH = 66;               // 'r'
constexpr int32_t TILE_BLOOD = 67;                // 's'

constexpr int TILE_CODE_COUNT = 23;
// Every tile code, in ascending order.
extern const std::array<int32_t, TILE_CODE_COUNT> all_tile_codes;

constexpr int LIST_CAPACITY = 2000;   // entries of the statue list and of the exit list
constexpr int32_t EMPTY_ENTRY = -20;  // list entries from the count on
constexpr int NO_SWITCH_CELL = -100;  // switch column and row of a room without a switch
constexpr int NO_SWITCH_POS = -1000;  // switch pixel position of a room without a switch
constexpr int STATUE_GONE_ROW = 300;  // row of a statue that has left through an open exit

using TileRow = std::array<int32_t, ROOM_COLS>;
using TileMap = std::array<TileRow, ROOM_ROWS>;
using CellList = std::array<int32_t, LIST_CAPACITY>;

// ---- The level state (defined in level_state.cpp) ----
// The variables that a room's play changes, one line each:
// X(type, name, {value at process start}). The declarations, the definitions, LevelSnapshot,
// save_level_state and reset_level_state are all made from this list, so a new variable is one line
// here.
#define LEVEL_STATE_VARIABLES(X)                                                          \
    X(TileMap, tile_map, {})           /* tile_map[row][col]; all TILE_FLOOR at start */  \
    X(int, map_from_command_line, {0}) /* 1 once a room has come from the command line */ \
    X(int, level, {0})                 /* current level, 1 to LAST_LEVEL in play */       \
    X(int, player_col, {0})            /* the player's cell */                            \
    X(int, player_row, {0})                                                               \
    X(char, facing, {'s'}) /* 'n', 's', 'w' or 'e': direction of the last move */         \
    X(CellList, statue_cols, {})                                                          \
    X(CellList, statue_rows, {})                                                          \
    X(int, statue_count, {0})                                                             \
    X(CellList, exit_cols, {})                                                            \
    X(CellList, exit_rows, {})                                                            \
    X(int, exit_count, {0})                                                               \
    X(int, has_switch, {0})                                                               \
    X(int, switch_pressed, {0})                                                           \
    X(int, switch_col, {0}) /* NO_SWITCH_CELL without a switch */                         \
    X(int, switch_row, {0})                                                               \
    X(int, switch_x, {0}) /* NO_SWITCH_POS without a switch */                            \
    X(int, switch_y, {0})                                                                 \
    X(int, level_done, {0})                                                               \
    X(int, player_died, {0})                                                              \
    X(int, tile_layer_pending, {0}) /* the next frame paints the whole tile layer */

#define LEVEL_STATE_DECLARATION(type, name, start) extern type name;
LEVEL_STATE_VARIABLES(LEVEL_STATE_DECLARATION)
#undef LEVEL_STATE_DECLARATION

// Which room file the next set-up reads: chosen between rooms, never changed by play.
extern std::array<char, 12> map_path;  // "maps/NN.map": room file of the current level
extern const char* command_line_room;  // argv[1] when it names a room, else nullptr

// Returns the tile code of a room-file character, or -1 for a character outside the table.
int tile_code_of_char(int c);
// Returns the room-file character of a tile code, or '\0' for a number that is no tile code.
char char_of_tile_code(int32_t code);
// Whether a tile code is one of the thirteen wall pieces (edges, outer and inner corners, fill).
bool is_wall_piece(int32_t code);

// Reads tile codes from the file at path into tile_map; cells that no table character reaches
// keep their value. Prints "Error!" (no line end) to stdout when the file cannot be opened.
void load_room_file(const char* path);
// The reading part of load_room_file, from a file already open (the fuzzer's rooms come from
// memory); prints "Error!" when a read fails. The caller closes the file.
void load_room_stream(FILE* file);

// Writes the two digits of level n into map_path ("maps/NN.map").
void set_map_path_level(int n);

// Rebuilds the level state of the current room from command_line_room or map_path.
// Reads level-independent state only; writes the lists, switch, flags and tile_map.
void set_up_room();
// The set-up's work once the room file is read: the lists, the switch and the flags rebuilt
// from tile_map.
void scan_room_map();

// Writes TILE_PLAYER at the player's cell, then TILE_EXIT at every listed exit.
void stamp_player_and_exits();

// A copy of the whole level state, so that tests can compare the state before and after.
#define LEVEL_STATE_FIELD(type, name, start) type name;
struct LevelSnapshot {
    LEVEL_STATE_VARIABLES(LEVEL_STATE_FIELD)
};
#undef LEVEL_STATE_FIELD

// Copies the level state into *out.
void save_level_state(LevelSnapshot* out);
// Puts every variable of the level state, map_path and command_line_room back to its value at
// process start.
void reset_level_state();
