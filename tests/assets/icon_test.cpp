// The program icons: compressed PNG files that any reader can open, the scalable icon, and
// the window icon that the game's static initialiser hands to the library as XPM data.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "made_assets.h"

extern "C" {
extern void* allegro_icon;
}

namespace {

struct Png {
    uint32_t w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

// Reads an 8-bit RGBA PNG through libpng, which checks every CRC and the zlib stream; reports a
// failure for anything else.
Png read_png(const std::string& path) {
    Png png;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        ADD_FAILURE() << path << ": " << image.message;
        return png;
    }
    EXPECT_EQ(image.format, uint32_t(PNG_FORMAT_RGBA)) << path;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        ADD_FAILURE() << path << ": " << image.message;
        return png;
    }
    png.w = image.width;
    png.h = image.height;
    png.rgba = std::move(pixels);
    return png;
}

std::string icon_path(int size) {
    return made_folder() + "/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
           "/apps/plinth.png";
}

TEST(Icons, EachSizeIsAReadablePngClearRoundTheCore) {
    for (int size : {256, 128, 64, 48, 32, 16}) {
        SCOPED_TRACE(size);
        const Png png = read_png(icon_path(size));
        ASSERT_EQ(png.w, uint32_t(size));
        ASSERT_EQ(png.h, uint32_t(size));
        ASSERT_EQ(png.rgba.size(), size_t(size) * size * 4);
        auto alpha = [&](int x, int y) { return png.rgba[(size_t(y) * size + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0) << "corner";
        EXPECT_EQ(alpha(size - 1, size - 1), 0) << "corner";
        EXPECT_EQ(alpha(size / 2, size / 2), 255) << "middle";
    }
}

// The icons are compressed: the 256 px one, 256 KiB as raw RGBA, is a few KiB of pixel art.
TEST(Icons, TheLargestIconIsCompressed) {
    EXPECT_LT(file_bytes(icon_path(256)).size(), 16u * 1024);
}

// The scalable icon is the 32x32 pixel art of the larger icons, one square per pixel (runs of a
// row joined): painted at 8 pixels a square, it is the 256 px icon, colour for colour.
TEST(Icons, TheScalableIconIsThePixelArtOfTheLargerIcons) {
    const std::string svg = file_bytes(made_folder() + "/icons/hicolor/scalable/apps/plinth.svg");
    ASSERT_NE(svg.find("viewBox=\"0 0 32 32\""), std::string::npos) << svg.substr(0, 300);
    std::vector<uint8_t> painted(256 * 256 * 4, 0);
    std::istringstream lines(svg);
    int rects = 0;
    for (std::string line; std::getline(lines, line);) {
        int x = 0, y = 0, w = 0, h = 0;
        unsigned r = 0, g = 0, b = 0;
        if (sscanf(line.c_str(),
                   "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#%2x%2x%2x\"/>", &x,
                   &y, &w, &h, &r, &g, &b) != 7)
            continue;
        ++rects;
        ASSERT_EQ(h, 1) << line;
        ASSERT_TRUE(x >= 0 && y >= 0 && w >= 1 && x + w <= 32 && y < 32) << line;
        for (int py = y * 8; py < (y + 1) * 8; ++py)
            for (int px = x * 8; px < (x + w) * 8; ++px) {
                uint8_t* p = &painted[(size_t(py) * 256 + px) * 4];
                p[0] = uint8_t(r), p[1] = uint8_t(g), p[2] = uint8_t(b), p[3] = 255;
            }
    }
    EXPECT_GT(rects, 32);
    const Png png = read_png(icon_path(256));
    ASSERT_EQ(png.rgba.size(), painted.size());
    long differ = 0;
    for (size_t i = 0; i < painted.size(); i += 4)
        differ += !std::equal(&painted[i], &painted[i] + 4, &png.rgba[i]);
    EXPECT_EQ(differ, 0) << "pixels of the 256 px icon that the SVG paints otherwise";
}

// The generated source is linked into this test as into the game: its initialiser has run.
TEST(Icons, TheWindowIconIsValidXpmDataSetBeforeMain) {
    ASSERT_NE(allegro_icon, nullptr);
    const char* const* xpm = static_cast<const char* const*>(allegro_icon);
    int w = 0, h = 0, colours = 0, chars = 0;
    ASSERT_EQ(sscanf(xpm[0], "%d %d %d %d", &w, &h, &colours, &chars), 4);
    EXPECT_EQ(w, 48);
    EXPECT_EQ(h, 48);
    ASSERT_EQ(chars, 1);
    std::string keys;
    bool has_none = false;
    for (int i = 1; i <= colours; ++i) {
        keys += xpm[i][0];
        has_none = has_none || std::string(xpm[i]).find("c None") != std::string::npos;
    }
    EXPECT_TRUE(has_none) << "no transparent colour";
    for (int y = 0; y < h; ++y) {
        const std::string row = xpm[1 + colours + y];
        ASSERT_EQ(row.size(), size_t(w)) << "row " << y;
        for (char c : row) ASSERT_NE(keys.find(c), std::string::npos) << "row " << y;
    }
}

}  // namespace
