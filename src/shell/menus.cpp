// The main menu and the pause menu: a background picture, a cursor beside entry 1 or 2.
#include <cstdlib>

#include "shell/display.h"
#include "shell/shell.h"

// Both menus share this state and loop alike: compose on backbuffer, poll the held keys, copy to
// screen, wait. A key therefore moves the cursor in the next pass's picture.
int menu_choice = 1;
int menu_done = 0;

void reset_menu_state() {
    menu_choice = 1;
    menu_done = 0;
}

constexpr int MENU_PASS_MS = 30;
constexpr int PAUSE_OPEN_MS = 200;

static void compose_menu(BITMAP* background) {
    draw_sprite(backbuffer, background, 0, 0);
    draw_sprite(backbuffer, arrow_right_image, MENU_CURSOR_X,
                MENU_CURSOR_Y[menu_choice == 1 ? 0 : 1]);
}

// Entry 1 closes the menu; entry 2 ends the process.
static void choose_entry() {
    if (menu_choice == 1)
        menu_done = 1;
    else
        exit(0);
}

void run_main_menu() {
    menu_choice = 1;
    for (;;) {
        // Unlike the pause menu, this one does not clear menu_done: a 1 left by an earlier menu
        // returns at once unless reset_menu_state ran.
        if (menu_done == 1) return;
        compose_menu(menu_image);
        if (key[KEY_DOWN])
            menu_choice = 2;
        else if (key[KEY_UP])
            menu_choice = 1;
        if (key[KEY_ENTER]) choose_entry();
        draw_sprite(screen, backbuffer, 0, 0);
        show_and_wait(MENU_PASS_MS);
    }
}

void run_pause_menu() {
    show_and_wait(PAUSE_OPEN_MS);
    // The menu is composed over backbuffer, so the frame is saved first.
    draw_sprite(pause_buffer, backbuffer, 0, 0);
    menu_choice = 1;
    menu_done = 0;
    for (;;) {
        compose_menu(menu_image_alt);
        if (key[KEY_DOWN])
            menu_choice = 2;
        else if (key[KEY_UP])
            menu_choice = 1;
        else if (key[KEY_ESC])
            menu_done = 1;
        else if (key[KEY_ENTER])
            choose_entry();
        draw_sprite(screen, backbuffer, 0, 0);
        show_and_wait(MENU_PASS_MS);
        // Restoring before the menu_done test leaves the frame in backbuffer on return.
        draw_sprite(backbuffer, pause_buffer, 0, 0);
        if (menu_done == 1) return;
    }
}
