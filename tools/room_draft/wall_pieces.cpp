#include "wall_pieces.h"

#include <array>

// Read the patterns as the 3x3 window around the cell without its centre:
//   NW N NE / W . E / SW S SE.
// A piece is named after where its floor lies (docs/walls.md): WALL_NORTH has floor to its
// north, WALL_TOP_LEFT floor north and west (the outer corner of a block of wall), and
// CORNER_TOP_LEFT floor only at its north-west diagonal (where a wall bends round a floor).
const std::vector<WallRule> wall_rules = {
    // Wall on all four sides: the fill, or an inner corner where one diagonal is open.
    {"########", '?'},
    {".#######", ';'},  // floor only up left
    {"##.#####", '<'},  // floor only up right
    {"#####.##", '='},  // floor only down left
    {"#######.", '>'},  // floor only down right
    // Floor on one side: a straight edge, whatever the diagonals hold on that side.
    {"*.*##*#*", '3'},  // floor to the north
    {"*#*##*.*", '4'},  // floor to the south: the wall's front face shows
    {"*#*.#*#*", '1'},  // floor to the west
    {"*#*#.*#*", '2'},  // floor to the east
    // Floor on two neighbouring sides: the outer corner of a block of wall.
    {"*.*.#*#*", '5'},  // floor north and west
    {"*.*#.*#*", '6'},  // floor north and east
    {"*#*.#*.*", '7'},  // floor south and west
    {"*#*#.*.*", '8'},  // floor south and east
};

static constexpr std::array<std::array<int, 2>, 8> neighbour_steps = {
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

std::string wall_neighbours(const std::vector<std::string>& draft, int col, int row) {
    std::string out;
    for (const auto& step : neighbour_steps) {
        const int c = col + step[0], r = row + step[1];
        const bool inside = r >= 0 && r < static_cast<int>(draft.size()) && c >= 0 &&
                            c < static_cast<int>(draft[r].size());
        out += (!inside || draft[r][c] == '#') ? '#' : '.';
    }
    return out;
}

static bool matches(const char* pattern, const std::string& neighbours) {
    for (size_t i = 0; i < neighbours.size(); ++i) {
        if (pattern[i] != '*' && pattern[i] != neighbours[i]) return false;
    }
    return true;
}

char wall_piece_for(const std::string& neighbours) {
    for (const WallRule& rule : wall_rules) {
        if (matches(rule.pattern, neighbours)) return rule.piece;
    }
    return '\0';
}
