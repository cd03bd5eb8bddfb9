// Room 3's hidden reward: statues on the four corners of the square, the picture once per run.
#include <gtest/gtest.h>

#include "level/level.h"
#include "replay_run.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "wait_script.h"

namespace {

struct Cell {
    int col, row;
    char c;  // room-file character
};

// A floor room with the given cells.
std::string room_with(const std::vector<Cell>& cells) {
    std::vector<std::string> rows(ROOM_ROWS, std::string(ROOM_COLS, '0'));
    for (const Cell& cell : cells) rows[cell.row][cell.col] = cell.c;
    return room_text(rows);
}

// The four corners of the square: top left, top right, bottom right, bottom left.
const Cell TL{18, 13, 'G'}, TR{21, 13, 'G'}, BR{21, 16, 'G'}, BL{18, 16, 'G'};

struct RewardCase {
    const char* name;
    int level;
    std::vector<Cell> cells;
    // One key script per visit of the room; each visit starts at the level that the one before
    // left (a death's level end brings the same room back).
    std::vector<const char*> visits;
    // Every wait, "*" where the screen showed the reward picture during it.
    std::vector<std::string> waits;
    int slot_count;
    int shown;
};

// The case's name in test listings, in place of its bytes.
void PrintTo(const RewardCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<std::string> frames_of(int n) {
    return std::vector<std::string>(n, "80");
}
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
const std::vector<std::string> reward_frame = {"4000*", "80*"};

// The two phases of the death case: two slots before the blood, the other two after.
const char* first_two = "DOWN UP RIGHT*3 DOWN RIGHT";
const char* last_two = "LEFT DOWN*3 RIGHT DOWN UP RIGHT*3 DOWN -";
const std::vector<Cell> death_room = {{18, 11, '9'}, {18, 12, 'G'}, {21, 12, 'G'},
                                      {22, 12, 's'}, {21, 15, 'G'}, {18, 15, 'G'}};

const RewardCase reward_cases[] = {
    {"three_slots_show_nothing", 3, {TL, TR, BL, {5, 5, '9'}}, {"- - -"}, frames_of(3), 3, 0},
    // The fourth slot's statue shows the picture during that frame's statue pass; the next
    // present covers it, and statues standing on on all four never show it again.
    {"the_fourth_slot_shows_the_picture_in_its_frame",
     3,
     {TL, TR, BL, {20, 16, 'G'}, {19, 16, '9'}},
     {"- RIGHT - -"},
     frames_of(1) + reward_frame + frames_of(2),
     4,
     1},
    {"statues_placed_by_the_room_file_count_in_the_first_frame",
     3,
     {TL, TR, BR, BL, {5, 5, '9'}},
     {"- -"},
     reward_frame + frames_of(1),
     4,
     1},
    {"a_later_visit_of_the_room_shows_nothing",
     3,
     {TL, TR, BR, BL, {5, 5, '9'}},
     {"-", "- -"},
     reward_frame + frames_of(2),
     4,
     1},
    {"one_statue_pushed_round_all_four_corners",
     3,
     {{17, 13, '9'}, TL},
     {"- RIGHT*3 UP RIGHT DOWN*3 RIGHT DOWN LEFT*3 -"},
     frames_of(13) + reward_frame + frames_of(1),
     4,
     1},
    {"two_slots_a_death_then_two_more",
     3,
     death_room,
     {first_two, last_two},
     frames_of(6) + std::vector<std::string>{"200"} + frames_of(10) + reward_frame + frames_of(1),
     4,
     1},
    {"the_last_two_alone_show_nothing", 3, death_room, {last_two}, frames_of(12), 2, 0},
    {"the_same_cells_in_room_2_count_nothing",
     2,
     {TL, TR, BR, BL, {5, 5, '9'}},
     {"- -"},
     frames_of(2),
     0,
     0},
    {"the_same_cells_in_room_4_count_nothing",
     4,
     {TL, TR, BR, BL, {5, 5, '9'}},
     {"- -"},
     frames_of(2),
     0,
     0},
};

class Reward : public ::testing::TestWithParam<RewardCase> {
protected:
    void SetUp() override {
        start_test_game();
        arm_exit_guard();
        ASSERT_FALSE(shows_picture(flash_image, cache_image));
        ASSERT_FALSE(shows_picture(flash_red_image, cache_image));
    }
    void TearDown() override {
        on_rest = nullptr;
        disarm_exit_guard();
    }
};

TEST_P(Reward, WaitsAndPictureOverTheVisits) {
    const RewardCase& c = GetParam();
    const std::string room = write_fixture(std::string(c.name) + ".map", room_with(c.cells));
    std::vector<std::string> waits;
    bool in_back_buffer = false;
    on_rest = [&](unsigned long) {
        if (rest_calls.size() > 500) throw std::runtime_error("the room keeps waiting");
        waits.push_back(shows_picture(screen, cache_image) ? "*" : "");
        in_back_buffer = in_back_buffer || shows_picture(backbuffer, cache_image);
    };
    level = c.level;
    for (const char* visit : c.visits) {
        const ReplayEnd end = replay_room(room, level, parse_script_or_fail(visit));
        EXPECT_EQ(level, c.level) << "a visit ended by " << end.ended << " left another level";
    }
    for (size_t i = 0; i < waits.size() && i < rest_calls.size(); ++i)
        waits[i] = std::to_string(rest_calls[i]) + waits[i];
    EXPECT_EQ(waits, c.waits);
    EXPECT_EQ(reward_slot_count, c.slot_count);
    EXPECT_EQ(reward_shown, c.shown);
    EXPECT_FALSE(in_back_buffer) << "the picture goes straight to the screen";
}

INSTANTIATE_TEST_SUITE_P(Slots, Reward, ::testing::ValuesIn(reward_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
