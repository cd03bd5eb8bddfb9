// The key chain: the keys are tested in this order, and only the first test that holds acts.
#include <cstdlib>

#include "level/level.h"
#include "rules/rules.h"
#include "shell/shell.h"

// Maps held keys to at most one action per call. handle_keys walks key_chain from the top, asks
// each entry's test, and returns the outcome of the first action whose test holds. The tests read
// Allegro's key array as it stands, so a held arrow moves the player again on the next call.
static bool cheat_command(int second_key) {
    return cheat_mode == 1 && key[KEY_TAB] && key[second_key];
}

static bool chord_held() {
    for (int k : cheat_chord)
        if (!key[k]) return false;
    return true;
}

static FrameOutcome pause_game() {
    run_pause_menu();
    return FrameOutcome::frame_goes_on;
}

static FrameOutcome restart() {
    restart_room();
    return FrameOutcome::room_ends_now;
}

struct ChainEntry {
    bool (*holds)();
    FrameOutcome (*act)();
};

// Order is priority: with up and right both held, only up acts. Left control comes before the
// chord and the last four TAB commands, so holding it restarts the room instead. Entries are plain
// function pointers, so the lambdas cannot capture anything.
static const std::array<ChainEntry, 13> key_chain = {{
    {[] { return key[KEY_UP] != 0; }, [] { return move_player(Direction::up); }},
    {[] { return key[KEY_DOWN] != 0; }, [] { return move_player(Direction::down); }},
    {[] { return key[KEY_LEFT] != 0; }, [] { return move_player(Direction::left); }},
    {[] { return key[KEY_RIGHT] != 0; }, [] { return move_player(Direction::right); }},
    {[] { return key[KEY_ESC] != 0; }, pause_game},
    {[] { return cheat_command(KEY_0); }, show_group_picture},
    {[] { return cheat_command(KEY_N); }, skip_room},
    {[] { return key[KEY_LCONTROL] != 0; }, restart},
    {chord_held, switch_cheat_mode_on},
    {[] { return cheat_command(KEY_Q); }, quit_game},
    {[] { return cheat_command(KEY_B); }, press_switch},
    {[] { return cheat_command(KEY_G); }, toggle_blood_immunity},
    {[] { return cheat_command(KEY_P); }, back_one_room},
}};

FrameOutcome handle_keys() {
    for (const ChainEntry& entry : key_chain)
        if (entry.holds()) return entry.act();
    return FrameOutcome::frame_goes_on;
}
