// The program icons: PNG files that any reader can open, and the window icon that the game's
// static initialiser hands to the library as XPM data.
#include <gtest/gtest.h>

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

uint32_t be32(const std::string& s, size_t at) {
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
           (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}

uint32_t crc32_of(const std::string& s, size_t from, size_t n) {
    uint32_t crc = 0xffffffffu;
    for (size_t i = from; i < from + n; ++i) {
        crc ^= uint8_t(s[i]);
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return ~crc;
}

struct Png {
    uint32_t w = 0, h = 0;
    std::vector<uint8_t> rgba;  // unfiltered rows
};

// Reads a PNG of stored (uncompressed) deflate blocks with no row filters, checking every CRC,
// the block lengths and the Adler-32; reports a failure for anything else.
Png read_png(const std::string& file) {
    Png png;
    EXPECT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::string z;
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t n = be32(file, at);
        const std::string type = file.substr(at + 4, 4);
        EXPECT_EQ(be32(file, at + 8 + n), crc32_of(file, at + 4, n + 4)) << type;
        if (type == "IHDR") {
            png.w = be32(file, at + 8);
            png.h = be32(file, at + 12);
            EXPECT_EQ(file.substr(at + 16, 5), std::string("\x08\x06\x00\x00\x00", 5));
        }
        if (type == "IDAT") z += file.substr(at + 8, n);
        at += 12 + n;
    }
    EXPECT_EQ((uint8_t(z[0]) * 256 + uint8_t(z[1])) % 31, 0) << "zlib header check";
    std::vector<uint8_t> raw;
    size_t at = 2;
    for (bool last = false; !last && at + 5 <= z.size();) {
        last = uint8_t(z[at]) & 1;
        EXPECT_EQ(uint8_t(z[at]) & 6, 0) << "not a stored block";
        const unsigned len = uint8_t(z[at + 1]) | (uint8_t(z[at + 2]) << 8);
        const unsigned nlen = uint8_t(z[at + 3]) | (uint8_t(z[at + 4]) << 8);
        EXPECT_EQ(len ^ 0xffffu, nlen);
        raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + len);
        at += 5 + len;
    }
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(be32(z, at), (b << 16) | a) << "Adler-32";
    EXPECT_EQ(raw.size(), size_t(png.h) * (1 + 4 * png.w));
    for (uint32_t y = 0; y < png.h && raw.size() == size_t(png.h) * (1 + 4 * png.w); ++y) {
        EXPECT_EQ(raw[y * (1 + 4 * png.w)], 0) << "row filter";
        png.rgba.insert(png.rgba.end(), raw.begin() + y * (1 + 4 * png.w) + 1,
                        raw.begin() + (y + 1) * (1 + 4 * png.w));
    }
    return png;
}

TEST(Icons, EachSizeIsAReadablePngClearRoundTheCore) {
    for (int size : {256, 128, 48, 32, 16}) {
        SCOPED_TRACE(size);
        const std::string path = made_folder() + "/icons/hicolor/" + std::to_string(size) + "x" +
                                 std::to_string(size) + "/apps/plinth.png";
        const Png png = read_png(file_bytes(path));
        ASSERT_EQ(png.w, uint32_t(size));
        ASSERT_EQ(png.h, uint32_t(size));
        ASSERT_EQ(png.rgba.size(), size_t(size) * size * 4);
        auto alpha = [&](int x, int y) { return png.rgba[(size_t(y) * size + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0) << "corner";
        EXPECT_EQ(alpha(size - 1, size - 1), 0) << "corner";
        EXPECT_EQ(alpha(size / 2, size / 2), 255) << "middle";
    }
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
