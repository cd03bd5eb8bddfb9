// The scaled full-screen display: the 640x480 picture enlarged by a whole factor, centred on a
// desktop-sized screen with black around it, presented at each wait.
#include "shell/display.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

BITMAP *display_bitmap = nullptr;
int display_scale = 1;
int display_x = 0, display_y = 0;

BITMAP *display_picture = nullptr;
// One row of the picture widened by the scale, made once at start-up, so that the present
// allocates nothing.
static BITMAP *widened_row = nullptr;

int picture_scale_for(int w, int h) {
    const int across = w / PICTURE_W, down = h / PICTURE_H;
    return across < down ? across : down;
}

// The library shuts its display down from its own exit handler, which expects `screen` to be
// the bitmap that it made; this one runs before it (registered later).
static void give_the_screen_back() {
    if (display_bitmap) screen = display_bitmap;
}

bool show_picture_on(BITMAP *target) {
    const int scale = picture_scale_for(target->w, target->h);
    if (scale < 1 || bitmap_color_depth(target) != 16) return false;
    BITMAP *made = create_bitmap(PICTURE_W, PICTURE_H);
    BITMAP *scaled = create_bitmap(PICTURE_W * scale, 1);
    if (!made || !scaled) {
        if (made) destroy_bitmap(made);
        if (scaled) destroy_bitmap(scaled);
        return false;
    }
    clear_to_color(made, makecol(0, 0, 0));
    clear_to_color(target, makecol(0, 0, 0));
    static bool handing_back = false;
    if (!handing_back) handing_back = atexit(give_the_screen_back) == 0;
    if (widened_row) destroy_bitmap(widened_row);
    display_bitmap = target;
    widened_row = scaled;
    display_scale = scale;
    display_x = (target->w - PICTURE_W * scale) / 2;
    display_y = (target->h - PICTURE_H * scale) / 2;
    display_picture = made;
    screen = made;
    return true;
}

bool open_scaled_display() {
    int w = 0, h = 0;
    if (get_desktop_resolution(&w, &h) != 0 || picture_scale_for(w, h) < 1) return false;
    if (set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, w, h, 0, 0) != 0) return false;
    if (show_picture_on(screen)) return true;
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    return false;
}

void present_picture() {
    if (!display_bitmap) return;
    const int scale = display_scale;
    uint16_t *widened = reinterpret_cast<uint16_t *>(widened_row->line[0]);
    // Each row of the picture is widened once, then written to its scale rows of the display
    // through the library's line access, which also tells the display which lines changed.
    acquire_bitmap(display_bitmap);
    for (int y = 0; y < PICTURE_H; ++y) {
        const uint16_t *from = reinterpret_cast<const uint16_t *>(screen->line[y]);
        uint16_t *to = widened;
        for (int x = 0; x < PICTURE_W; ++x)
            for (int i = 0; i < scale; ++i) *to++ = from[x];
        for (int i = 0; i < scale; ++i) {
            const uintptr_t line = bmp_write_line(display_bitmap, display_y + y * scale + i);
            std::memcpy(reinterpret_cast<uint16_t *>(line) + display_x, widened,
                        sizeof(uint16_t) * PICTURE_W * scale);
        }
    }
    bmp_unwrite_line(display_bitmap);
    release_bitmap(display_bitmap);
}

void show_and_wait(unsigned ms) {
    present_picture();
    rest(ms);
}
