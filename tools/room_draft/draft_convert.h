// Room drafts: a room drawn with '#' for every wall cell and the room file's own characters
// for everything else, turned into the room file that the game reads.
#pragma once

#include <string>
#include <vector>

#include "room_format.h"

// A fault of a draft: at a cell, at a whole row (col -1) or of the whole draft (row -1).
using DraftFault = RoomFault;

// Checks the draft's shape (ROOM_ROWS rows of ROOM_COLS draft characters: '#' or any tile
// character but a wall piece) and its contents by the room lint, and gives every '#' the wall
// piece that fits its neighbours. Returns the room's rows, or an empty vector with *faults filled.
std::vector<std::string> convert_draft(const std::vector<std::string>& draft,
                                       std::vector<DraftFault>* faults);
