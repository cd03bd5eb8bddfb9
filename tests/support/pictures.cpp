/*
 * Compares bitmaps in two ways: area_shows goes pixel by pixel and lets the mask colour of the
 * image match anything, while same_pixels compares raw row memory with no such exemption. The
 * other checks build on area_shows.
 */
#include "pictures.h"

#include <cstddef>
#include <cstring>

#include "level/level.h"
#include "shell/shell.h"

bool area_shows(BITMAP* bmp, int x, int y, BITMAP* image) {
    const int mask = bitmap_mask_color(image);
    for (int j = 0; j < image->h; ++j)
        for (int i = 0; i < image->w; ++i) {
            const int p = getpixel(image, i, j);
            if (p == mask) continue;
            const int q = getpixel(bmp, x + i, y + j);
            if (getr(p) != getr(q) || getg(p) != getg(q) || getb(p) != getb(q)) return false;
        }
    return true;
}

bool same_pixels(BITMAP* a, BITMAP* b) {
    if (a->w != b->w || a->h != b->h || bitmap_color_depth(a) != bitmap_color_depth(b))
        return false;
    // Bits are rounded up to whole bytes, so 15 and 16 bit pixels both take 2: a width of 640
    // gives 1280 bytes a row.
    const size_t row_bytes = static_cast<size_t>(a->w) * ((bitmap_color_depth(a) + 7) / 8);
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(a->line[y], b->line[y], row_bytes) != 0) return false;
    return true;
}

bool cell_shows_over_floor(BITMAP* bmp, int col, int row, BITMAP* image) {
    BITMAP* cell = create_bitmap(TILE_SIZE, TILE_SIZE);
    // create_bitmap does not clear the new bitmap, so the floor goes down first and shows through
    // the masked pixels of image.
    draw_sprite(cell, floor_tile_image, 0, 0);
    draw_sprite(cell, image, 0, 0);
    const bool same = area_shows(bmp, col * TILE_SIZE, row * TILE_SIZE, cell);
    destroy_bitmap(cell);
    return same;
}

bool shows_picture(BITMAP* bmp, BITMAP* image) {
    return area_shows(bmp, 0, 0, image);
}

BITMAP* copy_of(BITMAP* bmp) {
    BITMAP* copy = create_bitmap(bmp->w, bmp->h);
    blit(bmp, copy, 0, 0, 0, 0, bmp->w, bmp->h);
    return copy;
}
