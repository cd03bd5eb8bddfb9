// Naming what the screen shows during a wait, so that a whole run reads as a list of pictures.
#pragma once

#include <allegro.h>

#include <string>

constexpr int CURSOR_X = 270;
constexpr int CURSOR_Y[3] = {0, 395, 416};  // by entry, 1 and 2

// A menu background with the cursor at entry, its transparent parts left magenta so that
// area_shows does not compare them. Made once per process and kept to the end.
BITMAP* menu_with_cursor(BITMAP* background, int entry);
// Whether bmp shows that menu with the cursor beside entry, and no cursor beside the other.
bool shows_menu(BITMAP* bmp, BITMAP* background, int entry);
// "menu 1" or "menu 2" (the main menu with its cursor at that entry), "pause 1" or "pause 2"
// (the pause menu), "splash", "title", or "other".
std::string screen_label();
// The pictures that screen_label tells apart must differ where it looks (a test's assertion).
void assert_menu_pictures_distinct();
