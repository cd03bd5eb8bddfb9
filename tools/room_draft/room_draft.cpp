// plinth-room-draft: turns a room draft (walls drawn as '#') into a room file, giving every wall
// cell the piece that fits its neighbours so that the walls look continuous.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "wall_pieces.h"

constexpr int DRAFT_ROWS = 30;
constexpr int DRAFT_COLS = 40;
// Everything a draft may hold besides '#': floor, start, exit, the cube picture, statue,
// switch and blood, as the room file writes them.
static const std::string open_cells = "09:CDEFGrs";

static int usage() {
    std::cerr << "usage: plinth-room-draft DRAFT [ROOM_FILE]\n"
                 "  writes the room file (standard output when none is named)\n";
    return 2;
}

// Reports a fault in the draft at a cell, rows and columns counted from 0 as in the game.
static void fault(const char* path, int row, int col, const std::string& what) {
    std::cerr << path << ": row " << row << ", column " << col << ": " << what << "\n";
}

static bool read_draft(const char* path, std::vector<std::string>* rows) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << path << ": cannot read\n";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) rows->push_back(line);
    bool ok = static_cast<int>(rows->size()) == DRAFT_ROWS;
    if (!ok)
        std::cerr << path << ": " << rows->size() << " lines, a room has " << DRAFT_ROWS << "\n";
    for (int r = 0; r < static_cast<int>(rows->size()); ++r) {
        const std::string& row = (*rows)[r];
        if (static_cast<int>(row.size()) != DRAFT_COLS) {
            fault(path, r, 0, std::to_string(row.size()) + " characters, a row has 40");
            ok = false;
        }
        for (int c = 0; c < static_cast<int>(row.size()); ++c) {
            if (row[c] != '#' && open_cells.find(row[c]) == std::string::npos) {
                fault(path, r, c, std::string("'") + row[c] + "' is not a draft character");
                ok = false;
            }
        }
    }
    return ok;
}

static char at(const std::vector<std::string>& d, int row, int col) {
    if (row < 0 || row >= DRAFT_ROWS || col < 0 || col >= DRAFT_COLS) return '#';
    return d[row][col];
}

// The things a room needs to be played: one start, at most one switch, a way out, and whole
// cube pictures (C D over E F).
static bool check_contents(const char* path, const std::vector<std::string>& d) {
    bool ok = true;
    int starts = 0, switches = 0, ways_out = 0;
    for (int r = 0; r < DRAFT_ROWS; ++r) {
        for (int c = 0; c < DRAFT_COLS; ++c) {
            const char ch = d[r][c];
            starts += ch == '9';
            switches += ch == 'r';
            ways_out += ch == ':' || ch == 'C';
            if (ch == 'C' &&
                !(at(d, r, c + 1) == 'D' && at(d, r + 1, c) == 'E' && at(d, r + 1, c + 1) == 'F')) {
                fault(path, r, c, "the cube picture needs C D over E F");
                ok = false;
            }
        }
    }
    if (starts != 1) std::cerr << path << ": " << starts << " start cells, a room has one\n";
    if (switches > 1)
        std::cerr << path << ": " << switches << " switches, a room has at most one\n";
    if (ways_out == 0) std::cerr << path << ": no exit and no cube picture\n";
    return ok && starts == 1 && switches <= 1 && ways_out > 0;
}

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return usage();
    const char* path = argv[1];
    std::vector<std::string> draft;
    if (!read_draft(path, &draft) || !check_contents(path, draft)) return 1;

    std::vector<std::string> room = draft;
    bool ok = true;
    for (int r = 0; r < DRAFT_ROWS; ++r) {
        for (int c = 0; c < DRAFT_COLS; ++c) {
            if (draft[r][c] != '#') continue;
            const std::string around = wall_neighbours(draft, c, r);
            room[r][c] = wall_piece_for(around);
            if (room[r][c] == '\0') {
                fault(path, r, c,
                      "no wall piece fits (neighbours " + around.substr(0, 3) + "/" +
                          around.substr(3, 1) + "." + around.substr(4, 1) + "/" +
                          around.substr(5, 3) + "); thicken the wall");
                ok = false;
            }
        }
    }
    if (!ok) return 1;

    std::string text;
    for (const std::string& row : room) text += row + "\n";
    if (argc == 3) {
        std::ofstream out(argv[2], std::ios::binary);
        out << text;
        if (!out) {
            std::cerr << argv[2] << ": cannot write\n";
            return 1;
        }
    } else {
        std::cout << text;
    }
    return 0;
}
