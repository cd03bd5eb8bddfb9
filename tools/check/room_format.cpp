#include "room_format.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "level/level.h"

static std::string cell_name(int row, int col) {
    return "row " + std::to_string(row) + ", column " + std::to_string(col);
}

static std::string shown(char c) {
    if (isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
    char hex[8];
    snprintf(hex, sizeof hex, "0x%02x", static_cast<unsigned char>(c));
    return hex;
}

struct Cell {
    int row, col;
};

bool check_room_format(const std::string& path, std::vector<std::string>* warnings) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);

    auto warn = [&](const std::string& text) { warnings->push_back(text); };
    const std::string rows =
        std::to_string(tokens.size()) + " rows, a room has " + std::to_string(ROOM_ROWS);
    if (tokens.size() < ROOM_ROWS) warn(rows + ": the missing rows stay floor");
    if (tokens.size() > ROOM_ROWS)
        warn(rows + ": the rows from row " + std::to_string(ROOM_ROWS) + " on are never read");

    std::vector<Cell> starts, switches;
    bool has_exit = false;
    for (int row = 0; row < ROOM_ROWS && row < static_cast<int>(tokens.size()); ++row) {
        const std::string& token = tokens[row];
        if (token.size() != ROOM_COLS)
            warn("row " + std::to_string(row) + ": " + std::to_string(token.size()) +
                 " characters, a row has " + std::to_string(ROOM_COLS) +
                 (token.size() > ROOM_COLS ? ": the rest is never read"
                                           : ": the missing cells stay floor"));
        for (int col = 0; col < ROOM_COLS && col < static_cast<int>(token.size()); ++col) {
            const int code = tile_code_of_char(token[col]);
            if (code < 0) {
                warn(cell_name(row, col) + ": " + shown(token[col]) +
                     " is not a tile character; the cell stays floor");
            } else if (code == TILE_PLAYER) {
                starts.push_back({row, col});
            } else if (code == TILE_SWITCH) {
                switches.push_back({row, col});
            } else if (code == TILE_EXIT ||
                       (code >= TILE_CUBE_TOP_LEFT && code <= TILE_CUBE_BOTTOM_RIGHT)) {
                has_exit = true;
            }
        }
    }

    if (starts.empty()) warn("no start cell '9'");
    // The last start and the last switch in reading order count; the others stay in the room.
    for (size_t k = 0; k + 1 < starts.size(); ++k)
        warn(cell_name(starts[k].row, starts[k].col) +
             ": more than one start cell '9'; this one blocks like a wall, the start is at " +
             cell_name(starts.back().row, starts.back().col));
    for (size_t k = 0; k + 1 < switches.size(); ++k)
        warn(cell_name(switches[k].row, switches[k].col) +
             ": more than one switch 'r'; the switch is at " +
             cell_name(switches.back().row, switches.back().col));
    if (!has_exit) warn("no exit ':' and no cube picture 'C' to 'F'");
    return true;
}
