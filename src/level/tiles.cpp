// The tile-code table: a code is stored in a room file as the character 48 + code.
#include "level/level.h"

// Decides which numbers count as tile codes, and converts between codes and room file characters
// with the same test in both directions.
const std::array<int32_t, TILE_CODE_COUNT> all_tile_codes = {
    TILE_FLOOR,
    TILE_WALL_WEST,
    TILE_WALL_EAST,
    TILE_WALL_NORTH,
    TILE_WALL_SOUTH,
    TILE_WALL_TOP_LEFT,
    TILE_WALL_TOP_RIGHT,
    TILE_WALL_BOTTOM_LEFT,
    TILE_WALL_BOTTOM_RIGHT,
    TILE_PLAYER,
    TILE_EXIT,
    TILE_CORNER_TOP_LEFT,
    TILE_CORNER_TOP_RIGHT,
    TILE_CORNER_BOTTOM_LEFT,
    TILE_CORNER_BOTTOM_RIGHT,
    TILE_WALL_FILL,
    TILE_CUBE_TOP_LEFT,
    TILE_CUBE_TOP_RIGHT,
    TILE_CUBE_BOTTOM_LEFT,
    TILE_CUBE_BOTTOM_RIGHT,
    TILE_STATUE,
    TILE_SWITCH,
    TILE_BLOOD,
};

// These ranges are written out apart from all_tile_codes, so a new code has to be added in both
// places.
static bool is_tile_code(int32_t code) {
    return (code >= 0 && code <= 15) || (code >= 19 && code <= 23) || code == 66 || code == 67;
}

// 'r' is 114 and gives 66, which passes; '@' is 64 and gives 16, which falls in a gap and becomes
// -1.
int tile_code_of_char(int c) {
    const int code = c - '0';
    return is_tile_code(code) ? code : -1;
}

bool is_wall_piece(int32_t code) {
    return (code >= TILE_WALL_WEST && code <= TILE_WALL_BOTTOM_RIGHT) ||
           (code >= TILE_CORNER_TOP_LEFT && code <= TILE_WALL_FILL);
}

char char_of_tile_code(int32_t code) {
    return is_tile_code(code) ? static_cast<char>('0' + code) : '\0';
}
