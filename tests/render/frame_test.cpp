// One frame's painting after the tile layer: the switch, the player, the statues (at most 999),
// the tutorial text, the cheat overlay, the present and the erase of the player's cell; and
// the exits that open during a room, one present after redraw_open_exits paints them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level.h"
#include "render/render.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "test_support.h"

namespace {

int marker_colour() {
    return makecol(200, 40, 120);
}

// Whether the cell (col, row) of bmp shows the marker with image drawn over it.
bool cell_shows_over_marker(BITMAP* bmp, int col, int row, BITMAP* image) {
    BITMAP* cell = create_bitmap(TILE_SIZE, TILE_SIZE);
    clear_to_color(cell, marker_colour());
    if (image) draw_sprite(cell, image, 0, 0);
    bool same = true;
    for (int y = 0; y < TILE_SIZE; ++y)
        for (int x = 0; x < TILE_SIZE; ++x)
            same = same &&
                   getpixel(cell, x, y) == getpixel(bmp, col * TILE_SIZE + x, row * TILE_SIZE + y);
    destroy_bitmap(cell);
    return same;
}

// A floor room read as a level's room is (no command-line room), the player at (20, 15).
void set_up_floor_room(int on_level) {
    start_test_game();
    level = on_level;
    for (TileRow& row : tile_map) row.fill(TILE_FLOOR);
    player_col = 20;
    player_row = 15;
    has_switch = switch_pressed = 0;
    switch_x = switch_y = NO_SWITCH_POS;
    statue_count = 0;
    stamp_player_and_exits();
    tile_layer_pending = 1;
}

TEST(Statues, OnlyTheFirst999ListEntriesArePainted) {
    start_test_game();
    for (TileRow& row : tile_map) row.fill(100);  // paints nothing: the marker stays
    clear_to_color(backbuffer, marker_colour());
    player_col = 39;
    player_row = 29;
    switch_x = switch_y = NO_SWITCH_POS;
    tile_layer_pending = 1;
    // Entries 0 to 997 at (0, 0), entry 998 at (1, 0), entry 999 at (2, 0), the rest at (3, 0).
    statue_count = 1500;
    for (int i = 0; i < statue_count; ++i) {
        statue_cols[i] = i < 998 ? 0 : i == 998 ? 1 : i == 999 ? 2 : 3;
        statue_rows[i] = 0;
    }
    render_frame();
    EXPECT_TRUE(cell_shows_over_marker(screen, 0, 0, storage_cube_image));
    EXPECT_TRUE(cell_shows_over_marker(screen, 1, 0, storage_cube_image)) << "entry 998";
    EXPECT_TRUE(cell_shows_over_marker(screen, 2, 0, nullptr)) << "entry 999 was painted";
    EXPECT_TRUE(cell_shows_over_marker(screen, 3, 0, nullptr)) << "entries past 999 painted";
}

TEST(Statues, AreDrawnWithoutFloorAndCoverTheSwitch) {
    start_test_game();
    for (TileRow& row : tile_map) row.fill(100);
    clear_to_color(backbuffer, marker_colour());
    player_col = 39;
    player_row = 29;
    has_switch = 1;
    switch_x = 5 * TILE_SIZE;
    switch_y = 6 * TILE_SIZE;
    tile_layer_pending = 1;
    statue_count = 2;
    statue_cols[0] = 5, statue_rows[0] = 6;  // on the switch
    statue_cols[1] = 8, statue_rows[1] = 6;
    render_frame();
    BITMAP* both = create_bitmap(TILE_SIZE, TILE_SIZE);
    clear_to_color(both, marker_colour());
    draw_sprite(both, button_image, 0, 0);
    draw_sprite(both, storage_cube_image, 0, 0);
    EXPECT_TRUE(area_shows(screen, 5 * TILE_SIZE, 6 * TILE_SIZE, both));
    EXPECT_TRUE(cell_shows_over_marker(screen, 8, 6, storage_cube_image));
    destroy_bitmap(both);
}

TEST(Player, IsPaintedOverFloorFacingItsDirectionThenErased) {
    struct Case {
        char facing;
        BITMAP** image;
    };
    for (const Case& c : {Case{'n', &core_north_image}, Case{'s', &core_south_image},
                          Case{'e', &core_east_image}, Case{'w', &core_west_image}}) {
        set_up_floor_room(1);
        map_from_command_line = 1;  // no text over the picture
        facing = c.facing;
        clear_to_color(backbuffer, marker_colour());
        render_frame();
        EXPECT_TRUE(cell_shows_over_floor(screen, 20, 15, *c.image)) << c.facing;
        // After the present the cell is floor again, in the picture and in the map.
        EXPECT_EQ(tile_map[15][20], TILE_FLOOR) << c.facing;
        EXPECT_TRUE(area_shows(backbuffer, 20 * TILE_SIZE, 15 * TILE_SIZE, floor_tile_image));
    }
}

TEST(Erase, TheStartCellReadsFloorAfterTheFirstFrameAndPaintsFloor) {
    start_test_game();
    const std::string room =
        write_fixture("start.map", room_text({"", "", "", "0000000G00:000000000000009"}));
    command_line_room = room.c_str();
    level = 1;
    set_up_room();
    ASSERT_EQ(player_col, 25);
    ASSERT_EQ(player_row, 3);
    stamp_player_and_exits();
    render_frame();
    EXPECT_EQ(tile_map[3][25], TILE_FLOOR);
    EXPECT_TRUE(cell_shows_over_floor(screen, 25, 3, core_south_image)) << "the present";
    EXPECT_TRUE(area_shows(backbuffer, 25 * TILE_SIZE, 3 * TILE_SIZE, floor_tile_image));
    // Nothing else of the map changed.
    EXPECT_EQ(tile_map[3][7], TILE_STATUE);
    EXPECT_EQ(tile_map[3][10], TILE_EXIT);
}

struct TextCase {
    int level;
    std::vector<TutorialLine> lines;  // level, text, x, y
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class TutorialText : public ::testing::TestWithParam<TextCase> {};

// The frame with its text equals the same frame of a command-line room (which shows no text)
// with the lines written over it by textout_ex in white.
TEST_P(TutorialText, IsPaintedOnItsLevelAndHiddenForACommandLineRoom) {
    const TextCase& c = GetParam();
    set_up_floor_room(c.level);
    map_from_command_line = 1;
    render_frame();
    BITMAP* without_text = copy_of(screen);

    set_up_floor_room(c.level);
    render_frame();
    BITMAP* expected = copy_of(without_text);
    for (const TutorialLine& line : c.lines)
        textout_ex(expected, font, line.text, line.x, line.y, makecol(255, 255, 255), -1);
    EXPECT_TRUE(same_pixels(screen, expected));
    EXPECT_EQ(same_pixels(screen, without_text), c.lines.empty())
        << "the command-line room must show no text, a level room its text";
    destroy_bitmap(expected);
    destroy_bitmap(without_text);
}

std::vector<TextCase> text_cases() {
    std::vector<TextCase> cases = {
        {1,
         {{1, "Use the arrow keys to move. Walk into the candy to exit the room.", 21, 21},
          {1, "Press left control to restart level.", 21, 41}}},
        {2, {{2, "Try walking into an edge of the room...", 5, 5}}},
        {3, {{3, "These are statues. Practice pushing them around.", 5, 5}}},
        {4,
         {{4, "A switch requires a statue to be place on top of it for the candy to appear.", 5,
           5}}},
        {5, {{5, "Don't step into blood!", 21, 21}}},
    };
    for (int lvl = 6; lvl <= LAST_LEVEL; ++lvl) cases.push_back({lvl, {}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialText, ::testing::ValuesIn(text_cases()),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                             return "level_" + std::to_string(info.param.level);
                         });

// The present is a sprite draw: magenta in the back buffer leaves the screen as it was.
TEST(Present, LeavesTheScreenUnderMagentaPixelsOfTheBackBuffer) {
    start_test_game();
    for (TileRow& row : tile_map) row.fill(100);
    clear_to_color(backbuffer, makecol(255, 0, 255));
    clear_to_color(screen, marker_colour());
    player_col = 39;
    player_row = 29;
    switch_x = switch_y = NO_SWITCH_POS;
    tile_layer_pending = 1;
    render_frame();
    EXPECT_TRUE(cell_shows_over_marker(screen, 0, 0, nullptr));
    EXPECT_TRUE(cell_shows_over_marker(screen, 38, 28, nullptr));
    EXPECT_TRUE(cell_shows_over_floor(screen, 39, 29, core_south_image));
}

TEST(CheatOverlay, IsDrawnAt603_443OverTheFrameWhileCheatModeIsOn) {
    set_up_floor_room(7);
    render_frame();
    BITMAP* expected = copy_of(screen);
    draw_sprite(expected, cheating_image, 603, 443);
    EXPECT_FALSE(same_pixels(screen, expected)) << "the overlay would not show";

    set_up_floor_room(7);
    cheat_mode = 1;
    render_frame();
    EXPECT_TRUE(same_pixels(screen, expected));
    destroy_bitmap(expected);
}

// A push onto the switch in frame 3 (in the statue pass, after that frame's exit redraw): the
// pressed switch is covered by the statue, the exit is painted by frame 4's redraw and is on
// screen from frame 5's present.
TEST(OpenExits, AppearOnePresentAfterRedrawOpenExitsPaintsThem) {
    start_test_game();
    const std::string room =
        write_fixture("push.map", room_text({"", "", "", "", "", "0000090G0r0000000000:"}));
    command_line_room = room.c_str();
    level = 1;
    set_up_room();
    key[KEY_RIGHT] = 1;
    std::vector<bool> exit_open_on_screen, pressed;
    for (int frame = 1; frame <= 5; ++frame) {
        if (frame == 4) key[KEY_RIGHT] = 0;
        run_frame();
        exit_open_on_screen.push_back(
            area_shows(screen, 20 * TILE_SIZE, 5 * TILE_SIZE, teleport_tile_image));
        pressed.push_back(switch_pressed == 1);
        ASSERT_EQ(area_shows(screen, 20 * TILE_SIZE, 5 * TILE_SIZE, floor_tile_image),
                  !exit_open_on_screen.back())
            << "frame " << frame;
    }
    EXPECT_EQ(pressed, (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(exit_open_on_screen, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_TRUE(area_shows(backbuffer, 20 * TILE_SIZE, 5 * TILE_SIZE, teleport_tile_image));
}

}  // namespace
