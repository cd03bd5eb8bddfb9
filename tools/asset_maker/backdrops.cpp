// Pieces shared by the full-screen pictures: skies, stars, the stone panel, pedestals and the
// core drawn large, all in the palette of the rooms.
#include <cmath>

#include "art.h"

// Paints scenery straight into a bitmap that the caller owns, keeping nothing between calls.
// Shades are mixed as Rgb values and turned into pixel values last. Most pieces overwrite what
// lies beneath, but add_glow reads the pixels back and blends, so it has to run after whatever it
// should light. The starfield and the floor strip are laid out for a 640x480 screen; the other
// pieces take their place and size from their arguments.
void fill_vertical_gradient(BITMAP* dst, int x0, int y0, int x1, int y1, Rgb top, Rgb bottom) {
    for (int y = y0; y <= y1; ++y)
        hline(dst, x0, y, x1,
              colour(mix(top, bottom, y1 == y0 ? 0.0 : double(y - y0) / (y1 - y0))));
}

// A small linear congruential generator, so every run draws the same stars.
static unsigned next_random(unsigned& state) {
    state = state * 1103515245u + 12345u;
    // The low bits of such a generator repeat in short cycles, so bits 16 to 30 are used, giving 0
    // to 32767.
    return (state >> 16) & 0x7fff;
}

void draw_starfield(BITMAP* dst, int y_limit, unsigned seed) {
    unsigned state = seed;
    const Rgb tints[] = {rgb_of_key('H'), rgb_of_key('Y'), rgb_of_key('x'), rgb_of_key('h')};
    for (int i = 0; i < 140; ++i) {
        // Four numbers are drawn per star in a fixed order (x, y, tint, kind); adding or
        // reordering a draw changes the whole sky for a given seed. y_limit must not be 0.
        const int x = next_random(state) % 640, y = next_random(state) % y_limit;
        const Rgb c = tints[next_random(state) % 4];
        const int kind = next_random(state) % 10;
        putpixel(dst, x, y, colour(c));
        if (kind == 0) {  // a twinkle: a small cross
            putpixel(dst, x - 1, y, colour(mix(c, rgb_of_key('K'), 0.5)));
            putpixel(dst, x + 1, y, colour(mix(c, rgb_of_key('K'), 0.5)));
            putpixel(dst, x, y - 1, colour(mix(c, rgb_of_key('K'), 0.5)));
            putpixel(dst, x, y + 1, colour(mix(c, rgb_of_key('K'), 0.5)));
        }
    }
}

void add_glow(BITMAP* dst, int cx, int cy, int radius, Rgb light, double strength) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x) {
            // getpixel gives -1 outside the bitmap, which would be taken for a colour.
            if (x < 0 || y < 0 || x >= dst->w || y >= dst->h) continue;
            const double d =
                std::sqrt(double(x - cx) * (x - cx) + double(y - cy) * (y - cy)) / radius;
            if (d >= 1.0) continue;
            const int c = getpixel(dst, x, y);
            const Rgb here = {getr32(c), getg32(c), getb32(c)};
            // The square makes the light fall off quickly: with strength 0.8, a pixel halfway out
            // is mixed by 0.8 * 0.5 * 0.5 = 0.2. Overlapping glows add up, as each starts from the
            // pixels the last one left.
            putpixel(dst, x, y, colour(mix(here, light, strength * (1.0 - d) * (1.0 - d))));
        }
}

void draw_sparkle(BITMAP* dst, int x, int y, int size, Rgb c) {
    for (int i = -size; i <= size; ++i) {
        // The arms run from 'H' in the middle to plain c at the tips; size must be at least 1,
        // since it divides.
        const Rgb tip = mix(c, rgb_of_key('H'), 1.0 - std::abs(i) / double(size));
        putpixel(dst, x + i, y, colour(tip));
        putpixel(dst, x, y + i, colour(tip));
    }
    putpixel(dst, x - 1, y - 1, colour(c));
    putpixel(dst, x + 1, y - 1, colour(c));
    putpixel(dst, x - 1, y + 1, colour(c));
    putpixel(dst, x + 1, y + 1, colour(c));
}

void draw_panel(BITMAP* dst, int x0, int y0, int x1, int y1) {
    rectfill(dst, x0, y0, x1, y1, colour_of_key('k'));
    // Each rectangle leaves a rim of the one before. This one survives only as a one-pixel line
    // along the top and left, the next only along the bottom and right, which makes the frame look
    // raised.
    rectfill(dst, x0 + 2, y0 + 2, x1 - 2, y1 - 2, colour_of_key('i'));
    rectfill(dst, x0 + 3, y0 + 3, x1 - 2, y1 - 2, colour_of_key('W'));
    rectfill(dst, x0 + 3, y0 + 3, x1 - 3, y1 - 3, colour_of_key('V'));
    rectfill(dst, x0 + 6, y0 + 6, x1 - 6, y1 - 6, colour_of_key('k'));
    rectfill(dst, x0 + 7, y0 + 7, x1 - 7, y1 - 7, colour_of_key('K'));
    for (int x = x0 + 8; x < x1 - 8; x += 4) putpixel(dst, x, y0 + 8, colour_of_key('M'));
}

