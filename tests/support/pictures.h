// Comparing and copying pictures in headless tests: the screen, the back buffers and the
// game's images, at the game's colour depth.
#pragma once

#include <allegro.h>

// Whether the area of bmp at (x, y) the size of image equals image drawn over what was there
// with draw_sprite semantics (magenta pixels of image are skipped, their pixels not compared).
bool area_shows(BITMAP* bmp, int x, int y, BITMAP* image);
// Whether bmp shows the full-screen picture image at (0, 0) (its magenta pixels not compared).
bool shows_picture(BITMAP* bmp, BITMAP* image);
// Whether a and b are of one size and colour depth and hold the same pixels.
bool same_pixels(BITMAP* a, BITMAP* b);
// Whether the cell (col, row) of bmp shows image painted over floor_tile_image.
bool cell_shows_over_floor(BITMAP* bmp, int col, int row, BITMAP* image);
// A copy of bmp at the current colour depth; the caller destroys it.
BITMAP* copy_of(BITMAP* bmp);
