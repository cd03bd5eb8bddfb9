// Naming what the screen shows during a wait, so that a whole run reads as a list of pictures.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "shell/shell.h"
#include "wait_script.h"

constexpr int CURSOR_X = 270;
constexpr int CURSOR_Y[3] = {0, 395, 416};  // by entry, 1 and 2

// A menu background with the cursor at entry, its transparent parts left magenta so that
// area_shows does not compare them. Made once per process; the assets never change. The cache
// is never destroyed, so that its pictures stay reachable at exit (no leak report from a child
// that exits).
inline BITMAP* menu_with_cursor(BITMAP* background, int entry) {
    static auto& made = *new std::map<std::pair<BITMAP*, int>, BITMAP*>;
    BITMAP*& slot = made[{background, entry}];
    if (!slot) {
        slot = copy_of(background);
        draw_sprite(slot, arrow_right_image, CURSOR_X, CURSOR_Y[entry]);
    }
    return slot;
}

// Whether bmp shows that menu with the cursor beside entry, and no cursor beside the other.
inline bool shows_menu(BITMAP* bmp, BITMAP* background, int entry) {
    return area_shows(bmp, 0, 0, menu_with_cursor(background, entry)) &&
           !area_shows(bmp, CURSOR_X, CURSOR_Y[3 - entry], arrow_right_image);
}

// "menu 1" or "menu 2" (the main menu with its cursor at that entry), "pause 1" or "pause 2"
// (the pause menu), "splash", "title", or "other".
inline std::string screen_label() {
    for (int entry = 1; entry <= 2; ++entry) {
        if (shows_menu(screen, menu_image, entry)) return "menu " + std::to_string(entry);
        if (shows_menu(screen, menu_image_alt, entry)) return "pause " + std::to_string(entry);
    }
    if (shows_picture(screen, splash_image)) return "splash";
    if (shows_picture(screen, title_screen_image)) return "title";
    return "other";
}

// The pictures that screen_label tells apart must differ where it looks.
inline void assert_menu_pictures_distinct() {
    ASSERT_FALSE(shows_picture(splash_image, title_screen_image));
    ASSERT_FALSE(shows_picture(menu_image, menu_image_alt));
    ASSERT_FALSE(shows_picture(menu_image, splash_image));
    ASSERT_FALSE(shows_picture(menu_image, title_screen_image));
    for (BITMAP* background : {menu_image, menu_image_alt})
        for (int entry = 1; entry <= 2; ++entry)
            ASSERT_FALSE(area_shows(background, CURSOR_X, CURSOR_Y[entry], arrow_right_image));
}
