// Room 3's hidden reward: once statues have stood on all four corners of the square, a picture.
#include "level/level.h"
#include "rules/rules.h"
#include "shell/display.h"
#include "shell/shell.h"

int reward_slot_top_left = 0, reward_slot_top_right = 0, reward_slot_bottom_right = 0,
    reward_slot_bottom_left = 0;
int reward_slot_count = 0;
int reward_shown = 0;

constexpr int REWARD_MS = 4000;

struct RewardSlot {
    int col, row;
    int* flag;
};
static const std::array<RewardSlot, 4> reward_slots = {{
    {18, 13, &reward_slot_top_left},
    {21, 13, &reward_slot_top_right},
    {21, 16, &reward_slot_bottom_right},
    {18, 16, &reward_slot_bottom_left},
}};

void check_reward_slots(int i) {
    for (const RewardSlot& slot : reward_slots) {
        if (statue_cols[i] == slot.col && statue_rows[i] == slot.row && *slot.flag == 0) {
            *slot.flag = 1;
            ++reward_slot_count;
        }
    }
    if (reward_slot_count == 4 && reward_shown != 1) {
        reward_shown = 1;
        draw_sprite(screen, cache_image, 0, 0);
        show_and_wait(REWARD_MS);
    }
}
