// The one palette of plinth and the sprite grids painted with it.
#include <cstdio>
#include <cstdlib>

#include "art.h"

// Cool slate walls, muted warm floor, sand-stone statues, a teal core and sweet candy colours.
const std::vector<PaletteEntry> palette = {
    {'.', MAGENTA},
    // ink and night
    {'k', {18, 16, 28}},
    {'K', {38, 34, 58}},
    {'M', {62, 58, 90}},
    {'H', {255, 250, 236}},
    {'h', {206, 200, 190}},
    // walls
    {'w', {34, 36, 58}},
    {'W', {64, 70, 106}},
    {'t', {46, 50, 78}},
    {'T', {54, 58, 88}},
    {'v', {80, 88, 130}},
    {'V', {98, 108, 152}},
    {'i', {140, 152, 198}},
    {'I', {190, 200, 232}},
    // floor
    {'g', {46, 41, 50}},
    {'f', {64, 58, 66}},
    {'F', {72, 66, 74}},
    {'d', {58, 52, 60}},
    // statue stone
    {'q', {78, 64, 58}},
    {'Q', {120, 102, 86}},
    {'u', {160, 140, 114}},
    {'U', {200, 182, 148}},
    {'O', {232, 220, 188}},
    // candy and glow
    {'p', {222, 60, 130}},
    {'P', {255, 134, 184}},
    {'y', {250, 196, 60}},
    {'Y', {255, 236, 150}},
    {'o', {232, 120, 48}},
    {'j', {70, 32, 80}},
    {'J', {116, 50, 118}},
    // the core
    {'c', {20, 100, 124}},
    {'C', {44, 168, 188}},
    {'x', {140, 230, 234}},
    {'E', {255, 240, 140}},
    // blood
    {'r', {96, 8, 20}},
    {'R', {188, 22, 36}},
    {'l', {220, 50, 56}},
    {'L', {255, 150, 140}},
    // switch
    {'a', {70, 74, 92}},
    {'A', {118, 124, 146}},
    {'b', {196, 42, 40}},
    {'B', {250, 112, 92}},
    {'n', {34, 136, 66}},
    {'N', {120, 226, 120}},
};

int colour(Rgb c) {
    return makecol32(c.r, c.g, c.b);
}

// Built by the same conversion as painted colours, so a pixel read back can be compared with it
// exactly.
int mask_colour() {
    return colour(MAGENTA);
}

// A key missing from the palette ends the program with a message, so a mistyped grid character
// cannot pass unnoticed.
Rgb rgb_of_key(char key) {
    for (const PaletteEntry& e : palette)
        if (e.key == key) return e.rgb;
    fprintf(stderr, "plinth-asset-maker: no palette colour for '%c'\n", key);
    abort();
}

int colour_of_key(char key) {
    return colour(rgb_of_key(key));
}

// t runs from 0 (all a) to 1 (all b). Adding 0.5 before the cast rounds to nearest: 255 towards 18
// at 0.25 is 195.75, stored as 196.
Rgb mix(Rgb a, Rgb b, double t) {
    auto m = [t](int p, int q) { return static_cast<int>(p + (q - p) * t + 0.5); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Starts fully transparent at 32 bits, whatever the current colour depth. The caller destroys the
// bitmap.
BITMAP* new_image(int w, int h) {
    BITMAP* bmp = create_bitmap_ex(32, w, h);
    clear_to_color(bmp, mask_colour());
    return bmp;
}

// Dots leave dst as it was, so grids can be layered over one another.
void paint_grid(BITMAP* dst, const Grid& grid, int x, int y) {
    for (size_t row = 0; row < grid.size(); ++row)
        for (size_t col = 0; col < grid[row].size(); ++col)
            if (grid[row][col] != '.')
                putpixel(dst, x + static_cast<int>(col), y + static_cast<int>(row),
                         colour_of_key(grid[row][col]));
}

void paint_grid_scaled(BITMAP* dst, const Grid& grid, int x, int y, int scale) {
    for (size_t row = 0; row < grid.size(); ++row)
        for (size_t col = 0; col < grid[row].size(); ++col)
            if (grid[row][col] != '.') {
                const int px = x + static_cast<int>(col) * scale,
                          py = y + static_cast<int>(row) * scale;
                // rectfill includes both corners, hence the -1: at scale 4 and x 0, column 2
                // covers pixels 8 to 11.
                rectfill(dst, px, py, px + scale - 1, py + scale - 1,
                         colour_of_key(grid[row][col]));
            }
}

// The first row sets the width, so the grid needs at least one row and the others should be no
// longer.
BITMAP* image_of_grid(const Grid& grid) {
    BITMAP* bmp = new_image(static_cast<int>(grid[0].size()), static_cast<int>(grid.size()));
    paint_grid(bmp, grid, 0, 0);
    return bmp;
}

// Needs a square grid, because the row count serves as the width too.
Grid turn_clockwise(const Grid& grid, int quarter_turns) {
    Grid out = grid;
    const int n = static_cast<int>(grid.size());
    // Brings negative turns into 0 to 3 as well: -1 becomes 3.
    for (int t = 0; t < (quarter_turns % 4 + 4) % 4; ++t) {
        Grid turned = out;
        // Written to a separate copy, as out is still being read. With n = 16, the cell at row 10,
        // column 4 moves to row 4, column 5: the bottom edge turns to the left.
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) turned[y][x] = out[n - 1 - x][y];
        out = turned;
    }
    return out;
}

// Rows y to y + h - 1 must exist. substr throws if x is beyond a row's end, and gives a shorter
// row if fewer than w characters remain.
Grid cut_grid(const Grid& grid, int x, int y, int w, int h) {
    Grid out;
    for (int row = y; row < y + h; ++row) out.push_back(grid[row].substr(x, w));
    return out;
}
