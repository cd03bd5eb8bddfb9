// The room's grid: which cells exist, and how a step off one edge comes back in at the other.
#include "level/level.h"

bool inside_room(int col, int row) {
    return col >= 0 && col < ROOM_COLS && row >= 0 && row < ROOM_ROWS;
}

int wrap_col(int col) {
    return (col + ROOM_COLS) % ROOM_COLS;
}

int wrap_row(int row) {
    return (row + ROOM_ROWS) % ROOM_ROWS;
}
