// The splash, the title screen, both menu backgrounds and the two level-end flashes.
#include <cmath>

#include "art.h"
#include "shell/assets.h"

const char* const MAIN_MENU_LABELS[2] = {"Play", "Quit"};
const char* const PAUSE_MENU_LABELS[2] = {"Resume", "Quit"};

// The studio: Knotted Lamp, a little lantern hung on a knotted cord.
BITMAP* draw_splash_image() {
    BITMAP* bmp = new_image(640, 480);
    fill_vertical_gradient(bmp, 0, 0, 639, 479, rgb_of_key('k'), rgb_of_key('K'));
    const int cx = 320, cy = 190;
    // the lamp's glow
    for (int r = 120; r > 0; r -= 4)
        circlefill(bmp, cx, cy + 20, r,
                   colour(mix(rgb_of_key('K'), rgb_of_key('o'), 0.5 * (1.0 - r / 120.0))));
    // the cord with its knot
    vline(bmp, cx, 40, cy - 40, colour_of_key('h'));
    vline(bmp, cx + 1, 40, cy - 40, colour_of_key('h'));
    circlefill(bmp, cx, cy - 70, 7, colour_of_key('h'));
    circle(bmp, cx, cy - 70, 7, colour_of_key('k'));
    line(bmp, cx - 6, cy - 75, cx + 6, cy - 64, colour_of_key('k'));
    // the lantern: a cap, glass with a flame, a foot
    rectfill(bmp, cx - 30, cy - 42, cx + 30, cy - 28, colour_of_key('k'));
    rectfill(bmp, cx - 27, cy - 40, cx + 27, cy - 31, colour_of_key('Q'));
    rectfill(bmp, cx - 26, cy - 28, cx + 26, cy + 52, colour_of_key('k'));
    rectfill(bmp, cx - 22, cy - 26, cx + 22, cy + 50, colour_of_key('y'));
    rectfill(bmp, cx - 18, cy - 22, cx + 18, cy + 46, colour_of_key('Y'));
    ellipsefill(bmp, cx, cy + 20, 9, 20, colour_of_key('o'));
    ellipsefill(bmp, cx, cy + 26, 5, 12, colour_of_key('H'));
    for (int x = cx - 22; x <= cx + 22; x += 22)
        vline(bmp, x, cy - 26, cy + 50, colour_of_key('k'));
    rectfill(bmp, cx - 34, cy + 52, cx + 34, cy + 66, colour_of_key('k'));
    rectfill(bmp, cx - 31, cy + 54, cx + 31, cy + 63, colour_of_key('Q'));
    draw_big_text_shadowed(bmp, "KNOTTED LAMP", cx, 300, 5, rgb_of_key('Y'), rgb_of_key('j'));
    draw_big_text_centre(bmp, "a little studio presents", cx, 360, 2, rgb_of_key('h'));
    return bmp;
}

// The night sky over a row of room cells, shared by the title and the main menu.
static void draw_title_backdrop(BITMAP* bmp) {
    fill_vertical_gradient(bmp, 0, 0, 639, 399, rgb_of_key('k'), rgb_of_key('M'));
    draw_starfield(bmp, 330, 7);
    circlefill(bmp, 600, 40, 18, colour_of_key('h'));
    circlefill(bmp, 607, 34, 16, colour(mix(rgb_of_key('k'), rgb_of_key('M'), 0.1)));
    draw_floor_strip(bmp, 400);
}

// The core on its pedestal between two statues.
static void draw_title_group(BITMAP* bmp, int ground_y) {
    draw_plinth(bmp, 320, ground_y - 110, 84, 110);
    draw_core_standing(bmp, 320, ground_y - 110, 5, 's', rgb_of_key('C'));
    BITMAP* statue = draw_storage_cube_image();
    stretch_sprite(bmp, statue, 130, ground_y - 64, 64, 64);
    stretch_sprite(bmp, statue, 446, ground_y - 64, 64, 64);
    destroy_bitmap(statue);
}

BITMAP* draw_title_screen_image() {
    BITMAP* bmp = new_image(640, 480);
    draw_title_backdrop(bmp);
    draw_big_text_outlined(bmp, "plinth", 320, 50, 10, rgb_of_key('U'), rgb_of_key('k'),
                           rgb_of_key('j'));
    draw_title_group(bmp, 416);
    draw_panel(bmp, 214, 434, 426, 472);
    draw_big_text_shadowed(bmp, "press Enter", 320, 446, 2, rgb_of_key('Y'), rgb_of_key('k'));
    return bmp;
}

static void draw_menu_labels(BITMAP* bmp, const char* const labels[2]) {
    for (int i = 0; i < 2; ++i) {
        const int y = MENU_CURSOR_Y[i];
        draw_big_text(bmp, labels[i], MENU_LABEL_X + 1, y + 1, 2, rgb_of_key('k'));
        draw_big_text(bmp, labels[i], MENU_LABEL_X, y, 2, rgb_of_key('Y'));
    }
}

BITMAP* draw_menu_image() {
    BITMAP* bmp = new_image(640, 480);
    draw_title_backdrop(bmp);
    draw_big_text_outlined(bmp, "plinth", 320, 40, 8, rgb_of_key('U'), rgb_of_key('k'),
                           rgb_of_key('j'));
    draw_plinth(bmp, 320, 270, 70, 100);
    draw_core_standing(bmp, 320, 270, 4, 'e', rgb_of_key('C'));
    draw_panel(bmp, 250, 382, 390, 442);
    draw_menu_labels(bmp, MAIN_MENU_LABELS);
    return bmp;
}

// The pause menu lies over the room: only its panel is opaque.
BITMAP* draw_menu_image_alt() {
    BITMAP* bmp = new_image(640, 480);
    draw_panel(bmp, 246, 350, 404, 444);
    draw_big_text_centre(bmp, "Paused", 325, 364, 2, rgb_of_key('h'));
    draw_menu_labels(bmp, PAUSE_MENU_LABELS);
    return bmp;
}

// A burst of light from the centre, fading to rim_colour at the edges.
static void draw_burst(BITMAP* bmp, Rgb centre, Rgb rim) {
    const double far = std::hypot(320.0, 240.0);
    for (int r = static_cast<int>(far); r > 0; r -= 3)
        circlefill(bmp, 320, 240, r, colour(mix(centre, rim, r / far)));
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        line(bmp, 320, 240, 320 + static_cast<int>(400 * std::cos(a)),
             240 + static_cast<int>(400 * std::sin(a)), colour(mix(centre, rim, 0.25)));
    }
}

BITMAP* draw_flash_image() {
    BITMAP* bmp = new_image(640, 480);
    draw_burst(bmp, rgb_of_key('H'), rgb_of_key('Y'));
    return bmp;
}

BITMAP* draw_flash_red_image() {
    BITMAP* bmp = new_image(640, 480);
    draw_burst(bmp, rgb_of_key('l'), rgb_of_key('r'));
    return bmp;
}
