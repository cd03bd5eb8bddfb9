#include "room_play.h"

#include "headless.h"
#include "level/level.h"
#include "room_driver.h"
#include "rules/rules.h"
#include "shell/shell.h"

const std::array<KeyFrame, 5> move_keys = {
    {{KEY_UP}, {KEY_DOWN}, {KEY_LEFT}, {KEY_RIGHT}, {KEY_LCONTROL}}};

static const std::array<int*, 6> reward_state = {
    &reward_slot_top_left,    &reward_slot_top_right, &reward_slot_bottom_right,
    &reward_slot_bottom_left, &reward_slot_count,     &reward_shown};

BITMAP* one_pixel_bitmap() {
    BITMAP* b = create_bitmap(1, 1);
    clear_bitmap(b);
    return b;
}

Frame play_move(int m, SearchGoal goal) {
    // The room driver's play_frame releases every key of Allegro's volatile key array before it
    // holds the move's; over the millions of moves of a search that is a fifth of the time. Only
    // the five move keys are ever held during a search (enter_search releases them all), so the
    // search sets those five and plays the game's frame itself.
    for (int k = 0; k < static_cast<int>(move_keys.size()); ++k)
        key[move_keys[k][0]] = k == m ? 1 : 0;
    const FrameOutcome outcome = run_frame();
    if (outcome == FrameOutcome::room_ends_now) return {true, false};
    if (goal == SearchGoal::finish_room) return {false, level_done == 1};
    // Looking for the reward, a room that is finished is over like one that ended at once.
    return {level_done == 1, reward_slot_count == 4};
}

void start_room_again() {
    end_room();
    set_up_room();
}

SavedRun enter_search() {
    static BITMAP* tiny_screen = one_pixel_bitmap();
    static BITMAP* tiny_backbuffer = one_pixel_bitmap();
    SavedRun saved{presenting(), screen, backbuffer, {}, {}};
    for (size_t k = 0; k < reward_state.size(); ++k) saved.reward[k] = *reward_state[k];
    for (int k = 0; k < KEY_MAX; ++k) saved.keys[k] = key[k];
    set_presenting(false);
    // The moves' frames are played without the room driver (see play_move), so the search
    // points screen at a stand-in itself.
    screen = tiny_screen;
    backbuffer = tiny_backbuffer;
    hold_keys({});
    return saved;
}

void leave_search(const SavedRun& saved) {
    set_presenting(saved.presenting);
    screen = saved.screen;
    backbuffer = saved.backbuffer;
    for (size_t k = 0; k < reward_state.size(); ++k) *reward_state[k] = saved.reward[k];
    for (int k = 0; k < KEY_MAX; ++k) key[k] = saved.keys[k];
}

void clear_reward_state() {
    reset_reward_flags();
}

void set_up_checked_room(const std::string& room_path, int room_level) {
    // A shipped room is read over a cleared map; a command-line room would not be. A room
    // without a start cell starts where the first room of a run would, at column 0, row 0.
    for (TileRow& row : tile_map) row.fill(TILE_FLOOR);
    player_col = player_row = 0;
    set_up_room_file(room_path, room_level);
}
