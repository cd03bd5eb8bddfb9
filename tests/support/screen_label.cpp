/*
 * Names what the screen shows by comparing it with reference pictures. Both menus are tried at
 * each entry, then the splash and the title, and "other" is what remains. The references come from
 * the game's images, so these must be loaded first.
 */
#include "screen_label.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "pictures.h"
#include "shell/shell.h"

// The cache is never destroyed, so that its pictures stay reachable at exit (no leak report
// from a child that exits); the assets never change.
BITMAP* menu_with_cursor(BITMAP* background, int entry) {
    static auto& made = *new std::map<std::pair<BITMAP*, int>, BITMAP*>;
    // Indexing inserts a null pointer for a new pair, and the reference lets the new picture be
    // stored in the map.
    BITMAP*& slot = made[{background, entry}];
    if (!slot) {
        slot = copy_of(background);
        draw_sprite(slot, arrow_right_image, CURSOR_X, CURSOR_Y[entry]);
    }
    return slot;
}

bool shows_menu(BITMAP* bmp, BITMAP* background, int entry) {
    // Entries are 1 and 2, so 3 - entry is the other one: for entry 1 the cursor must be absent at
    // y = 416.
    return area_shows(bmp, 0, 0, menu_with_cursor(background, entry)) &&
           !area_shows(bmp, CURSOR_X, CURSOR_Y[3 - entry], arrow_right_image);
}

std::string screen_label() {
    for (int entry = 1; entry <= 2; ++entry) {
        if (shows_menu(screen, menu_image, entry)) return "menu " + std::to_string(entry);
        if (shows_menu(screen, menu_image_alt, entry)) return "pause " + std::to_string(entry);
    }
    if (shows_picture(screen, splash_image)) return "splash";
    if (shows_picture(screen, title_screen_image)) return "title";
    return "other";
}

void assert_menu_pictures_distinct() {
    ASSERT_FALSE(shows_picture(splash_image, title_screen_image));
    ASSERT_FALSE(shows_picture(menu_image, menu_image_alt));
    ASSERT_FALSE(shows_picture(menu_image, splash_image));
    ASSERT_FALSE(shows_picture(menu_image, title_screen_image));
    // A background that already held the cursor at an entry would make shows_menu fail for the
    // other entry.
    for (BITMAP* background : {menu_image, menu_image_alt})
        for (int entry = 1; entry <= 2; ++entry)
            ASSERT_FALSE(area_shows(background, CURSOR_X, CURSOR_Y[entry], arrow_right_image));
}
