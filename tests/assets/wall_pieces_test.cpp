// The wall pieces: the convention that the rooms are drawn with, and walls that join without a
// seam when the pieces are laid out by it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art.h"
#include "made_assets.h"
#include "wall_pieces.h"

namespace {

struct PieceFile {
    char code;
    const char* path;
};
const PieceFile piece_files[] = {
    {'1', "gfx/wall_west_image.bmp"},
    {'2', "gfx/wall_east_image.bmp"},
    {'3', "gfx/wall_north_image.bmp"},
    {'4', "gfx/wall_south_image.bmp"},
    {'5', "gfx/wall_top_left_image.bmp"},
    {'6', "gfx/wall_top_right_image.bmp"},
    {'7', "gfx/wall_bottom_left_image.bmp"},
    {'8', "gfx/wall_bottom_right_image.bmp"},
    {';', "gfx/wall_corner_top_left_image.bmp"},
    {'<', "gfx/wall_corner_top_right_image.bmp"},
    {'=', "gfx/wall_corner_bottom_left_image.bmp"},
    {'>', "gfx/wall_corner_bottom_right_image.bmp"},
    {'?', "gfx/wall_fill_image.bmp"},
};

BITMAP* piece_picture(char code) {
    for (const PieceFile& p : piece_files)
        if (p.code == code) return made_picture(p.path);
    return nullptr;
}

bool is_wall_code(char c) {
    return (c >= '1' && c <= '8') || (c >= ';' && c <= '?');
}

// Rooms written in the room files' characters, '0' for floor, as docs/walls.md draws them.
const std::vector<std::vector<std::string>> rooms = {
    // a walled room holding a block: the inner corners of the room, the outer ones of the block
    {"??????????", "?>444444=?", "?20000001?", "?20533601?", "?20744801?", "?20000001?",
     "?<333333;?", "??????????"},
    // an L-shaped block: an inner corner inside it
    {"000000", "056000", "012000", "01<360", "074480", "000000"},
    // a room with a wall jutting in from each side
    {"????????????", "??>44=?>444=", "??2001?20001", "??2007480001", "??2000000001", "??200000533;",
     "??<60000744=", "???200000001", "???<3333333;", "????????????"},
};

std::vector<std::string> wall_shape_of(const std::vector<std::string>& room) {
    std::vector<std::string> shape = room;
    for (std::string& row : shape)
        for (char& c : row) c = is_wall_code(c) ? '#' : '.';
    return shape;
}

TEST(WallPieces, EachWallCellTakesThePieceNamedAfterWhereItsFloorIs) {
    for (const auto& room : rooms) {
        const auto shape = wall_shape_of(room);
        for (int row = 0; row < static_cast<int>(room.size()); ++row)
            for (int col = 0; col < static_cast<int>(room[row].size()); ++col) {
                if (!is_wall_code(room[row][col])) continue;
                // The rim too: beyond a room's edge counts as wall, as the room's walls run on.
                EXPECT_EQ(wall_piece_for(wall_neighbours(shape, col, row)), room[row][col])
                    << "row " << row << " col " << col << " of room " << room[1];
            }
    }
}

// The pieces written to disk, laid out as a room, give the picture of the walls drawn whole.
TEST(WallPieces, PiecesLaidOutAsARoomJoinWithoutASeam) {
    for (const auto& room : rooms) {
        SCOPED_TRACE(room[1]);
        const auto shape = wall_shape_of(room);
        const int w = static_cast<int>(room[0].size()) * 16, h = static_cast<int>(room.size()) * 16;
        BITMAP* whole = create_bitmap_ex(32, w, h);
        clear_to_color(whole, 0);
        draw_wall_shape(whole, shape, 0, 0);
        for (int row = 1; row + 1 < static_cast<int>(room.size()); ++row)
            for (int col = 1; col + 1 < static_cast<int>(room[row].size()); ++col) {
                const char code = room[row][col];
                if (!is_wall_code(code)) continue;
                BITMAP* piece = piece_picture(code);
                ASSERT_NE(piece, nullptr) << code;
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        ASSERT_EQ(getpixel(piece, x, y),
                                  getpixel(whole, col * 16 + x, row * 16 + y))
                            << "piece '" << code << "' at row " << row << " col " << col
                            << ", pixel " << x << "," << y;
            }
        destroy_bitmap(whole);
    }
}

// The pieces must differ where their floor differs, or the rooms would read as one mass.
TEST(WallPieces, EveryPieceLooksDifferentFromEveryOther) {
    for (const PieceFile& a : piece_files)
        for (const PieceFile& b : piece_files) {
            if (a.code >= b.code) continue;
            BITMAP* pa = made_picture(a.path);
            BITMAP* pb = made_picture(b.path);
            ASSERT_TRUE(pa && pb);
            bool differ = false;
            for (int y = 0; y < 16 && !differ; ++y)
                for (int x = 0; x < 16 && !differ; ++x)
                    differ = getpixel(pa, x, y) != getpixel(pb, x, y);
            EXPECT_TRUE(differ) << a.code << " and " << b.code;
        }
}

}  // namespace
