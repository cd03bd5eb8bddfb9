/*
 * Installs Allegro without a display, then points the drawing globals and both catalogues' handles
 * at tiny objects made in memory.
 */
#include "stand_ins.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "shell/shell.h"

// Painting is clipped to one pixel.
static BITMAP* stand_in_bitmap() {
    BITMAP* b = create_bitmap(1, 1);
    // create_bitmap leaves the pixel's contents undefined.
    clear_bitmap(b);
    return b;
}

void start_with_stand_ins() {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        fprintf(stderr, "cannot start Allegro without a display\n");
        exit(1);
    }
    // Must come before the bitmaps: create_bitmap uses the colour depth set at that moment.
    set_color_depth(16);
    screen = stand_in_bitmap();
    backbuffer = stand_in_bitmap();
    pause_buffer = stand_in_bitmap();
    for (const ImageEntry& image : image_catalogue) *image.handle = stand_in_bitmap();
    // Each sound is 8-bit mono, one sample long.
    for (const SampleEntry& sample : sample_catalogue)
        *sample.handle = create_sample(8, 0, 11025, 1);
}
