// Room drafts: a room drawn with '#' for every wall cell and the room file's own characters
// for everything else, turned into the room file that the game reads.
#pragma once

#include <string>
#include <vector>

constexpr int DRAFT_ROWS = 30;
constexpr int DRAFT_COLS = 40;

// One fault of a draft, at a cell (rows and columns counted from 0 as in the game), or at row
// -1 for a fault of the whole draft.
struct DraftFault {
    int row, col;
    std::string what;
};

// Checks the draft's shape and contents (30 rows of 40 draft characters, one start, at most one
// switch, an exit or a cube picture, whole cube pictures) and gives every '#' the wall piece that
// fits its neighbours. Returns the room's 30 rows, or an empty vector with *faults filled.
std::vector<std::string> convert_draft(const std::vector<std::string>& draft,
                                       std::vector<DraftFault>* faults);
