// The scaled present: the 640x480 picture on a bigger display, enlarged by the largest whole
// factor that fits, centred, every pixel a crisp square, black around it.
#include <gtest/gtest.h>

#include "shell/display.h"
#include "shell/shell.h"
#include "test_support.h"

namespace {

struct Display {
    const char* name;
    int w, h;
    int scale;  // 0: the picture does not fit
    int x, y;
};

// The case's name in test listings, in place of its bytes.
void PrintTo(const Display& c, std::ostream* out) {
    *out << c.name;
}

const Display displays[] = {
    {"same_size", 640, 480, 1, 0, 0},        {"full_hd", 1920, 1080, 2, 320, 60},
    {"qhd", 2560, 1440, 3, 320, 0},          {"sxga", 1280, 1024, 2, 0, 32},
    {"just_short", 1279, 1080, 1, 319, 300}, {"too_narrow", 600, 480, 0, 0, 0},
    {"too_low", 800, 479, 0, 0, 0},
};

class ScaledPresent : public testing::TestWithParam<Display> {
protected:
    void SetUp() override {
        start_test_game();
        game_screen = screen;
    }
    void TearDown() override {
        screen = game_screen;
        display_bitmap = nullptr;
        display_picture = nullptr;
        display_scale = 1;
    }
    BITMAP* game_screen = nullptr;
};

// A picture in which neighbouring pixels differ, so that a pixel out of place shows.
void paint_pattern(BITMAP* picture) {
    for (int y = 0; y < PICTURE_H; ++y)
        for (int x = 0; x < PICTURE_W; ++x)
            putpixel(picture, x, y, makecol((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255));
}

TEST_P(ScaledPresent, FillsTheDisplayByTheLargestWholeFactor) {
    const Display& d = GetParam();
    EXPECT_EQ(picture_scale_for(d.w, d.h), d.scale);
    BITMAP* target = create_bitmap(d.w, d.h);
    ASSERT_NE(target, nullptr);
    clear_to_color(target, makecol(255, 255, 255));
    const bool shown = show_picture_on(target);
    ASSERT_EQ(shown, d.scale > 0);
    if (!shown) {
        EXPECT_EQ(screen, game_screen) << "a display that cannot show the picture changes nothing";
        EXPECT_EQ(display_bitmap, nullptr);
        destroy_bitmap(target);
        return;
    }
    EXPECT_NE(screen, target) << "the game draws on a 640x480 picture, not on the display";
    EXPECT_EQ(screen->w, PICTURE_W);
    EXPECT_EQ(screen->h, PICTURE_H);
    EXPECT_EQ(display_scale, d.scale);
    EXPECT_EQ(display_x, d.x);
    EXPECT_EQ(display_y, d.y);

    paint_pattern(screen);
    show_and_wait(80);
    ASSERT_EQ(rest_calls, std::vector<unsigned>{80});
    long wrong = 0, black_outside = 0, outside = 0;
    for (int y = 0; y < d.h; ++y)
        for (int x = 0; x < d.w; ++x) {
            const int px = x - d.x, py = y - d.y;
            const bool inside =
                px >= 0 && py >= 0 && px < PICTURE_W * d.scale && py < PICTURE_H * d.scale;
            const int got = getpixel(target, x, y);
            if (inside) {
                wrong += got != getpixel(screen, px / d.scale, py / d.scale);
            } else {
                ++outside;
                black_outside += got == makecol(0, 0, 0);
            }
        }
    EXPECT_EQ(wrong, 0) << "pixels of the display that are not their picture pixel";
    EXPECT_EQ(black_outside, outside) << "the display around the picture is not all black";
    destroy_bitmap(screen);
    destroy_bitmap(target);
}

INSTANTIATE_TEST_SUITE_P(Displays, ScaledPresent, testing::ValuesIn(displays),
                         [](const testing::TestParamInfo<Display>& info) {
                             return std::string(info.param.name);
                         });

// Without a scaled display, the wait is only the wait: the screen is the picture itself.
TEST(ScaledPresent, WithoutADisplayTheWaitIsRestAlone) {
    start_test_game();
    ASSERT_EQ(display_bitmap, nullptr);
    BITMAP* before = screen;
    show_and_wait(200);
    EXPECT_EQ(rest_calls, std::vector<unsigned>{200});
    EXPECT_EQ(screen, before);
}

}  // namespace
