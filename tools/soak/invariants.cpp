// The level state's invariants, checked by the soak after every frame.
#include <string>

#include "level/level.h"
#include "soak.h"

// Must be taken again after each set-up, since both values are compared only within one room.
RoomStart room_start() {
    return {statue_count, switch_pressed};
}

static std::string cell_text(int col, int row) {
    return "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

// Stops at the first broken rule, so the text names a single fault.
std::string check_invariants(RoomStart* room) {
    if (!inside_room(player_col, player_row))
        return "player outside the grid at " + cell_text(player_col, player_row);
    for (int i = 0; i < LIST_CAPACITY; ++i) {
        const int col = statue_cols[i], row = statue_rows[i];
        if (i < statue_count) {
            // A statue may leave the grid only by taking the row STATUE_GONE_ROW, and its column
            // must still be a valid one; row 0 is passed just to test the column.
            if (!inside_room(col, row) && !(row == STATUE_GONE_ROW && inside_room(col, 0)))
                return "statue " + std::to_string(i) + " at " + cell_text(col, row);
        } else if (col != EMPTY_ENTRY || row != EMPTY_ENTRY) {
            // Unused entries up to LIST_CAPACITY must hold EMPTY_ENTRY in both lists.
            return "statue entry " + std::to_string(i) + " past the count holds " +
                   cell_text(col, row);
        }
    }
    for (int row = 0; row < ROOM_ROWS; ++row)
        for (int col = 0; col < ROOM_COLS; ++col)
            if (char_of_tile_code(tile_map[row][col]) == '\0')
                return "tile_map " + cell_text(col, row) + " holds " +
                       std::to_string(tile_map[row][col]) + ", no tile code";
    if (statue_count != room->statue_count)
        return "statue_count went from " + std::to_string(room->statue_count) + " to " +
               std::to_string(statue_count) + " within the room";
    // The switch is a latch: it may go from unpressed to 1, but not back. The value stored below
    // lets the next frame see a press made in this one.
    if (room->switch_pressed == 1 && switch_pressed != 1)
        return "switch_pressed went back to " + std::to_string(switch_pressed) + " within the room";
    room->switch_pressed = switch_pressed;
    // 16 is allowed because the check also runs between the level end, which takes level 15 to 16,
    // and next_level, which turns that into 1.
    if (level < 1 || level > 16) return "level is " + std::to_string(level);
    return "";
}
