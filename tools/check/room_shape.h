// What the designers' rules read from a room's layout and its shortest play, beside its stats:
// the closed exits that stand in the open, how much of the screen the room's open cells span,
// and how many moves are left to play once the switch is pressed.
#pragma once

#include <string>
#include <vector>

#include "key_script.h"

struct RoomCell {
    int col, row;
};

struct RoomShape {
    // The exits of a room with a switch that have fewer than three wall cells among their four
    // neighbours (across the edges too): a closed exit is painted as floor, so only the room's
    // outline can show where it is, at the end of a dead-end passage or in a niche.
    std::vector<RoomCell> exits_in_the_open;
    int open_rows, open_cols;  // the rows and the columns that hold a cell other than wall
};

// The shape of the room file at path as the game sets it up at room_level.
RoomShape room_shape(const std::string& room_path, int room_level);
// The moves of solution that follow the move after which the switch is first pressed: 0 for a
// room without a switch, -1 when the solution never presses it.
long moves_after_press(const std::string& room_path, int room_level,
                       const std::vector<KeyFrame>& solution);