// A band of room cells: floor with a statue here and there, walled above and below.
void draw_floor_strip(BITMAP* dst, int y) {
    BITMAP* floor = draw_floor_tile_image();
    BITMAP* statue = draw_storage_cube_image();
    BITMAP* north = draw_wall_piece_image('3');
    BITMAP* fill = draw_wall_piece_image('?');
    // 40 columns of 16 pixels span the 640-pixel screen; the four images are drawn once and reused
    // for all of them.
    for (int col = 0; col < 40; ++col) {
        draw_sprite(dst, floor, col * 16, y);
        draw_sprite(dst, floor, col * 16, y + 16);
        // Columns 3, 10, 17, 24, 31 and 38 get a statue, drawn after the floor so that the
        // flagstone shows through its transparent corners.
        if (col % 7 == 3) draw_sprite(dst, statue, col * 16, y + 16);
        draw_sprite(dst, north, col * 16, y + 32);
        for (int row = y + 48; row < 480; row += 16) draw_sprite(dst, fill, col * 16, row);
    }
    destroy_bitmap(floor);
    destroy_bitmap(statue);
    destroy_bitmap(north);
    destroy_bitmap(fill);
}

void draw_plinth(BITMAP* dst, int cx, int top_y, int width, int height) {
    // Both slabs are cap pixels high and count towards height: a width of 80 gives 80 / 8 + 6 =
    // 16, so height must exceed 32 to leave a column between them.
    const int half = width / 2, cap = width / 8 + 6;
    const int k = colour_of_key('k');
    // cap slab
    rectfill(dst, cx - half - 6, top_y, cx + half + 6, top_y + cap, k);
    rectfill(dst, cx - half - 4, top_y + 2, cx + half + 4, top_y + cap - 2, colour_of_key('U'));
    hline(dst, cx - half - 4, top_y + 2, cx + half + 4, colour_of_key('O'));
    hline(dst, cx - half - 4, top_y + cap - 3, cx + half + 4, colour_of_key('u'));
    // the column, fluted
    const int body_top = top_y + cap, base_y = top_y + height - cap;
    rectfill(dst, cx - half, body_top, cx + half, base_y, k);
    rectfill(dst, cx - half + 2, body_top, cx + half - 2, base_y, colour_of_key('u'));
    rectfill(dst, cx - half + 2, body_top, cx - half + 5, base_y, colour_of_key('U'));
    rectfill(dst, cx + half - 7, body_top, cx + half - 2, base_y, colour_of_key('Q'));
    for (int x = cx - half + 10; x < cx + half - 8; x += 9)
        vline(dst, x, body_top + 3, base_y - 3, colour_of_key('Q'));
    // base slab
    rectfill(dst, cx - half - 8, base_y, cx + half + 8, top_y + height, k);
    rectfill(dst, cx - half - 6, base_y + 2, cx + half + 6, top_y + height - 2, colour_of_key('Q'));
    hline(dst, cx - half - 6, base_y + 2, cx + half + 6, colour_of_key('U'));
}

// The grid's top lands at ground_y - 15 * scale, so row 14 ends at ground_y - 1, just above the
// line.
void draw_core_standing(BITMAP* dst, int cx, int ground_y, int scale, char facing, Rgb body) {
    // The body's lowest row is row 14 of the grid, 7 rows below the centre.
    draw_core_figure(dst, cx, ground_y - 7 * scale, scale, facing, body);
}

void draw_core_figure(BITMAP* dst, int cx, int cy, int scale, char facing, Rgb body) {
    const Grid grid = core_grid(facing);
    const Rgb dark = mix(body, rgb_of_key('k'), 0.45), light = mix(body, rgb_of_key('H'), 0.55);
    const int x0 = cx - 8 * scale, y0 = cy - 8 * scale;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const char c = grid[y][x];
            if (c == '.') continue;
            // Only the three body shades follow the body argument; the eye and outline keep their
            // palette colours.
            const Rgb rgb = c == 'C' ? body : c == 'c' ? dark : c == 'x' ? light : rgb_of_key(c);
            // rectfill includes both corners, hence the - 1: neighbouring squares touch without
            // overlapping.
            rectfill(dst, x0 + x * scale, y0 + y * scale, x0 + (x + 1) * scale - 1,
                     y0 + (y + 1) * scale - 1, colour(rgb));
        }
}
