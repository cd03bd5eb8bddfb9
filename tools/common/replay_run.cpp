#include "replay_run.h"

#include "level/level.h"
#include "rules/rules.h"
#include "shell/shell.h"

BITMAP* replay_last_picture = nullptr;

static void keep_last_picture() {
    if (!replay_last_picture) replay_last_picture = create_bitmap(screen->w, screen->h);
    blit(screen, replay_last_picture, 0, 0, 0, 0, screen->w, screen->h);
}

// How the key step ended the room, told by what it did to level: the restart takes one off,
// the skip nothing and the step back two, before the level end adds one.
static const char* how_room_ended(int level_before) {
    if (level_done == 1) return "exit";
    if (player_died == 1) return "death";
    switch (level_before - level) {
        case 1:
            return "restart";
        case 0:
            return "skip";
        case 2:
            return "back";
        default:
            return "none";
    }
}

ReplayEnd replay_room(const std::string& room_path, int start_level,
                      const std::vector<KeyFrame>& frames,
                      const std::function<void(long)>& after_frame) {
    static std::string kept_path;  // command_line_room points into it for the whole room
    kept_path = room_path;
    command_line_room = kept_path.c_str();
    level = start_level;
    set_up_room();
    long played = 0;
    for (const KeyFrame& frame : frames) {
        hold_keys(frame);
        const int level_before = level;
        const FrameOutcome outcome = run_frame();
        ++played;
        if (outcome == FrameOutcome::room_ends_now || level_done == 1) {
            const char* ended = how_room_ended(level_before);
            hold_keys({});
            keep_last_picture();
            end_level();
            return {played, ended};
        }
        if (after_frame && played < static_cast<long>(frames.size())) after_frame(played);
    }
    hold_keys({});
    keep_last_picture();
    return {played, "none"};
}
