/*
 * Converts a draft in two stages. The shape is checked first, because the later steps index the
 * full ROOM_ROWS by ROOM_COLS grid; then the contents are linted and each '#' is replaced by a
 * piece picked from its neighbours. Faults gather in one list, and rows are returned only while
 * that list is empty.
 */
#include "draft_convert.h"

#include "level/level.h"
#include "wall_pieces.h"

constexpr char DRAFT_WALL = '#';

// Everything a draft may hold: '#' for wall, and every other tile character as the room file
// writes it (the wall pieces are the converter's to choose).
static bool is_draft_character(char c) {
    if (c == DRAFT_WALL) return true;
    const int code = tile_code_of_char(c);
    // A negative code means that no tile has this character.
    return code >= 0 && !is_wall_piece(code);
}

static void check_shape(const std::vector<std::string>& d, std::vector<DraftFault>* faults) {
    // A wrong row count does not stop the check: the rows that exist are still examined, each over
    // its own length, so one run reports all shape faults.
    if (static_cast<int>(d.size()) != ROOM_ROWS)
        faults->push_back(
            {-1, -1, std::to_string(d.size()) + " rows, a room has " + std::to_string(ROOM_ROWS)});
    for (int r = 0; r < static_cast<int>(d.size()); ++r) {
        if (static_cast<int>(d[r].size()) != ROOM_COLS)
            faults->push_back({r, -1,
                               std::to_string(d[r].size()) + " characters, a row has " +
                                   std::to_string(ROOM_COLS)});
        for (int c = 0; c < static_cast<int>(d[r].size()); ++c) {
            if (!is_draft_character(d[r][c]))
                faults->push_back(
                    {r, c, std::string("'") + d[r][c] + "' is not a draft character"});
        }
    }
}

std::vector<std::string> convert_draft(const std::vector<std::string>& draft,
                                       std::vector<DraftFault>* faults) {
    faults->clear();
    check_shape(draft, faults);
    if (!faults->empty()) return {};
    // Lint faults do not stop the conversion, so they are reported together with walls that no
    // piece fits.
    lint_room_contents(draft, faults);

    std::vector<std::string> room = draft;
    for (int r = 0; r < ROOM_ROWS; ++r) {
        for (int c = 0; c < ROOM_COLS; ++c) {
            if (draft[r][c] != DRAFT_WALL) continue;
            // Neighbours are read from draft, not room: cells already converted in room no longer
            // hold '#' and would count as open.
            const std::string around = wall_neighbours(draft, c, r);
            room[r][c] = wall_piece_for(around);
            if (room[r][c] == '\0') {
                // The text shows the 3x3 window with '.' for the cell itself. A wall one cell wide
                // running north to south gives ".#./.../.#.".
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
