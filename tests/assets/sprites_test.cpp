// What a player must see in the sprites and menus: the cube quarters make one picture, the core
// looks where it goes, the exit stands out from the floor, and the menu labels sit by the cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "art.h"
#include "made_assets.h"

namespace {

int colour_distance(int a, int b) {
    return std::abs(getr32(a) - getr32(b)) + std::abs(getg32(a) - getg32(b)) +
           std::abs(getb32(a) - getb32(b));
}

// Top left, top right, bottom left, bottom right.
const char* const cube_quarters[4] = {
    "gfx/companion_cube_top_left_image.bmp", "gfx/companion_cube_top_right_image.bmp",
    "gfx/companion_cube_bottom_left_image.bmp", "gfx/companion_cube_bottom_right_image.bmp"};

// How much of the picture runs on across the two inner seams when the pictures are placed in
// the four slots: pairs of touching pixels, one each side of a seam, that are both solid.
int solid_pairs_across_seams(const std::array<BITMAP*, 4>& slot) {
    auto solid = [&](int x, int y) {
        return getpixel(slot[(y / 16) * 2 + x / 16], x % 16, y % 16) != makecol32(255, 0, 255);
    };
    int pairs = 0;
    for (int i = 0; i < 32; ++i)
        pairs += (solid(15, i) && solid(16, i)) + (solid(i, 15) && solid(i, 16));
    return pairs;
}

TEST(Sprites, TheCubeQuartersJoinBestInTheirOwnPlaces) {
    std::array<BITMAP*, 4> quarter;
    for (int i = 0; i < 4; ++i) ASSERT_NE(quarter[i] = made_picture(cube_quarters[i]), nullptr);
    const int own = solid_pairs_across_seams(quarter);
    std::array<int, 4> order = {0, 1, 2, 3};
    while (std::next_permutation(order.begin(), order.end())) {
        const std::array<BITMAP*, 4> other = {quarter[order[0]], quarter[order[1]],
                                              quarter[order[2]], quarter[order[3]]};
        EXPECT_GT(own, solid_pairs_across_seams(other))
            << "order " << order[0] << order[1] << order[2] << order[3];
    }
}

struct Facing {
    const char* path;
    int dx, dy;
};

// The eyes sit on the side the core faces, well off the middle, and centred across it.
TEST(Sprites, TheCoreLooksTheWayItFaces) {
    const Facing facings[] = {{"gfx/core/core_north_image.bmp", 0, -1},
                              {"gfx/core/core_south_image.bmp", 0, 1},
                              {"gfx/core/core_east_image.bmp", 1, 0},
                              {"gfx/core/core_west_image.bmp", -1, 0}};
    const Rgb eye = rgb_of_key(CORE_EYE_KEY);
    for (const Facing& f : facings) {
        SCOPED_TRACE(f.path);
        BITMAP* bmp = made_picture(f.path);
        ASSERT_NE(bmp, nullptr);
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (getpixel(bmp, x, y) == makecol32(eye.r, eye.g, eye.b)) {
                    sx += x - 7.5;
                    sy += y - 7.5;
                    ++n;
                }
        ASSERT_GT(n, 0) << "no eyes";
        const double along = (sx * f.dx + sy * f.dy) / n, across = (sx * f.dy - sy * f.dx) / n;
        EXPECT_GE(along, 2.0);
        EXPECT_LT(std::fabs(across), 1.0);
    }
}

double mean_distance(BITMAP* a, BITMAP* b) {
    double sum = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) sum += colour_distance(getpixel(a, x, y), getpixel(b, x, y));
    return sum / 256;
}

// Pictures that the player must tell apart at a glance differ over the whole cell.
TEST(Sprites, PiecesThatMeanDifferentThingsLookDifferent) {
    const std::pair<const char*, const char*> pairs[] = {
        {"gfx/teleport_tile_image.bmp", "gfx/floor_tile_image.bmp"},
        {"gfx/slime_image.bmp", "gfx/floor_tile_image.bmp"},
        {"gfx/button_image.bmp", "gfx/button_pressed_image.bmp"},
        {"gfx/storage_cube_image.bmp", "gfx/wall_fill_image.bmp"},
    };
    for (const auto& [a, b] : pairs) {
        BITMAP* pa = made_picture(a);
        BITMAP* pb = made_picture(b);
        ASSERT_TRUE(pa && pb);
        EXPECT_GT(mean_distance(pa, pb), 40.0) << a << " and " << b;
    }
}

double luminance(int c) {
    return 0.3 * getr32(c) + 0.59 * getg32(c) + 0.11 * getb32(c);
}

bool has_bright_ink(BITMAP* bmp, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int c = getpixel(bmp, x, y);
            if (c != makecol32(255, 0, 255) && luminance(c) > 170) return true;
        }
    return false;
}

struct MenuCase {
    const char* path;
    const char* const* labels;
};

// Each label starts right of the cursor, on the cursor's line; the cursor's own square is clear.
TEST(Sprites, MenuLabelsStandBesideTheCursorPlaces) {
    const MenuCase menus[] = {{"gfx/menu_image.bmp", MAIN_MENU_LABELS},
                              {"gfx/menu_image_alt.bmp", PAUSE_MENU_LABELS}};
    const int entry_y[2] = {395, 416};
    for (const MenuCase& m : menus) {
        SCOPED_TRACE(m.path);
        BITMAP* bmp = made_picture(m.path);
        ASSERT_NE(bmp, nullptr);
        for (int i = 0; i < 2; ++i) {
            const int width = 16 * static_cast<int>(strlen(m.labels[i]));
            EXPECT_TRUE(has_bright_ink(bmp, 288, entry_y[i], 288 + width, entry_y[i] + 15)) << i;
            EXPECT_FALSE(has_bright_ink(bmp, 270, entry_y[i], 285, entry_y[i] + 15)) << i;
        }
    }
}

}  // namespace
