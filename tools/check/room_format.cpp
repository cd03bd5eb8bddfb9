/*
 * Checks a room file against what the room reader makes of it and words each difference as one
 * line of text. check_room_format splits the file into rows, notes rows and cells that would not
 * be read as written, and corrects its own copy to match the reader. It hands that copy to
 * lint_room_contents, which judges start, switch, way out and cube pictures and can also be called
 * alone on rows from elsewhere. Both collect RoomFault entries, which room_fault_text turns into
 * text at the end.
 */
#include "room_format.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "level/level.h"

static std::string cell_name(int row, int col) {
    return "row " + std::to_string(row) + ", column " + std::to_string(col);
}

// The row is tested first, so a fault with row -1 concerns the whole room whatever its column
// holds. {3, -1, "x"} gives "row 3: x", and {3, 5, "x"} gives "row 3, column 5: x".
std::string room_fault_text(const RoomFault& fault) {
    if (fault.row < 0) return fault.what;
    if (fault.col < 0) return "row " + std::to_string(fault.row) + ": " + fault.what;
    return cell_name(fault.row, fault.col) + ": " + fault.what;
}

// The casts matter for bytes above 0x7f where char is signed: isprint must not be given a negative
// value, and the byte 0xe9 would be widened to 0xffffffe9 before printing instead of giving
// "0xe9".
static std::string shown(char c) {
    if (isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
    char hex[8];
    snprintf(hex, sizeof hex, "0x%02x", static_cast<unsigned char>(c));
    return hex;
}

struct Cell {
    int row, col;
};

// The character at a cell, or '\0' outside the rows given.
static char at(const std::vector<std::string>& rows, int row, int col) {
    // Rows may differ in length, so the column is checked against its own row and not against
    // ROOM_COLS.
    if (row < 0 || row >= static_cast<int>(rows.size())) return '\0';
    if (col < 0 || col >= static_cast<int>(rows[row].size())) return '\0';
    return rows[row][col];
}

// Takes rows of any number and length, since neighbours are read through at(). New faults go
// behind those already in the list.
void lint_room_contents(const std::vector<std::string>& rows, std::vector<RoomFault>* faults) {
    const char start = char_of_tile_code(TILE_PLAYER), switch_char = char_of_tile_code(TILE_SWITCH);
    const char cube_tl = char_of_tile_code(TILE_CUBE_TOP_LEFT),
               cube_tr = char_of_tile_code(TILE_CUBE_TOP_RIGHT);
    const char cube_bl = char_of_tile_code(TILE_CUBE_BOTTOM_LEFT),
               cube_br = char_of_tile_code(TILE_CUBE_BOTTOM_RIGHT);
    std::vector<Cell> starts, switches, broken_cubes;
    bool has_way_out = false;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int col = 0; col < static_cast<int>(rows[row].size()); ++col) {
            const int code = tile_code_of_char(rows[row][col]);
            if (code == TILE_PLAYER) starts.push_back({row, col});
            if (code == TILE_SWITCH) switches.push_back({row, col});
            // The range test needs the four cube codes to be consecutive, from top left to bottom
            // right. One quarter is enough to count as a way out here; wrong neighbours of a top
            // left quarter are a separate fault.
            if (code == TILE_EXIT || (code >= TILE_CUBE_TOP_LEFT && code <= TILE_CUBE_BOTTOM_RIGHT))
                has_way_out = true;
            // The picture is checked from its top left quarter, so a broken one is reported once,
            // at that cell. In the last row or column, at() gives '\0' for the missing neighbours
            // and the test fails as it should.
            if (code == TILE_CUBE_TOP_LEFT &&
                !(at(rows, row, col + 1) == cube_tr && at(rows, row + 1, col) == cube_bl &&
                  at(rows, row + 1, col + 1) == cube_br))
                broken_cubes.push_back({row, col});
        }
    }
    const std::string start_name = std::string("start cell '") + start + "'";
    if (starts.empty()) faults->push_back({-1, -1, "no " + start_name});
    // The last start and the last switch in reading order count; the others stay in the room.
    for (size_t k = 0; k + 1 < starts.size(); ++k)
        faults->push_back({starts[k].row, starts[k].col,
                           "more than one " + start_name +
                               "; this one blocks like a wall, the start is at " +
                               cell_name(starts.back().row, starts.back().col)});
    // Written as k + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // list. A room without a switch gets no fault.
    for (size_t k = 0; k + 1 < switches.size(); ++k)
        faults->push_back({switches[k].row, switches[k].col,
                           std::string("more than one switch '") + switch_char +
                               "'; the switch is at " +
                               cell_name(switches.back().row, switches.back().col)});
    if (!has_way_out)
        faults->push_back({-1, -1,
                           std::string("no exit '") + char_of_tile_code(TILE_EXIT) +
                               "' and no cube picture '" + cube_tl + "' to '" + cube_br + "'"});
    for (const Cell& c : broken_cubes)
        faults->push_back({c.row, c.col,
                           std::string("the cube picture needs ") + cube_tl + " " + cube_tr +
                               " over " + cube_bl + " " + cube_br});
}

// True says only that the file could be opened: the faults are in warnings, added behind what the
// caller had there. An empty file also returns true, with warnings about its rows, start and way
// out.
bool check_room_format(const std::string& path, std::vector<std::string>* warnings) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<std::string> tokens;
    // Reading by whitespace drops blank lines and the carriage returns of Windows line ends. A
    // space inside a row splits it into two tokens that both count as rows, so row numbers here
    // count tokens, not lines of the file.
    for (std::string token; in >> token;) tokens.push_back(token);

    std::vector<RoomFault> faults;
    const std::string rows =
        std::to_string(tokens.size()) + " rows, a room has " + std::to_string(ROOM_ROWS);
    if (tokens.size() < ROOM_ROWS)
        faults.push_back({-1, -1, rows + ": the missing rows stay floor"});
    if (tokens.size() > ROOM_ROWS)
        faults.push_back(
            {-1, -1,
             rows + ": the rows from row " + std::to_string(ROOM_ROWS) + " on are never read"});

    // The part of the file that the reader reads, with the characters outside the table as floor.
    std::vector<std::string> read(tokens.begin(),
                                  tokens.begin() + std::min<size_t>(tokens.size(), ROOM_ROWS));
    for (int row = 0; row < static_cast<int>(read.size()); ++row) {
        std::string& token = read[row];
        if (token.size() != ROOM_COLS)
            faults.push_back({row, -1,
                              std::to_string(token.size()) + " characters, a row has " +
                                  std::to_string(ROOM_COLS) +
                                  (token.size() > ROOM_COLS ? ": the rest is never read"
                                                            : ": the missing cells stay floor")});
        // Cut only after the fault above has given the full length. The characters cut off are not
        // checked as tiles and do not count as contents, so a start beyond the last column is
        // reported as missing.
        if (token.size() > ROOM_COLS) token.resize(ROOM_COLS);
        for (int col = 0; col < static_cast<int>(token.size()); ++col) {
            if (tile_code_of_char(token[col]) >= 0) continue;
            faults.push_back(
                {row, col, shown(token[col]) + " is not a tile character; the cell stays floor"});
            // The lint below then sees the cell as the warning describes it.
            token[col] = char_of_tile_code(TILE_FLOOR);
        }
    }
    lint_room_contents(read, &faults);
    for (const RoomFault& f : faults) warnings->push_back(room_fault_text(f));
    return true;
}
