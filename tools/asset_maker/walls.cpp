// The wall pieces. A wall is solid rock seen from above and a little from the south: its top is
// paved slate, its edges toward the floor carry a dark outline and a light rim, and where the
// floor lies south of it the wall shows a brick front face.
//
// Each piece is named after the side (or, for the inner corners, the corner) of the cell that
// touches floor; every other neighbour is wall:
//   '?' fill          no floor around it: the inside of a thick wall
//   '3' north edge    floor to the north        '4' south edge    floor to the south (front face)
//   '1' west edge     floor to the west         '2' east edge     floor to the east
//   '5' top left      floor north and west      '6' top right     floor north and east
//   '7' bottom left   floor south and west      '8' bottom right  floor south and east
//   (outer corners: the corners of a block of wall standing in the floor)
//   ';' corner top left      floor only at the north-west diagonal
//   '<' corner top right     floor only at the north-east diagonal
//   '=' corner bottom left   floor only at the south-west diagonal
//   '>' corner bottom right  floor only at the south-east diagonal
//   (inner corners: where a wall bends round a floor area, such as the corners of a room)
// A wall is at least two cells thick, since no piece has floor on two opposite sides.
//
// Every piece is drawn by the same rule from the wall it implies around it, so any layout that
// follows the table joins without a seam: draw_wall_shape paints a whole shape by that rule.
#include <algorithm>
#include <functional>

#include "art.h"

constexpr int CELL = 16;
constexpr int FACE_HEIGHT = 7;  // rows of front face at the foot of a south edge
constexpr int RIM = 2;          // outline plus light rim along the other edges

// The paved top of the wall, repeated on every cell.
static const Grid wall_top_grid = {
    "tttttttttttttttw", "tTtttttttttttttw", "tttttttttttTtttw", "tttttttttttttttw",
    "ttttTttttttttttw", "tttttttttttttttw", "tttttttttttttttw", "wwwwwwwwwwwwwwww",
    "tttttttwtttttttt", "tTtttttwtttttttt", "tttttttwtttttTtt", "tttttttwtttttttt",
    "tttttttwtttTtttt", "tttttttwtttttttt", "tttTtttwtttttttt", "wwwwwwwwwwwwwwww",
};

// The front face, from just under the top down to the foot that meets the floor.
static const Grid wall_face_grid = {
    "WWWWWWWwWWWWWWWw", "WWWWWWWwWWWWWWWw", "wwwwwwwwwwwwwwww", "WWWwWWWWWWWwWWWW",
    "WWWwWWWWWWWwWWWW", "wwwwwwwwwwwwwwww", "kkkkkkkkkkkkkkkk",
};

using WallTest = std::function<bool(int, int)>;  // is the world pixel (x, y) wall?

// A wall pixel is face when floor lies at most FACE_HEIGHT pixels straight below it.
static int face_depth(const WallTest& wall, int x, int y) {
    for (int d = 1; d <= FACE_HEIGHT; ++d)
        if (!wall(x, y + d)) return d;
    return 0;
}

// The colour of the wall pixel at world (x, y). The light comes from the top left, so the rim
// of an edge that faces east is drawn softer than the others. A pixel depends only on its own
// cell, the four cells beside it, and the diagonal that an inner corner names, so that each piece
// can be drawn alone.
static char wall_pixel(const WallTest& wall, int x, int y) {
    const int depth = face_depth(wall, x, y);
    int to_floor = RIM + 1, to_face = RIM + 1;
    bool lit_rim = false;
    for (int dy = -RIM; dy <= RIM; ++dy)
        for (int dx = -RIM; dx <= RIM; ++dx) {
            const int d = std::max(std::abs(dx), std::abs(dy));
            if (d == 0) continue;
            if (!wall(x + dx, y + dy)) {
                to_floor = std::min(to_floor, d);
                lit_rim = lit_rim || dx <= 0;
            } else if (depth == 0 && dx == 0 && face_depth(wall, x, y + dy) != 0) {
                // only the lip straight above a face: a face beside a pixel may belong to a
                // diagonal neighbour, which a piece cannot know
                to_face = std::min(to_face, d);
            }
        }
    if (to_floor == 1) return 'k';
    const int tx = ((x % CELL) + CELL) % CELL, ty = ((y % CELL) + CELL) % CELL;
    if (depth != 0) return wall_face_grid[FACE_HEIGHT - depth][tx];
    if (to_face == 1) return 'I';
    if (to_face == 2) return 'i';
    if (to_floor == 2) return lit_rim ? 'i' : 'v';
    return wall_top_grid[ty][tx];
}

// Which neighbours of each piece are floor: rows are north, middle, south; columns west, centre,
// east; 'o' floor, '#' wall.
struct WallPiece {
    char code;
    const char* around[3];
};
static const WallPiece wall_pieces[] = {
    {'?', {"###", "###", "###"}}, {'3', {"#o#", "###", "###"}}, {'4', {"###", "###", "#o#"}},
    {'1', {"###", "o##", "###"}}, {'2', {"###", "##o", "###"}}, {'5', {"oo#", "o##", "###"}},
    {'6', {"#oo", "##o", "###"}}, {'7', {"###", "o##", "oo#"}}, {'8', {"###", "##o", "#oo"}},
    {';', {"o##", "###", "###"}}, {'<', {"##o", "###", "###"}}, {'=', {"###", "###", "o##"}},
    {'>', {"###", "###", "##o"}},
};

BITMAP* draw_wall_piece_image(char code) {
    const WallPiece* piece = &wall_pieces[0];
    for (const WallPiece& p : wall_pieces)
        if (p.code == code) piece = &p;
    const WallTest wall = [piece](int x, int y) {
        const int col = x < 0 ? 0 : x < CELL ? 1 : 2, row = y < 0 ? 0 : y < CELL ? 1 : 2;
        return piece->around[row][col] == '#';
    };
    BITMAP* bmp = new_image(CELL, CELL);
    for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x) putpixel(bmp, x, y, colour_of_key(wall_pixel(wall, x, y)));
    return bmp;
}

static bool shape_is_wall(const std::vector<std::string>& shape, int col, int row) {
    if (row < 0 || row >= static_cast<int>(shape.size())) return false;
    if (col < 0 || col >= static_cast<int>(shape[row].size())) return false;
    return shape[row][col] == '#';
}

void draw_wall_shape(BITMAP* dst, const std::vector<std::string>& shape, int x0, int y0) {
    const WallTest wall = [&shape](int x, int y) {
        return shape_is_wall(shape, x < 0 ? -1 : x / CELL, y < 0 ? -1 : y / CELL);
    };
    for (int row = 0; row < static_cast<int>(shape.size()); ++row)
        for (int col = 0; col < static_cast<int>(shape[row].size()); ++col) {
            if (!shape_is_wall(shape, col, row)) continue;
            for (int y = row * CELL; y < (row + 1) * CELL; ++y)
                for (int x = col * CELL; x < (col + 1) * CELL; ++x)
                    putpixel(dst, x0 + x, y0 + y, colour_of_key(wall_pixel(wall, x, y)));
        }
}
