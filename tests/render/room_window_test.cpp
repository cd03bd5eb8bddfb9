// The real game in a real window: a room named on the command line is painted cell by cell as
// the tile drawing table says, and left Control restarts it (flash, then the same room again).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level.h"
#include "shell/shell.h"
#include "test_support.h"
#include "xwindow.h"

namespace {

// The room's start cell: the last '9' of the file.
constexpr int START_COL = 5, START_ROW = 10;
// A cell whose character is outside the table keeps its code, in the first room TILE_FLOOR.
constexpr int UNLISTED_COL = 15, UNLISTED_ROW = 15;

struct Painted {
    char c;
    BITMAP** image;
    bool over_floor;
};

// How a first-level room without a switch paints each character of its file.
const Painted painted_table[] = {
    {'0', &floor_tile_image, false},
    {'1', &wall_west_image, false},
    {'2', &wall_east_image, false},
    {'3', &wall_north_image, false},
    {'4', &wall_south_image, false},
    {'5', &wall_top_left_image, false},
    {'6', &wall_top_right_image, false},
    {'7', &wall_bottom_left_image, false},
    {'8', &wall_bottom_right_image, false},
    {'9', &floor_tile_image, false},     // a second start mark, on level 1
    {':', &teleport_tile_image, false},  // open: the room has no switch
    {';', &wall_corner_top_left_image, false},
    {'<', &wall_corner_top_right_image, false},
    {'=', &wall_corner_bottom_left_image, false},
    {'>', &wall_corner_bottom_right_image, false},
    {'?', &wall_fill_image, false},
    {'C', &companion_cube_top_left_image, true},
    {'D', &companion_cube_top_right_image, true},
    {'E', &companion_cube_bottom_left_image, true},
    {'F', &companion_cube_bottom_right_image, true},
    {'G', &storage_cube_image, true},
    {'s', &slime_image, false},
    {'@', &floor_tile_image, false},  // outside the table: the cell kept its first code, floor
};

bool cell_painted_as(BITMAP* shot, int col, int row, char c) {
    for (const Painted& p : painted_table) {
        if (p.c != c) continue;
        return p.over_floor ? cell_shows_over_floor(shot, col, row, *p.image)
                            : area_shows(shot, col * TILE_SIZE, row * TILE_SIZE, *p.image);
    }
    return false;
}

std::vector<std::string> room_rows() {
    std::vector<std::string> rows;
    std::string text = read_file(fixture_path("painted_room.map"));
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        rows.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return rows;
}

// The cells of shot that differ from the room's fresh start, as "(col,row)" texts.
std::vector<std::string> cells_off_the_start(BITMAP* shot, const std::vector<std::string>& rows) {
    std::vector<std::string> wrong;
    for (int row = 0; row < ROOM_ROWS; ++row)
        for (int col = 0; col < ROOM_COLS; ++col) {
            const bool ok = col == START_COL && row == START_ROW
                                ? cell_shows_over_floor(shot, col, row, core_south_image)
                                : cell_painted_as(shot, col, row, rows[row][col]);
            if (!ok) wrong.push_back("(" + std::to_string(col) + "," + std::to_string(row) + ")");
        }
    return wrong;
}

std::string joined(const std::vector<std::string>& cells) {
    std::string text;
    for (size_t i = 0; i < cells.size() && i < 12; ++i) text += cells[i] + " ";
    if (cells.size() > 12) text += "... (" + std::to_string(cells.size()) + " cells)";
    return text;
}

TEST(RoomWindow, CommandLineRoomIsPaintedByTheTableAndLeftControlRestartsIt) {
    const std::vector<std::string> rows = room_rows();
    ASSERT_EQ(rows.size(), 30u);
    ASSERT_EQ(rows[UNLISTED_ROW][UNLISTED_COL], '@');

    WindowGame game;
    ASSERT_TRUE(game.start({fixture_path("painted_room.map")})) << game.game_stderr();
    game.pass_title_and_menu();

    // The first room, as its file says.
    std::vector<std::string> wrong;
    const bool painted = game.wait_for_picture(
        [&](BITMAP* shot) {
            wrong = cells_off_the_start(shot, rows);
            return wrong.empty();
        },
        5000, "first_room");
    EXPECT_TRUE(painted) << "cells not as the table paints them: " << joined(wrong) << "\nsee "
                         << game.work_dir << "/first_room.bmp";

    // A few steps right: the player leaves the start cell.
    game.hold_key("Right", 400);
    BITMAP* moved = game.screenshot("moved");
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(area_shows(moved, START_COL * TILE_SIZE, START_ROW * TILE_SIZE, floor_tile_image))
        << "the player did not leave its start cell; see " << game.work_dir << "/moved.bmp";
    destroy_bitmap(moved);

    // Left Control held: every restarted room ends again at once, each time with the flash.
    game.key_down("Control_L");
    const bool flashed = game.wait_for_picture(
        [](BITMAP* shot) { return shot_shows_picture(shot, flash_image); }, 3000, "flash");
    game.key_up("Control_L");
    EXPECT_TRUE(flashed) << "no flash_image while left Control was held";

    // Released: the same room as at its start, the player back on its start cell facing south.
    const bool restarted = game.wait_for_picture(
        [&](BITMAP* shot) {
            wrong = cells_off_the_start(shot, rows);
            return wrong.empty();
        },
        5000, "restarted");
    EXPECT_TRUE(restarted) << "cells differ from the fresh room: " << joined(wrong) << "\nsee "
                           << game.work_dir << "/restarted.bmp";
    EXPECT_TRUE(game.running());
}

}  // namespace
