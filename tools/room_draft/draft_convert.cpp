#include "draft_convert.h"

#include "wall_pieces.h"

// Everything a draft may hold besides '#': floor, start, exit, the cube picture, statue,
// switch and blood, as the room file writes them.
static const std::string open_cells = "09:CDEFGrs";

static char at(const std::vector<std::string>& d, int row, int col) {
    if (row < 0 || row >= DRAFT_ROWS || col < 0 || col >= DRAFT_COLS) return '#';
    return d[row][col];
}

static void check_shape(const std::vector<std::string>& d, std::vector<DraftFault>* faults) {
    if (static_cast<int>(d.size()) != DRAFT_ROWS)
        faults->push_back({-1, 0, std::to_string(d.size()) + " rows, a room has 30"});
    for (int r = 0; r < static_cast<int>(d.size()); ++r) {
        if (static_cast<int>(d[r].size()) != DRAFT_COLS)
            faults->push_back({r, 0, std::to_string(d[r].size()) + " characters, a row has 40"});
        for (int c = 0; c < static_cast<int>(d[r].size()); ++c) {
            if (d[r][c] != '#' && open_cells.find(d[r][c]) == std::string::npos)
                faults->push_back(
                    {r, c, std::string("'") + d[r][c] + "' is not a draft character"});
        }
    }
}

// The things a room needs to be played: one start, at most one switch, a way out, and whole
// cube pictures (C D over E F).
static void check_contents(const std::vector<std::string>& d, std::vector<DraftFault>* faults) {
    int starts = 0, switches = 0, ways_out = 0;
    for (int r = 0; r < DRAFT_ROWS; ++r) {
        for (int c = 0; c < DRAFT_COLS; ++c) {
            const char ch = d[r][c];
            starts += ch == '9';
            switches += ch == 'r';
            ways_out += ch == ':' || ch == 'C';
            if (ch == 'C' &&
                !(at(d, r, c + 1) == 'D' && at(d, r + 1, c) == 'E' && at(d, r + 1, c + 1) == 'F'))
                faults->push_back({r, c, "the cube picture needs C D over E F"});
        }
    }
    if (starts != 1)
        faults->push_back({-1, 0, std::to_string(starts) + " start cells, a room has one"});
    if (switches > 1)
        faults->push_back({-1, 0, std::to_string(switches) + " switches, a room has at most one"});
    if (ways_out == 0) faults->push_back({-1, 0, "no exit and no cube picture"});
}

std::vector<std::string> convert_draft(const std::vector<std::string>& draft,
                                       std::vector<DraftFault>* faults) {
    faults->clear();
    check_shape(draft, faults);
    if (!faults->empty()) return {};
    check_contents(draft, faults);

    std::vector<std::string> room = draft;
    for (int r = 0; r < DRAFT_ROWS; ++r) {
        for (int c = 0; c < DRAFT_COLS; ++c) {
            if (draft[r][c] != '#') continue;
            const std::string around = wall_neighbours(draft, c, r);
            room[r][c] = wall_piece_for(around);
            if (room[r][c] == '\0') {
                faults->push_back({r, c,
                                   "no wall piece fits (neighbours " + around.substr(0, 3) + "/" +
                                       around.substr(3, 1) + "." + around.substr(4, 1) + "/" +
                                       around.substr(5, 3) + "); a wall is two cells thick"});
            }
        }
    }
    if (!faults->empty()) return {};
    return room;
}
