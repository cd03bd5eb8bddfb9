// The lint of a room: everything in a room file that the room reader would ignore or that makes
// a room that cannot be played as meant, each with the row and column it is at. The checker
// reads room files with it; the draft converter checks a draft's contents with it.
#pragma once

#include <string>
#include <vector>

// One fault, at a cell, at a whole row (col -1) or of the whole room (row -1). Rows and columns
// are counted from 0, as the game counts cells.
struct RoomFault {
    int row, col;
    std::string what;
};

// The fault as one line: "row R, column C: what", "row R: what" or "what".
std::string room_fault_text(const RoomFault& fault);

// What a room needs to be played as meant, on rows of room-file characters (a draft's '#' passes
// as wall): one start, at most one switch, an exit or a cube picture, and every cube picture
// whole (C D over E F). Appends one fault per fault found.
void lint_room_contents(const std::vector<std::string>& rows, std::vector<RoomFault>* faults);

// Reads the file at path and returns one warning per fault: the rows and cells that the reader
// would not read as written, then the contents. Returns false (and no warnings) when the file
// cannot be read.
bool check_room_format(const std::string& path, std::vector<std::string>* warnings);
