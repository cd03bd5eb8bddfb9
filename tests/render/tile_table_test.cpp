// The tile layer of a room's first frame, cell by cell: what each code paints, over a back
// buffer that holds a marker colour, so that floor under an image, transparency and "nothing
// painted" all show in the presented picture.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "level/level.h"
#include "render/render.h"
#include "shell/shell.h"
#include "test_support.h"

namespace {

constexpr int CELL_COL = 10, CELL_ROW = 10;  // the cell under test
constexpr int UNLISTED = 100;                // a number that is no tile code

int marker_colour() {
    return makecol(200, 40, 120);
}

// Whether the 16x16 cell (col, row) of a equals that of b, pixel for pixel.
bool same_cell(BITMAP* a, BITMAP* b, int col, int row) {
    for (int y = 0; y < TILE_SIZE; ++y)
        for (int x = 0; x < TILE_SIZE; ++x)
            if (getpixel(a, col * TILE_SIZE + x, row * TILE_SIZE + y) !=
                getpixel(b, col * TILE_SIZE + x, row * TILE_SIZE + y))
                return false;
    return true;
}

// The marker with the images drawn over it in order, as draw_sprite draws them, at the cell.
BITMAP* expected_cell(const std::vector<BITMAP*>& images) {
    BITMAP* picture = create_bitmap(640, 480);
    clear_to_color(picture, marker_colour());
    for (BITMAP* image : images)
        draw_sprite(picture, image, CELL_COL * TILE_SIZE, CELL_ROW * TILE_SIZE);
    return picture;
}

struct TileCase {
    const char* name;
    int32_t code;
    int level;
    int has_switch, switch_pressed;
    std::vector<BITMAP**> painted;  // drawn at the cell in this order; none for nothing
    int from_command_line = 0;
};

void PrintTo(const TileCase& c, std::ostream* os) {
    *os << c.name;
}

class TileTable : public ::testing::TestWithParam<TileCase> {};

// The whole room holds a number that paints nothing, but for the cell under test; the player
// and the switch stand far from it.
void set_up_one_cell_room(const TileCase& c) {
    start_test_game();
    for (TileRow& row : tile_map) row.fill(UNLISTED);
    tile_map[CELL_ROW][CELL_COL] = c.code;
    level = c.level;
    map_from_command_line = c.from_command_line;
    player_col = 30;
    player_row = 20;
    has_switch = c.has_switch;
    switch_pressed = c.switch_pressed;
    switch_x = switch_y = NO_SWITCH_POS;
    if (has_switch) {
        switch_x = 35 * TILE_SIZE;
        switch_y = 25 * TILE_SIZE;
    }
    statue_count = 0;
    tile_layer_pending = 1;
    clear_to_color(backbuffer, marker_colour());
}

// The cell images of a case, but floor, swapped for copies with a transparent corner for the
// test's length, so that floor painted (or not) under each shows whatever the art.
struct HoledImages {
    std::vector<std::pair<BITMAP**, BITMAP*>> originals;
    explicit HoledImages(const std::vector<BITMAP**>& handles) {
        for (BITMAP** h : handles) {
            if (h == &floor_tile_image) continue;
            BITMAP* holed = create_bitmap((*h)->w, (*h)->h);
            blit(*h, holed, 0, 0, 0, 0, (*h)->w, (*h)->h);
            rectfill(holed, 0, 0, 5, 5, bitmap_mask_color(holed));
            originals.push_back({h, *h});
            *h = holed;
        }
    }
    ~HoledImages() {
        for (auto& [handle, original] : originals) {
            destroy_bitmap(*handle);
            *handle = original;
        }
    }
};

TEST_P(TileTable, PaintsTheCellAsTheTableSays) {
    const TileCase& c = GetParam();
    set_up_one_cell_room(c);  // brings the game and its images up first
    const HoledImages holed(c.painted);
    render_frame();

    std::vector<BITMAP*> images;
    for (BITMAP** handle : c.painted) images.push_back(*handle);
    BITMAP* want = expected_cell(images);
    EXPECT_TRUE(same_cell(screen, want, CELL_COL, CELL_ROW));
    EXPECT_TRUE(same_cell(backbuffer, want, CELL_COL, CELL_ROW));
    // Its neighbour holds a number outside the table: nothing painted there.
    EXPECT_TRUE(same_cell(screen, want, CELL_COL + 1, CELL_ROW));
    EXPECT_EQ(tile_layer_pending, 0);
    destroy_bitmap(want);
}

std::vector<TileCase> tile_cases() {
    BITMAP** F = &floor_tile_image;
    return {
        {"floor", TILE_FLOOR, 1, 0, 0, {F}},
        {"wall_west", TILE_WALL_WEST, 1, 0, 0, {&wall_west_image}},
        {"wall_east", TILE_WALL_EAST, 1, 0, 0, {&wall_east_image}},
        {"wall_north", TILE_WALL_NORTH, 1, 0, 0, {&wall_north_image}},
        {"wall_south", TILE_WALL_SOUTH, 1, 0, 0, {&wall_south_image}},
        {"wall_top_left", TILE_WALL_TOP_LEFT, 1, 0, 0, {&wall_top_left_image}},
        {"wall_top_right", TILE_WALL_TOP_RIGHT, 1, 0, 0, {&wall_top_right_image}},
        {"wall_bottom_left", TILE_WALL_BOTTOM_LEFT, 1, 0, 0, {&wall_bottom_left_image}},
        {"wall_bottom_right", TILE_WALL_BOTTOM_RIGHT, 1, 0, 0, {&wall_bottom_right_image}},
        {"start_mark_level_1", TILE_PLAYER, 1, 0, 0, {F}},
        {"start_mark_level_2", TILE_PLAYER, 2, 0, 0, {F}},
        {"start_mark_level_3", TILE_PLAYER, 3, 0, 0, {&teleport_tile_image}},
        {"start_mark_level_3_command_line", TILE_PLAYER, 3, 0, 0, {&teleport_tile_image}, 1},
        {"start_mark_level_4", TILE_PLAYER, 4, 0, 0, {F}},
        {"exit_without_switch", TILE_EXIT, 1, 0, 0, {&teleport_tile_image}},
        {"exit_switch_not_pressed", TILE_EXIT, 1, 1, 0, {F}},
        {"exit_switch_pressed", TILE_EXIT, 1, 1, 1, {&teleport_tile_image}},
        {"corner_top_left", TILE_CORNER_TOP_LEFT, 1, 0, 0, {&wall_corner_top_left_image}},
        {"corner_top_right", TILE_CORNER_TOP_RIGHT, 1, 0, 0, {&wall_corner_top_right_image}},
        {"corner_bottom_left", TILE_CORNER_BOTTOM_LEFT, 1, 0, 0, {&wall_corner_bottom_left_image}},
        {"corner_bottom_right",
         TILE_CORNER_BOTTOM_RIGHT,
         1,
         0,
         0,
         {&wall_corner_bottom_right_image}},
        {"wall_fill", TILE_WALL_FILL, 1, 0, 0, {&wall_fill_image}},
        {"cube_top_left", TILE_CUBE_TOP_LEFT, 1, 0, 0, {F, &companion_cube_top_left_image}},
        {"cube_top_right", TILE_CUBE_TOP_RIGHT, 1, 0, 0, {F, &companion_cube_top_right_image}},
        {"cube_bottom_left",
         TILE_CUBE_BOTTOM_LEFT,
         1,
         0,
         0,
         {F, &companion_cube_bottom_left_image}},
        {"cube_bottom_right",
         TILE_CUBE_BOTTOM_RIGHT,
         1,
         0,
         0,
         {F, &companion_cube_bottom_right_image}},
        {"statue", TILE_STATUE, 1, 0, 0, {F, &storage_cube_image}},
        {"switch_not_pressed", TILE_SWITCH, 1, 1, 0, {F, &button_image}},
        {"switch_pressed", TILE_SWITCH, 1, 1, 1, {F, &button_pressed_image}},
        {"blood_alone", TILE_BLOOD, 1, 0, 0, {&slime_image}},
        {"unlisted_16", 16, 1, 0, 0, {}},
        {"unlisted_18", 18, 1, 0, 0, {}},
        {"unlisted_24", 24, 1, 0, 0, {}},
        {"unlisted_65", 65, 3, 0, 0, {}},
        {"unlisted_minus_20", EMPTY_ENTRY, 1, 0, 0, {}},
    };
}

INSTANTIATE_TEST_SUITE_P(Codes, TileTable, ::testing::ValuesIn(tile_cases()),
                         [](const ::testing::TestParamInfo<TileCase>& info) {
                             return std::string(info.param.name);
                         });

// The tile layer is painted in the first frame of a room only: a later frame leaves a cell
// whose code changed as it was painted.
TEST(TileLayer, IsPaintedOnlyInTheFirstFrameOfARoom) {
    set_up_one_cell_room({"wall", TILE_WALL_FILL, 1, 0, 0, {}});
    render_frame();
    tile_map[CELL_ROW][CELL_COL] = TILE_BLOOD;
    render_frame();
    BITMAP* want = expected_cell({wall_fill_image});
    EXPECT_TRUE(same_cell(screen, want, CELL_COL, CELL_ROW));
    destroy_bitmap(want);

    tile_layer_pending = 1;  // as the next room's set-up leaves it
    render_frame();
    want = expected_cell({wall_fill_image, slime_image});  // blood over the kept wall
    EXPECT_TRUE(same_cell(screen, want, CELL_COL, CELL_ROW));
    destroy_bitmap(want);
}

}  // namespace
