// Every picture of the catalogue: written, of its size, opaque or transparent where it must be,
// and drawn the same way on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "made_assets.h"
#include "shell/shell.h"

namespace {

enum class Clear {
    never,       // painted alone or full screen: no transparent pixel at all
    allowed,     // painted over floor or over a menu: may have transparent pixels
    around,      // transparent round a figure: corners clear, centre solid
    panel_only,  // the pause menu: clear all round, solid behind the labels
    blink_part,  // the blinking half of the ending: mostly clear, some solid
};

struct Expectation {
    const char* path;
    int max_w, max_h;  // the exact size, except the cheat badge, which must only fit
    Clear clear;
};

constexpr int FULL_W = 640, FULL_H = 480, CELL = 16;

// One row for each catalogue path. The size test walks the catalogue and looks its paths up here,
// so a new catalogue image needs a row or that test fails.
const Expectation expectations[] = {
    {"gfx/cheating_image.bmp", 37, 37, Clear::allowed},
    {"gfx/flash_image.bmp", FULL_W, FULL_H, Clear::never},
    {"gfx/flash_red_image.bmp", FULL_W, FULL_H, Clear::never},
    {"gfx/menu_image.bmp", FULL_W, FULL_H, Clear::never},
    {"gfx/menu_image_alt.bmp", FULL_W, FULL_H, Clear::panel_only},
    {"gfx/slime_image.bmp", CELL, CELL, Clear::never},
    {"gfx/wall_east_image.bmp", CELL, CELL, Clear::never},
    {"gfx/wall_west_image.bmp", CELL, CELL, Clear::never},
    {"gfx/wall_south_image.bmp", CELL, CELL, Clear::never},
    {"gfx/wall_north_image.bmp", CELL, CELL, Clear::never},
    {"gfx/wall_top_right_image.bmp", CELL, CELL, Clear::never},
    {"gfx/wall_bottom_right_image.bmp", CELL, CELL, Clear::never},
    {"gfx/wall_top_left_image.bmp", CELL, CELL, Clear::never},
    {"gfx/wall_bottom_left_image.bmp", CELL, CELL, Clear::never},
    {"gfx/wall_corner_top_left_image.bmp", CELL, CELL, Clear::never},
    {"gfx/wall_corner_top_right_image.bmp", CELL, CELL, Clear::never},
    {"gfx/wall_corner_bottom_left_image.bmp", CELL, CELL, Clear::never},
    {"gfx/wall_corner_bottom_right_image.bmp", CELL, CELL, Clear::never},
    {"gfx/wall_fill_image.bmp", CELL, CELL, Clear::never},
    {"gfx/floor_tile_image.bmp", CELL, CELL, Clear::never},
    {"gfx/teleport_tile_image.bmp", CELL, CELL, Clear::never},
    {"gfx/button_image.bmp", CELL, CELL, Clear::allowed},
    {"gfx/button_pressed_image.bmp", CELL, CELL, Clear::allowed},
    {"gfx/core/core_north_image.bmp", CELL, CELL, Clear::around},
    {"gfx/core/core_south_image.bmp", CELL, CELL, Clear::around},
    {"gfx/core/core_east_image.bmp", CELL, CELL, Clear::around},
    {"gfx/core/core_west_image.bmp", CELL, CELL, Clear::around},
    {"gfx/arrow_up_image.bmp", CELL, CELL, Clear::allowed},
    {"gfx/arrow_down_image.bmp", CELL, CELL, Clear::allowed},
    {"gfx/arrow_right_image.bmp", CELL, CELL, Clear::allowed},
    {"gfx/title_screen_image.bmp", FULL_W, FULL_H, Clear::never},
    {"gfx/last_image.bmp", FULL_W, FULL_H, Clear::blink_part},
    {"gfx/last_image2.bmp", FULL_W, FULL_H, Clear::never},
    {"gfx/companion_cube_bottom_left_image.bmp", CELL, CELL, Clear::allowed},
    {"gfx/companion_cube_bottom_right_image.bmp", CELL, CELL, Clear::allowed},
    {"gfx/companion_cube_top_left_image.bmp", CELL, CELL, Clear::allowed},
    {"gfx/companion_cube_top_right_image.bmp", CELL, CELL, Clear::allowed},
    {"gfx/end_scene/scene_image_1.bmp", FULL_W, FULL_H, Clear::never},
    {"gfx/end_scene/scene_image_2.bmp", FULL_W, FULL_H, Clear::never},
    {"gfx/group.bmp", FULL_W, FULL_H, Clear::never},
    {"gfx/storage_cube_image.bmp", CELL, CELL, Clear::allowed},
    {"gfx/cache.bmp", FULL_W, FULL_H, Clear::never},
    {"gfx/wendle_splash_image.bmp", FULL_W, FULL_H, Clear::never},
};

// Compares the text of the paths, not the pointers; nullptr means that the table has no such row.
const Expectation* expectation_for(const std::string& path) {
    for (const Expectation& e : expectations)
        if (path == e.path) return &e;
    return nullptr;
}

// Whether the pixel is transparent once the game has loaded the picture at 16 bits.
bool clear_at(BITMAP* bmp16, int x, int y) {
    // Exact magenta (255, 0, 255) becomes 31, 0, 31 in 5-6-5 bits, which is the mask colour.
    // Outside the bitmap getpixel gives -1, so such a place counts as solid.
    return getpixel(bmp16, x, y) == MASK_COLOR_16;
}

// Both corners are inside the rectangle, so callers pass the last column and row, not the width
// and height.
bool any_clear(BITMAP* bmp16, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (clear_at(bmp16, x, y)) return true;
    return false;
}

// Not the opposite of any_clear: for a rectangle with both clear and solid pixels, any_clear is
// true and this is false.
bool all_clear(BITMAP* bmp16, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (!clear_at(bmp16, x, y)) return false;
    return true;
}

TEST(PictureFiles, EveryCatalogueImageIsWrittenWithItsSizeAndTransparency) {
    for (const ImageEntry& entry : image_catalogue) {
        SCOPED_TRACE(entry.path);
        const Expectation* e = expectation_for(entry.path);
        // ASSERT rather than EXPECT, because e is dereferenced below; a failure here ends the
        // whole test, not just this image.
        ASSERT_NE(e, nullptr) << "no expectation for this catalogue image";
        BITMAP* bmp = made_picture_16(entry.path);
        ASSERT_NE(bmp, nullptr) << "not written or not readable";
        // The width 37 marks the row whose size is an upper limit; a new row with that width would
        // be checked the same way.
        if (e->max_w == 37) {
            EXPECT_LE(bmp->w, e->max_w);
            EXPECT_LE(bmp->h, e->max_h);
        } else {
            EXPECT_EQ(bmp->w, e->max_w);
            EXPECT_EQ(bmp->h, e->max_h);
        }
        // Last column and row, as the helpers take inclusive bounds: 639 and 479 for a full
        // screen, 15 and 15 for a cell.
        const int r = bmp->w - 1, b = bmp->h - 1;
        switch (e->clear) {
            case Clear::never:
                EXPECT_FALSE(any_clear(bmp, 0, 0, r, b)) << "has transparent pixels";
                break;
            case Clear::allowed:
                EXPECT_FALSE(all_clear(bmp, 0, 0, r, b)) << "shows nothing";
                break;
            case Clear::around:
                // The low bit of corner picks right, the high bit picks bottom: 0 is top left, 1
                // top right, 2 bottom left and 3 bottom right.
                for (int corner = 0; corner < 4; ++corner)
                    EXPECT_TRUE(clear_at(bmp, corner % 2 ? r : 0, corner / 2 ? b : 0)) << corner;
                // The middle 4 by 4 pixels of the 16 by 16 cell.
                EXPECT_FALSE(any_clear(bmp, 6, 6, 9, 9)) << "the figure's middle is see-through";
                break;
            case Clear::panel_only:
                // The room shows round the panel; the labels and cursor places stand on it.
                EXPECT_TRUE(all_clear(bmp, 0, 0, r, 300));
                // With the checks beside it, this confines the solid pixels to columns 201 to 459
                // and rows 301 and below.
                EXPECT_TRUE(all_clear(bmp, 0, 0, 200, b));
                EXPECT_TRUE(all_clear(bmp, 460, 0, r, b));
                // This block holds the cursor squares and the start of both label lines that the
                // sprite tests look at, in rows 395 to 431.
                EXPECT_FALSE(any_clear(bmp, 266, 392, 380, 434));
                break;
            case Clear::blink_part:
                // Two opposite corners must be clear, while a single solid pixel anywhere
                // satisfies the last check.
                EXPECT_TRUE(clear_at(bmp, 0, 0));
                EXPECT_TRUE(clear_at(bmp, r, b));
                EXPECT_FALSE(all_clear(bmp, 0, 0, r, b)) << "nothing would blink";
                break;
        }
    }
}

// A colour merely close to magenta would turn transparent in the game's 16-bit mode.
TEST(PictureFiles, OnlyExactMagentaBecomesTransparentInTheGame) {
    for (const ImageEntry& entry : image_catalogue) {
        SCOPED_TRACE(entry.path);
        BITMAP* full = made_picture(entry.path);
        BITMAP* game = made_picture_16(entry.path);
        ASSERT_TRUE(full && game);
        for (int y = 0; y < full->h; ++y)
            for (int x = 0; x < full->w; ++x) {
                const int c = getpixel(full, x, y);
                const bool magenta = getr32(c) == 255 && getg32(c) == 0 && getb32(c) == 255;
                // The comparison works both ways: magenta must turn clear, and nothing else may.
                // For example, 250, 2, 250 also shortens to 31, 0, 31 at 16 bits, so it would fail
                // here. ASSERT stops at the first bad pixel instead of reporting up to 307200 of
                // them.
                ASSERT_EQ(magenta, clear_at(game, x, y)) << "at " << x << "," << y;
            }
    }
}

TEST(PictureFiles, EveryRunWritesTheSameBytes) {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // string literal.
    char name[] = "/tmp/plinth-assets-again-XXXXXX";
    const std::string again = mkdtemp(name);
    ASSERT_EQ(run_asset_maker(again), 0);
    int compared = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(made_folder())) {
        if (!file.is_regular_file()) continue;
        // The path below the made folder, such as gfx/group.bmp, finds the same file in the second
        // folder.
        const std::string relative = std::filesystem::relative(file.path(), made_folder()).string();
        SCOPED_TRACE(relative);
        // A file that the second run did not write reads as an empty string, so it differs from
        // any file with content.
        EXPECT_EQ(file_bytes(file.path().string()), file_bytes(again + "/" + relative));
        ++compared;
    }
    // Without a lower limit, an empty made folder would pass with nothing compared. The maker may
    // write other files too, so the count need not be equal.
    EXPECT_GE(compared, IMAGE_COUNT);
    std::filesystem::remove_all(again);
}

// The build made them beside the game, where it loads them, and they are up to date.
TEST(PictureFiles, TheBuildFolderHoldsEveryImageAsAFreshRunDrawsIt) {
    for (const ImageEntry& entry : image_catalogue) {
        SCOPED_TRACE(entry.path);
        const std::string built = file_bytes(std::string(PLINTH_BUILD_DIR) + "/" + entry.path);
        // Checked before the comparison, since file_bytes gives an empty string for a file that
        // cannot be opened, and two missing files would compare equal.
        ASSERT_FALSE(built.empty()) << "missing from the build folder";
        EXPECT_EQ(built, file_bytes(made_folder() + "/" + entry.path));
    }
}

TEST(PictureFiles, AnUnwritableFolderFails) {
    // Directories cannot be created under /proc even by root, so the maker cannot write there
    // whichever user runs the tests.
    EXPECT_NE(run_asset_maker("/proc/plinth-cannot-write-here"), 0);
}

}  // namespace
