// The level sequence: levels 1 to 15, the frame loop of each room, the restart and the level end.
#include "level/level.h"
#include "render/render.h"
#include "rules/rules.h"
#include "shell/display.h"
#include "shell/shell.h"

// Plays the rooms in turn: play_levels sets one up, play_room repeats run_frame until the room
// ends, and end_level moves the level on.
constexpr int FRAME_MS = 80;
constexpr int LEVEL_END_MS = 200;

void start_music() {
    play_sample(music_sample, 128, 128, 1000, 1);
}

void restart_room() {
    // end_level still runs after a restart and adds 1, so level 5 goes to 4 and back to 5.
    level = level - 1;
    facing = 's';
}

FrameOutcome run_frame() {
    stamp_player_and_exits();
    render_frame();
    if (handle_keys() == FrameOutcome::room_ends_now) return FrameOutcome::room_ends_now;
    redraw_open_exits();
    push_statues();
    show_and_wait(FRAME_MS);
    return FrameOutcome::frame_goes_on;
}

void play_room() {
    while (level_done == 0) {
        // A restart leaves level_done as it is, so the outcome has to end the loop.
        if (run_frame() == FrameOutcome::room_ends_now) return;
    }
}

void end_level() {
    play_sample(teleport_sound, 255, 128, 1000, 0);
    if (player_died == 1) {
        draw_sprite(screen, flash_red_image, 0, 0);
        facing = 's';
    } else {
        draw_sprite(screen, flash_image, 0, 0);
    }
    show_and_wait(LEVEL_END_MS);
    level = level + 1;
    set_map_path_level(level);
}

void play_levels() {
    level = 1;
    while (level <= LAST_LEVEL) {
        set_up_room();
        play_room();
        end_level();
    }
}
