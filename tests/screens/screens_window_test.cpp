// The screens and menus of the real game in a real window: splash, title, the main menu's
// cursor, the first room, the pause menu over it, and the menus' quit entries.
#include <gtest/gtest.h>

#include <string>

#include "level/level.h"
#include "render/render.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "test_support.h"
#include "xwindow.h"

namespace {

constexpr int CURSOR_X = 270;
constexpr int CURSOR_Y[3] = {0, 395, 416};   // by entry
constexpr int START_COL = 8, START_ROW = 6;  // the '9' of menu_room.map

// The menu background with the cursor beside entry and not beside the other.
bool shows_menu(BITMAP* shot, BITMAP* background, int entry) {
    return shot_shows_picture(shot, background) &&
           area_shows(shot, CURSOR_X, CURSOR_Y[entry], arrow_right_image) &&
           !area_shows(shot, CURSOR_X, CURSOR_Y[3 - entry], arrow_right_image);
}

// The first room as menu_room.map paints it: its corners, a statue, and the player at its start.
bool shows_room(BITMAP* shot) {
    return area_shows(shot, 0, 0, wall_top_left_image) &&
           area_shows(shot, 39 * TILE_SIZE, 29 * TILE_SIZE, wall_bottom_right_image) &&
           cell_shows_over_floor(shot, 14, 9, storage_cube_image) &&
           cell_shows_over_floor(shot, START_COL, START_ROW, core_south_image);
}

// Pixels of shot that differ from kept, outside the player's cell; with see_through only where
// the pause menu's picture is transparent.
int pixels_differing(BITMAP* shot, BITMAP* kept, bool see_through = false) {
    int differing = 0;
    const int mask = bitmap_mask_color(menu_image_alt);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            if (x / TILE_SIZE == START_COL && y / TILE_SIZE == START_ROW) continue;
            if (see_through && getpixel(menu_image_alt, x, y) != mask) continue;
            differing += getpixel(shot, x, y) != getpixel(kept, x, y);
        }
    return differing;
}

std::string see(const WindowGame& game, const std::string& name) {
    return " (see " + game.work_dir + "/" + name + ".bmp)";
}

class ScreensWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(shot_shows_picture(splash_image, title_screen_image));
        ASSERT_FALSE(shot_shows_picture(menu_image, menu_image_alt));
        ASSERT_TRUE(game.start({fixture_path("menu_room.map")})) << game.game_stderr();
    }
    // Waits for the main menu with its cursor beside entry.
    bool main_menu_at(int entry, const std::string& name) {
        return game.wait_for_picture(
            [&](BITMAP* shot) { return shows_menu(shot, menu_image, entry); }, 3000, name);
    }
    bool pause_menu_at(int entry, const std::string& name) {
        return game.wait_for_picture(
            [&](BITMAP* shot) { return shows_menu(shot, menu_image_alt, entry); }, 3000, name);
    }
    WindowGame game;
};

TEST_F(ScreensWindow, TitleMenuRoomPauseAndQuitFromThePause) {
    ASSERT_TRUE(game.wait_for_picture([](BITMAP* s) { return shot_shows_picture(s, splash_image); },
                                      3000, "splash"))
        << "no splash" << see(game, "splash");
    ASSERT_TRUE(game.wait_for_picture(
        [](BITMAP* s) { return shot_shows_picture(s, title_screen_image); }, 5000, "title"))
        << "no title after the splash" << see(game, "title");

    // ENTER leaves the title; let go before the 300 ms pause ends, it does not choose.
    game.tap_key("Return");
    ASSERT_TRUE(main_menu_at(1, "menu_1")) << "no main menu on entry 1" << see(game, "menu_1");
    game.tap_key("Down");
    EXPECT_TRUE(main_menu_at(2, "menu_2")) << "DOWN did not move the cursor" << see(game, "menu_2");
    game.tap_key("Up");
    EXPECT_TRUE(main_menu_at(1, "menu_1_again"))
        << "UP did not move the cursor back" << see(game, "menu_1_again");

    // ENTER on entry 1: the room of the command line.
    game.tap_key("Return");
    ASSERT_TRUE(game.wait_for_picture(shows_room, 3000, "room")) << "no room" << see(game, "room");
    BITMAP* room = game.screenshot("room_before_pause");
    ASSERT_NE(room, nullptr);

    // ESC let go during the menu's opening wait: the menu stays, over the room.
    game.tap_key("Escape");
    ASSERT_TRUE(pause_menu_at(1, "pause")) << "no pause menu" << see(game, "pause");
    BITMAP* pause = game.screenshot("pause_shown");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pixels_differing(pause, room, true), 0)
        << "the room does not show through the menu's transparent parts" << see(game, "pause");
    destroy_bitmap(pause);

    // A short ESC closes it. Held into the next frame it would open the menu again, so a press
    // that happened to last that long is given another try.
    bool closed = false;
    for (int attempt = 0; attempt < 3 && !closed; ++attempt) {
        game.hold_key("Escape", 45);
        closed = game.wait_for_picture(shows_room, 1500, "room_after_pause");
    }
    ASSERT_TRUE(closed) << "ESC did not close the pause menu" << see(game, "room_after_pause");
    BITMAP* after = game.screenshot("room_after_pause");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(pixels_differing(after, room), 0)
        << "the room is not as before the menu" << see(game, "room_after_pause");
    destroy_bitmap(after);
    destroy_bitmap(room);

    // Open again, DOWN, ENTER: the game ends with status 0.
    game.tap_key("Escape");
    ASSERT_TRUE(pause_menu_at(1, "pause_again")) << see(game, "pause_again");
    game.tap_key("Down");
    ASSERT_TRUE(pause_menu_at(2, "pause_entry_2")) << see(game, "pause_entry_2");
    game.tap_key("Return");
    EXPECT_EQ(game.wait_for_exit(5000), 0) << game.game_stderr();
}

