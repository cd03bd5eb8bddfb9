// The display. The game draws every picture on `screen` at 640x480, in every mode. In the
// scaled full-screen mode `screen` is a 640x480 memory picture, and the library's own screen,
// at the desktop's size, shows that picture scaled by a whole factor at each wait.
#pragma once

#include <allegro.h>

constexpr int PICTURE_W = 640;
constexpr int PICTURE_H = 480;

extern BITMAP *display_bitmap;    // the library's screen in the scaled mode, else nullptr
extern int display_scale;         // the whole factor of the scaled present; 1 when not scaled
extern int display_x, display_y;  // the scaled picture's top-left corner on the display
// The 640x480 picture that stands in for `screen` in the scaled mode (kept here too once the
// library has its screen back at exit), else nullptr.
extern BITMAP *display_picture;

// The largest whole factor by which the 640x480 picture fits a w x h display; 0 when it does
// not fit at all.
int picture_scale_for(int w, int h);
// Sets a full-screen 16-bit mode at the desktop's size and puts a black 640x480 picture in
// place of `screen`. False, with nothing changed, when the desktop's size cannot be read, the
// picture does not fit it or the mode cannot be set.
bool open_scaled_display();
// Takes target (w x h, 16 bits) as the display of the picture on `screen`: the scale, the
// centred position and the black around it. False when the picture does not fit.
bool show_picture_on(BITMAP *target);
// Copies the picture onto the display, each pixel a crisp square of display_scale pixels;
// nothing when the picture is the library's screen itself.
void present_picture();
// Every wait of the game: the picture is presented, then rest(ms).
void show_and_wait(unsigned ms);
