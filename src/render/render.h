// Frame rendering: paints the room into backbuffer, presents it on screen, and keeps the kept
// picture up to date. The back buffer is never cleared.
#pragma once

#include <allegro.h>

#include <array>
#include <cstdint>

constexpr int MAX_PAINTED_STATUES = 999;
constexpr int CHEAT_OVERLAY_X = 603;
constexpr int CHEAT_OVERLAY_Y = 443;

struct TutorialLine {
    int level;
    const char* text;
    int x, y;
};
constexpr int TUTORIAL_LINE_COUNT = 6;
// The tutorial texts of rooms 1 to 5, in painting order.
extern const std::array<TutorialLine, TUTORIAL_LINE_COUNT> tutorial_lines;

// Paints one cell of the tile layer by the tile drawing table (reads level, has_switch,
// switch_pressed); a code that the table does not list paints nothing.
void paint_tile(BITMAP* target, int32_t code, int col, int row);
// Paints the whole frame: tile layer while tile_layer_pending, switch, player, statues, text,
// overlay; presents it on screen; then erases the player's cell in tile_map and the picture.
void render_frame();
// Paints floor and then the core image for facing at the player's cell.
void draw_player();
// Once the switch of a room with a switch is pressed, paints every TILE_EXIT cell open.
void redraw_open_exits();
