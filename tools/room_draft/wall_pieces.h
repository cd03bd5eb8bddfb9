// Wall pieces for room drafts: which of the thirteen wall characters a '#' cell of a draft
// becomes, chosen from its eight neighbours through one table of patterns.
#pragma once

#include <string>
#include <vector>

// One line of the table. pattern holds the eight neighbours in reading order (NW N NE W E SW
// S SE): '#' wall, '.' open (anything but wall), '*' either. The first line that matches wins.
struct WallRule {
    const char* pattern;
    char piece;
};

// The table, in matching order.
extern const std::vector<WallRule> wall_rules;

// Returns the eight-character neighbour string ('#' or '.') of cell (col, row) of a draft.
// Cells beyond the room's edge count as wall: on screen a wall at the edge runs on past it.
std::string wall_neighbours(const std::vector<std::string>& draft, int col, int row);

// Returns the piece for a neighbour string, or '\0' when no line of the table matches.
char wall_piece_for(const std::string& neighbours);
