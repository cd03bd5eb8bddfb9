// The asset maker: every picture of plinth drawn by code, from text grids for the cell sprites and
// drawing code for the full-screen pictures. All images are 32-bit memory bitmaps here; the game
// loads them into its 16-bit screen format.
#pragma once

#include <allegro.h>

#include <string>
#include <vector>

// ---- Palette and sprite grids (palette.cpp) ----
struct Rgb {
    int r, g, b;
};
// One character per pixel; '.' is the transparent magenta.
struct PaletteEntry {
    char key;
    Rgb rgb;
};
extern const std::vector<PaletteEntry> palette;
constexpr Rgb MAGENTA = {255, 0, 255};
// A sprite as rows of palette characters, all rows the same length.
using Grid = std::vector<std::string>;

int colour(Rgb c);                // the 32-bit pixel value of c
int colour_of_key(char key);      // the palette colour of a grid character; aborts if unknown
Rgb rgb_of_key(char key);         // the same as an Rgb
Rgb mix(Rgb a, Rgb b, double t);  // a blended towards b by t (0..1)
int mask_colour();                // the transparent magenta
BITMAP* new_image(int w, int h);  // a w x h 32-bit bitmap filled with magenta
BITMAP* image_of_grid(const Grid& grid);                       // a bitmap the size of the grid
void paint_grid(BITMAP* dst, const Grid& grid, int x, int y);  // '.' pixels are left as they were
void paint_grid_scaled(BITMAP* dst, const Grid& grid, int x, int y, int scale);
Grid turn_clockwise(const Grid& grid, int quarter_turns);  // a square grid turned clockwise
Grid cut_grid(const Grid& grid, int x, int y, int w, int h);

// ---- Text (lettering.cpp) ----
// Built-in font text scaled up by whole pixels, with an optional one-step drop shadow.
void draw_big_text(BITMAP* dst, const char* text, int x, int y, int scale, Rgb ink);
void draw_big_text_centre(BITMAP* dst, const char* text, int cx, int y, int scale, Rgb ink);
void draw_big_text_shadowed(BITMAP* dst, const char* text, int cx, int y, int scale, Rgb ink,
                            Rgb shadow);
// Centred, ringed with an outline a quarter of a text pixel thick, over a drop shadow.
void draw_big_text_outlined(BITMAP* dst, const char* text, int cx, int y, int scale, Rgb ink,
                            Rgb outline, Rgb shadow);
int big_text_width(const char* text, int scale);
// A 3x5 pixel font for the few capitals that must fit into tiny badges.
void draw_tiny_text(BITMAP* dst, const char* text, int x, int y, int scale, Rgb ink);
int tiny_text_width(const char* text, int scale);

// ---- Backdrops shared by the full-screen pictures (backdrops.cpp) ----
void fill_vertical_gradient(BITMAP* dst, int x0, int y0, int x1, int y1, Rgb top, Rgb bottom);
void draw_starfield(BITMAP* dst, int y_limit, unsigned seed);
void draw_panel(BITMAP* dst, int x0, int y0, int x1, int y1);  // the framed stone panel of menus
// Light poured over what is drawn: each pixel within radius is mixed towards light, most at the
// centre.
void add_glow(BITMAP* dst, int cx, int cy, int radius, Rgb light, double strength);
void draw_sparkle(BITMAP* dst, int x, int y, int size, Rgb c);  // a four-pointed glint
void draw_floor_strip(BITMAP* dst, int y);  // a row of floor and wall cells across the screen
void draw_plinth(BITMAP* dst, int cx, int top_y, int width, int height);  // a stone pedestal
void draw_core_figure(BITMAP* dst, int cx, int cy, int scale, char facing, Rgb body);
// The core standing with its foot on the line y = ground_y.
void draw_core_standing(BITMAP* dst, int cx, int ground_y, int scale, char facing, Rgb body);

// ---- Cell sprites (cell_sprites.cpp, core_sprites.cpp) ----
extern const Grid floor_grid, exit_grid, button_grid, button_pressed_grid, blood_grid, statue_grid,
    cube_grid, arrow_right_grid;
Grid core_grid(char facing);     // the player's core looking 'n', 's', 'e' or 'w'
extern const char CORE_EYE_KEY;  // the palette character of the core's eye

// ---- Walls (walls.cpp) ----
// The wall piece of a tile character '1'..'8', ';', '<', '=', '>', '?'.
BITMAP* draw_wall_piece_image(char code);
// Walls drawn as one shape: rows of '#' (wall) and anything else (floor), each cell 16x16,
// painted at (x, y). The pieces laid out as a room must give exactly this picture.
void draw_wall_shape(BITMAP* dst, const std::vector<std::string>& shape, int x, int y);

// ---- The catalogue of pictures (catalogue.cpp) ----
struct Picture {
    const char* path;  // relative to the output folder
    BITMAP* (*draw)();
};
extern const std::vector<Picture> pictures;
// Draws every picture and writes it below out_dir; returns false if a file could not be written.
bool write_all_pictures(const std::string& out_dir);

// ---- Picture makers, one per catalogue image ----
BITMAP* draw_cheating_image();
BITMAP* draw_flash_image();
BITMAP* draw_flash_red_image();
BITMAP* draw_menu_image();
BITMAP* draw_menu_image_alt();
BITMAP* draw_slime_image();
BITMAP* draw_floor_tile_image();
BITMAP* draw_teleport_tile_image();
BITMAP* draw_button_image();
BITMAP* draw_button_pressed_image();
BITMAP* draw_core_north_image();
BITMAP* draw_core_south_image();
BITMAP* draw_core_east_image();
BITMAP* draw_core_west_image();
BITMAP* draw_arrow_up_image();
BITMAP* draw_arrow_down_image();
BITMAP* draw_arrow_right_image();
BITMAP* draw_title_screen_image();
BITMAP* draw_last_image();
BITMAP* draw_last_image2();
BITMAP* draw_companion_cube_top_left_image();
BITMAP* draw_companion_cube_top_right_image();
BITMAP* draw_companion_cube_bottom_left_image();
BITMAP* draw_companion_cube_bottom_right_image();
BITMAP* draw_scene_image_1();
BITMAP* draw_scene_image_2();
BITMAP* draw_group_image();
BITMAP* draw_storage_cube_image();
BITMAP* draw_cache_image();
BITMAP* draw_splash_image();

// The menu labels and where they stand: beside the game's cursor (MENU_CURSOR_Y, shell/assets.h).
constexpr int MENU_LABEL_X = 292;
extern const char* const MAIN_MENU_LABELS[2];
extern const char* const PAUSE_MENU_LABELS[2];

// ---- The window and program icon (icon.cpp, png.cpp) ----
BITMAP* draw_icon_image(int size);  // the program icon at size x size, magenta transparent
// Writes a C++ source that sets the library's allegro_icon to the icon as XPM data.
bool write_window_icon_source(const std::string& path, int size);
// Writes the scalable icon: the larger icons' 32x32 pixel art as SVG, one square per pixel (the
// squares of a row that share a colour joined into one rectangle).
bool write_svg_icon(const std::string& path);
// Writes bitmap as a compressed RGBA PNG, magenta fully transparent.
bool write_png(const std::string& path, BITMAP* bmp);

// ---- Review (contact_sheet.cpp) ----
// Every picture at its size and every cell image at 4x, with a sample room, in one bitmap.
BITMAP* draw_contact_sheet();
