// -fullscreen on a big desktop: the real game fills the screen with its picture enlarged by a
// whole factor, centred, every pixel a crisp square, black around; the keys still play, and
// the pause menu still quits.
#include <gtest/gtest.h>

#include <string>

#include "level/level.h"
#include "render/render.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "test_support.h"
#include "xwindow.h"

namespace {

struct Desktop {
    const char* name;
    int w, h;
    int scale;
};

// The case's name in test listings, in place of its bytes.
void PrintTo(const Desktop& d, std::ostream* out) {
    *out << d.name;
}

const Desktop desktops[] = {
    {"full_hd_at_2x", 1920, 1080, 2},
    {"qhd_at_3x", 2560, 1440, 3},
};

// Room 1's start cell.
constexpr int START_COL = 6, START_ROW = 16;

// Room 1 as its first frame paints it, drawn by the game's own code headless.
BITMAP* first_frame_of_room_1() {
    start_test_game();
    level = 1;
    set_up_room();
    run_frame();
    BITMAP* picture = create_bitmap(640, 480);
    blit(screen, picture, 0, 0, 0, 0, 640, 480);
    return picture;
}

long pixels_differing(BITMAP* a, BITMAP* b) {
    long differ = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) differ += getpixel(a, x, y) != getpixel(b, x, y);
    return differ;
}

// Pixels of the whole screen that are not the picture pixel of their square, or not black
// around the picture.
long pixels_off_the_enlarged_picture(BITMAP* root, BITMAP* picture, int scale) {
    const int left = (root->w - 640 * scale) / 2, top = (root->h - 480 * scale) / 2;
    const int black = makecol(0, 0, 0);
    long off = 0;
    for (int y = 0; y < root->h; ++y)
        for (int x = 0; x < root->w; ++x) {
            const int px = x - left, py = y - top;
            const bool inside = px >= 0 && py >= 0 && px < 640 * scale && py < 480 * scale;
            const int want = inside ? getpixel(picture, px / scale, py / scale) : black;
            off += getpixel(root, x, y) != want;
        }
    return off;
}

class ScaledFullScreen : public testing::TestWithParam<Desktop> {};

TEST_P(ScaledFullScreen, ShowsTheRoomEnlargedAndTakesTheKeys) {
    const Desktop& d = GetParam();
    BITMAP* expected = first_frame_of_room_1();
    WindowGame game;
    game.screen_w = d.w;
    game.screen_h = d.h;
    game.picture_scale = d.scale;
    ASSERT_TRUE(game.start({"-fullscreen"}))
        << "no window of the desktop's size; " << game.game_stderr();
    game.pass_title_and_menu();

    // The room, exactly as the game paints it at 640x480, each cell d.scale * 16 pixels wide.
    ASSERT_TRUE(game.wait_for_picture(
        [&](BITMAP* shot) { return pixels_differing(shot, expected) == 0; }, 5000, "room"))
        << "see " << game.work_dir << "/room.bmp";
    BITMAP* root = load_bitmap((game.work_dir + "/room_root.bmp").c_str(), nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->w, d.w);
    EXPECT_EQ(root->h, d.h);
    EXPECT_EQ(pixels_off_the_enlarged_picture(root, expected, d.scale), 0)
        << "see " << game.work_dir << "/room_root.bmp";
    destroy_bitmap(root);

    // Right held for a moment: the core stands a cell or two on, facing east (a tap may span
    // two 80 ms frames).
    game.tap_key("Right");
    EXPECT_TRUE(game.wait_for_picture(
        [](BITMAP* shot) {
            const bool moved =
                cell_shows_over_floor(shot, START_COL + 1, START_ROW, core_east_image) ||
                cell_shows_over_floor(shot, START_COL + 2, START_ROW, core_east_image);
            return moved &&
                   area_shows(shot, START_COL * TILE_SIZE, START_ROW * TILE_SIZE, floor_tile_image);
        },
        3000, "moved"))
        << "see " << game.work_dir << "/moved.bmp";

    // Escape, Down, Enter: the pause menu's second entry ends the game with status 0.
    game.tap_key("Escape");
    EXPECT_TRUE(game.wait_for_picture(
        [](BITMAP* shot) { return shot_shows_picture(shot, menu_image_alt); }, 3000, "pause"));
    game.tap_key("Down");
    sleep_ms(200);
    game.tap_key("Return");
    EXPECT_EQ(game.wait_for_exit(10000), 0) << game.game_stderr();
    destroy_bitmap(expected);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScaledFullScreen, testing::ValuesIn(desktops),
                         [](const testing::TestParamInfo<Desktop>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