TEST_F(ScreensWindow, MainMenuEntryTwoEndsTheGameWithStatusZero) {
    ASSERT_TRUE(game.wait_for_picture(
        [](BITMAP* s) { return shot_shows_picture(s, title_screen_image); }, 5000, "title"))
        << see(game, "title");
    game.tap_key("Return");
    ASSERT_TRUE(main_menu_at(1, "menu_1")) << see(game, "menu_1");
    game.tap_key("Down");
    ASSERT_TRUE(main_menu_at(2, "menu_2")) << see(game, "menu_2");
    game.tap_key("Return");
    EXPECT_EQ(game.wait_for_exit(5000), 0) << game.game_stderr();
}

// The whole run: fifteen rooms, each left by its exit in its first frame while RIGHT is held,
// then the ending, and the process ends with status 0.
TEST(WholeRun, FifteenRoomsThenTheEndingThenStatusZero) {
    WindowGame game;
    ASSERT_TRUE(game.start({fixture_path("exit_beside_start.map")})) << game.game_stderr();
    game.pass_title_and_menu();
    game.key_down("Right");
    const bool ending = game.wait_for_picture(
        [](BITMAP* s) { return shot_shows_picture(s, scene_image_2); }, 15000, "ending");
    game.key_up("Right");
    EXPECT_TRUE(ending) << "no ending after fifteen rooms" << see(game, "ending");
    EXPECT_TRUE(game.running()) << "the game ended before its ending";
    EXPECT_EQ(game.wait_for_exit(15000), 0) << game.game_stderr();
}

// The chord from the build's setting switches cheat mode on: its overlay appears, and TAB+Q
// then ends the game with status 0.
TEST(CheatWindow, ChordShowsTheOverlayAndTabQQuitsWithStatusZero) {
    WindowGame game;
    ASSERT_TRUE(game.start({fixture_path("menu_room.map")})) << game.game_stderr();
    game.pass_title_and_menu();
    ASSERT_TRUE(game.wait_for_picture(shows_room, 3000, "room")) << see(game, "room");
    const auto overlay = [](BITMAP* s) {
        return area_shows(s, CHEAT_OVERLAY_X, CHEAT_OVERLAY_Y, cheating_image);
    };
    BITMAP* before = game.screenshot("before_chord");
    ASSERT_NE(before, nullptr);
    EXPECT_FALSE(overlay(before)) << see(game, "before_chord");
    destroy_bitmap(before);
    std::vector<std::string> letters;
    for (int k : cheat_chord) letters.push_back(std::string(1, static_cast<char>('a' + k - KEY_A)));
    for (const std::string& l : letters) game.key_down(l);
    const bool shown = game.wait_for_picture(overlay, 3000, "overlay");
    for (const std::string& l : letters) game.key_up(l);
    EXPECT_TRUE(shown) << "no overlay after the chord" << see(game, "overlay");
    game.key_down("Tab");
    game.key_down("q");
    EXPECT_EQ(game.wait_for_exit(5000), 0) << game.game_stderr();
    game.key_up("q");
    game.key_up("Tab");
}

}  // namespace
