/*
 * Drives a room through the room driver, one script entry per frame, until a frame ends it or the
 * script runs out. Both public functions share play_script and differ in which frames present. The
 * picture version cannot know beforehand where the room ends, so it may need a second pass.
 */
#include "replay_run.h"

#include <allegro.h>

#include "headless.h"
#include "room_driver.h"
#include "shell/shell.h"

constexpr long AS_SET = -1;  // present as set_presenting says

// Plays the script; with a picture frame, only that frame presents.
static ReplayEnd play_script(const std::string& room_path, int start_level,
                             const std::vector<KeyFrame>& frames,
                             const std::function<void(long)>& after_frame, long picture_frame) {
    const bool was_presenting = presenting();
    set_up_room_file(room_path, start_level);
    long played = 0;
    RoomEnd end = RoomEnd::goes_on;
    for (const KeyFrame& keys : frames) {
        // Counted before the frame is played, so the first frame is 1, the numbering that
        // picture_frame uses.
        ++played;
        if (picture_frame != AS_SET) set_presenting(played == picture_frame);
        end = play_frame(keys);
        if (end != RoomEnd::goes_on) break;
        if (after_frame && played < static_cast<long>(frames.size())) after_frame(played);
    }
    if (picture_frame != AS_SET) set_presenting(false);  // the level end's flash stays off it
    // When the script runs out first, the last frame's keys would stay held, so they are released.
    if (end != RoomEnd::goes_on)
        end_room();
    else
        hold_keys({});
    set_presenting(was_presenting);
    return {played, room_end_name(end)};
}

ReplayEnd replay_room(const std::string& room_path, int start_level,
                      const std::vector<KeyFrame>& frames,
                      const std::function<void(long)>& after_frame) {
    return play_script(room_path, start_level, frames, after_frame, AS_SET);
}

static void start_afresh() {
    reset_run_state();
    clear_bitmap(screen);
    clear_bitmap(backbuffer);
    clear_bitmap(pause_buffer);
}

ReplayEnd replay_room_to_picture(const std::string& room_path, int start_level,
                                 const std::vector<KeyFrame>& frames,
                                 const std::function<void(long)>& after_frame) {
    start_afresh();
    const long last = static_cast<long>(frames.size());
    ReplayEnd end = play_script(room_path, start_level, frames, after_frame, last);
    // If a 100-frame script ends the room at frame 40, the first pass waited for frame 100 and
    // presented nothing. The second plays just those 40 frames and presents the last.
    if (end.frames < last) {
        start_afresh();
        const std::vector<KeyFrame> played(frames.begin(), frames.begin() + end.frames);
        end = play_script(room_path, start_level, played, nullptr, end.frames);
    }
    return end;
}
