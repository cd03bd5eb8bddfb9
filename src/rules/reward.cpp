// Room 3's hidden reward: once statues have stood on all four corners of the square, a picture.
#include "level/level.h"
#include "rules/rules.h"
#include "shell/assets.h"
#include "shell/display.h"

// Tracks which corners a statue has reached and shows the picture when the last one is marked.
// Each corner's flag is set through the pointer in reward_slots, and saving and restoring use the
// same table, so its order also fixes the order of slot_flags.
int reward_slot_top_left = 0, reward_slot_top_right = 0, reward_slot_bottom_right = 0,
    reward_slot_bottom_left = 0;
int reward_slot_count = 0;
int reward_shown = 0;

constexpr int REWARD_MS = 4000;

const std::array<RewardSlot, REWARD_SLOT_COUNT> reward_slots = {{
    {18, 13, &reward_slot_top_left},
    {21, 13, &reward_slot_top_right},
    {21, 16, &reward_slot_bottom_right},
    {18, 16, &reward_slot_bottom_left},
}};

void save_reward_state(RewardSnapshot* out) {
    for (int k = 0; k < REWARD_SLOT_COUNT; ++k) out->slot_flags[k] = *reward_slots[k].flag;
    out->slot_count = reward_slot_count;
    out->shown = reward_shown;
}

void restore_reward_state(const RewardSnapshot* in) {
    for (int k = 0; k < REWARD_SLOT_COUNT; ++k) *reward_slots[k].flag = in->slot_flags[k];
    reward_slot_count = in->slot_count;
    reward_shown = in->shown;
}

void reset_reward_state() {
    // The empty braces zero every field, so restoring this snapshot clears the whole state.
    const RewardSnapshot start{};
    restore_reward_state(&start);
}

void check_reward_slots(int i) {
    for (const RewardSlot& slot : reward_slots) {
        // A flag stays set after the statue moves on, so the corners need not be occupied
        // together. Testing it for 0 counts each corner once: a second visit to column 18, row 13
        // adds nothing.
        if (statue_cols[i] == slot.col && statue_rows[i] == slot.row && *slot.flag == 0) {
            *slot.flag = 1;
            ++reward_slot_count;
        }
    }
    if (reward_slot_count == REWARD_SLOT_COUNT && reward_shown != 1) {
        reward_shown = 1;
        // Goes straight to screen, which leaves the kept picture in backbuffer untouched.
        draw_sprite(screen, cache_image, 0, 0);
        show_and_wait(REWARD_MS);
    }
}
