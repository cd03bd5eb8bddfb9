// The ending after level 15: two scenes, then a blinking picture.
#include "shell/display.h"
#include "shell/shell.h"

// Draws the closing pictures straight on screen, each held by a fixed wait that also presents it.
constexpr int SCENE_1_MS = 700;
constexpr int SCENE_2_MS = 3000;
constexpr int BLINK_PASSES = 19;
constexpr int BLINK_MS = 80;
constexpr int LAST_PICTURE_MS = 1000;

void play_ending() {
    draw_sprite(screen, scene_image_1, 0, 0);
    show_and_wait(SCENE_1_MS);
    draw_sprite(screen, scene_image_2, 0, 0);
    show_and_wait(SCENE_2_MS);
    for (int pass = 0; pass < BLINK_PASSES; ++pass) {
        draw_sprite(screen, last_image2, 0, 0);
        // Even passes add last_image on top; pass 18, the last, is even, so it stays up.
        if (pass % 2 == 0) draw_sprite(screen, last_image, 0, 0);
        show_and_wait(BLINK_MS);
    }
    show_and_wait(LAST_PICTURE_MS);
}
