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
    const RoomEnd end = play_frame(move_keys[m]);
    const bool finished = end == RoomEnd::exit;
    if (end != RoomEnd::goes_on && !finished) return {true, false};
    if (goal == SearchGoal::finish_room) return {false, finished};
    // Looking for the reward, a room that is finished is over like one that ended at once.
    return {finished, reward_slot_count == 4};
}

void start_room_again() {
    end_room();
    set_up_room();
}

SavedRun enter_search() {
    static BITMAP* tiny_backbuffer = one_pixel_bitmap();
    SavedRun saved{presenting(), backbuffer, {}, {}};
    for (size_t k = 0; k < reward_state.size(); ++k) saved.reward[k] = *reward_state[k];
    for (int k = 0; k < KEY_MAX; ++k) saved.keys[k] = key[k];
    set_presenting(false);
    backbuffer = tiny_backbuffer;
    return saved;
}

void leave_search(const SavedRun& saved) {
    set_presenting(saved.presenting);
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
