// The splash and the title screen, shown once after start-up, straight on the screen.
#include "shell/display.h"
#include "shell/shell.h"

constexpr int SPLASH_MS = 2000;
constexpr int TITLE_PASS_MS = 80;
constexpr int AFTER_TITLE_MS = 300;

void run_title_sequence() {
    draw_sprite(screen, splash_image, 0, 0);
    show_and_wait(SPLASH_MS);
    while (!key[KEY_ENTER]) {
        draw_sprite(screen, title_screen_image, 0, 0);
        show_and_wait(TITLE_PASS_MS);
    }
    show_and_wait(AFTER_TITLE_MS);
    run_main_menu();
}
