// The rules in the real game under Xvfb, with a room named on the command line: the arrow keys
// move the player (its picture turns with it), walking into the exit of a room without a switch
// finishes it, and in a room with a switch the exits open only once a statue stands on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level.h"
#include "shell/shell.h"
#include "test_support.h"
#include "xwindow.h"

namespace {

// Keys are held until the picture is right: every walk below ends against a wall, so holding
// longer changes nothing.
constexpr int PICTURE_WAIT_MS = 5000;

struct Cell {
    int col, row;
};

// Whether the cell of shot shows the given pictures drawn one over the other, first at bottom.
bool cell_shows_layers(BITMAP* shot, Cell cell, const std::vector<BITMAP*>& layers) {
    BITMAP* expected = create_bitmap(TILE_SIZE, TILE_SIZE);
    for (BITMAP* layer : layers) draw_sprite(expected, layer, 0, 0);
    const bool same = area_shows(shot, cell.col * TILE_SIZE, cell.row * TILE_SIZE, expected);
    destroy_bitmap(expected);
    return same;
}

std::string at(Cell c) {
    return "(" + std::to_string(c.col) + "," + std::to_string(c.row) + ")";
}

// Waits until the player's picture for the facing stands on cell and from is plain floor.
bool player_shown(WindowGame& game, BITMAP* core, Cell cell, Cell from, const std::string& name) {
    return game.wait_for_picture(
        [&](BITMAP* shot) {
            return cell_shows_layers(shot, cell, {floor_tile_image, core}) &&
                   cell_shows_layers(shot, from, {floor_tile_image});
        },
        PICTURE_WAIT_MS, name);
}

TEST(RulesWindow, ArrowKeysMoveThePlayerAndTheExitFinishesARoomWithoutSwitch) {
    WindowGame game;
    ASSERT_TRUE(game.start({fixture_path("walk_room.map")})) << game.game_stderr();
    game.pass_title_and_menu();
    const Cell start{5, 10};
    ASSERT_TRUE(player_shown(game, core_south_image, start, {6, 10}, "start"))
        << "no player at its start; see " << game.work_dir << "/start.bmp";

    // Each walk stops one cell before a wall; the player's picture faces the way it went.
    struct Walk {
        const char* keysym;
        BITMAP** core;
        Cell stop;
    };
    const Walk walks[] = {
        {"Right", &core_east_image, {8, 10}},
        {"Up", &core_north_image, {8, 8}},
        {"Left", &core_west_image, {4, 8}},
        {"Down", &core_south_image, {4, 11}},
    };
    Cell from = start;
    for (const Walk& w : walks) {
        game.key_down(w.keysym);
        const bool shown = player_shown(game, *w.core, w.stop, from, w.keysym);
        game.key_up(w.keysym);
        EXPECT_TRUE(shown) << w.keysym << ": the player is not shown at " << at(w.stop) << "; see "
                           << game.work_dir << "/" << w.keysym << ".bmp";
        from = w.stop;
    }
    // Open from the start: two steps right reach it and the level ends with the flash.
    game.key_down("Right");
    const bool flashed =
        game.wait_for_picture([](BITMAP* shot) { return shot_shows_picture(shot, flash_image); },
                              PICTURE_WAIT_MS, "flash");
    game.key_up("Right");
    EXPECT_TRUE(flashed) << "walking into the exit did not end the room";
    EXPECT_TRUE(game.running());
}

TEST(RulesWindow, StatueOnTheSwitchOpensTheExitsAndOnlyThenTheyFinishTheRoom) {
    WindowGame game;
    ASSERT_TRUE(game.start({fixture_path("switch_room.map")})) << game.game_stderr();
    game.pass_title_and_menu();
    const Cell statue_start{7, 10}, switch_cell{9, 10}, exits[] = {{8, 12}, {20, 5}};
    const auto closed_room = [&](BITMAP* shot) {
        return cell_shows_layers(shot, statue_start, {floor_tile_image, storage_cube_image}) &&
               cell_shows_layers(shot, switch_cell, {floor_tile_image, button_image}) &&
               cell_shows_layers(shot, exits[0], {floor_tile_image}) &&
               cell_shows_layers(shot, exits[1], {floor_tile_image});
    };
    ASSERT_TRUE(game.wait_for_picture(closed_room, PICTURE_WAIT_MS, "closed"))
        << "the room does not start with the statue off the switch and the exits closed; see "
        << game.work_dir << "/closed.bmp";

    // Right pushes the statue onto the switch; the wall behind it stops both.
    game.key_down("Right");
    const bool opened = game.wait_for_picture(
        [&](BITMAP* shot) {
            return cell_shows_layers(
                       shot, switch_cell,
                       {floor_tile_image, button_pressed_image, storage_cube_image}) &&
                   cell_shows_layers(shot, {8, 10}, {floor_tile_image, core_east_image}) &&
                   cell_shows_layers(shot, exits[0], {teleport_tile_image}) &&
                   cell_shows_layers(shot, exits[1], {teleport_tile_image});
        },
        PICTURE_WAIT_MS, "opened");
    game.key_up("Right");
    EXPECT_TRUE(opened) << "statue on the switch, but the exits are not shown open; see "
                        << game.work_dir << "/opened.bmp";

    // Down into the open exit below: the level ends, and the same room comes back closed.
    game.key_down("Down");
    const bool flashed =
        game.wait_for_picture([](BITMAP* shot) { return shot_shows_picture(shot, flash_image); },
                              PICTURE_WAIT_MS, "flash");
    game.key_up("Down");
    EXPECT_TRUE(flashed) << "walking into the open exit did not end the room";
    EXPECT_TRUE(game.wait_for_picture(closed_room, PICTURE_WAIT_MS, "next_room"))
        << "the next room (the same file) is not fresh; see " << game.work_dir << "/next_room.bmp";
}

}  // namespace
