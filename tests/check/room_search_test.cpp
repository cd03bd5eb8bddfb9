// The checker's search on small rooms with known answers, and the exactness of its positions.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "level/level.h"
#include "position_code.h"
#include "headless.h"
#include "room_search.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "test_support.h"

// Once per process, whichever test file of this program comes first (screen is set from then on).
static void start_search_once() {
    if (!screen) start_headless(STAND_IN_PICTURES);
}

struct KnownAnswer {
    const char* room;
    int level;
    SearchGoal goal;
    SearchVerdict verdict;
    long moves, pushes;  // when found
    const char* way;     // a shortest way, worked out by hand, when found
};

// The case's name in test listings, in place of its bytes.
static void PrintTo(const KnownAnswer& c, std::ostream* out) {
    *out << c.room << " at level " << c.level;
}

static const KnownAnswer known_answers[] = {
    // Push the statue down, then twice right onto the switch, and walk round to the exit.
    {"known.map", 1, SearchGoal::finish_room, SearchVerdict::found, 9, 3,
     "RIGHT DOWN LEFT DOWN RIGHT*2 DOWN LEFT*2"},
    // The statue stands in a corner and can never be pushed.
    {"unsolvable.map", 1, SearchGoal::finish_room, SearchVerdict::impossible, 0, 0, nullptr},
    // No switch, so the exit is open: the statue leaves through it and clears the way.
    {"leave.map", 1, SearchGoal::finish_room, SearchVerdict::found, 3, 2, "RIGHT*3"},
    // A wall splits the corridor: the statue reaches the switch only across the right edge.
    {"wrap.map", 1, SearchGoal::finish_room, SearchVerdict::found, 20, 15, "RIGHT*19 UP"},
    // The same with a cube quarter on column 0, which lets the player in but no statue.
    {"wrap_blocked.map", 1, SearchGoal::finish_room, SearchVerdict::impossible, 0, 0, nullptr},
    // From column 39 only room 10 takes the player to column 20, beside the exit.
    {"right_edge.map", 10, SearchGoal::finish_room, SearchVerdict::found, 6, 0, "RIGHT*6"},
    {"right_edge.map", 9, SearchGoal::finish_room, SearchVerdict::impossible, 0, 0, nullptr},
    // Each top slot takes the statue in one life only; the flags outlive the restart.
    {"reward_restart.map", 3, SearchGoal::earn_reward, SearchVerdict::found, 10, 3,
     "RIGHT UP*2 LEFT LCONTROL LEFT UP*2 RIGHT*2"},
    {"reward_restart.map", 4, SearchGoal::earn_reward, SearchVerdict::impossible, 0, 0, nullptr},
};

class KnownAnswerTest : public ::testing::TestWithParam<KnownAnswer> {};

TEST_P(KnownAnswerTest, SearchFindsTheKnownAnswer) {
    start_search_once();
    const KnownAnswer& a = GetParam();
    const SearchResult r = search_room(fixture_path(a.room), a.level, a.goal);
    ASSERT_EQ(r.verdict, a.verdict);
    if (a.verdict != SearchVerdict::found) return;
    EXPECT_EQ(r.moves, a.moves);
    EXPECT_EQ(r.pushes, a.pushes);
    EXPECT_EQ(static_cast<long>(r.solution.size()), a.moves);
}

INSTANTIATE_TEST_SUITE_P(Rooms, KnownAnswerTest, ::testing::ValuesIn(known_answers));

// Plays frames from the room's start as the level loop would, a room that ends at once being set
// up again, and returns the frame after which done() first held (0 when it never did), or -1 when
// a frame ended the room other than by a key that restarts it.
static long first_frame_where(const std::string& room, int room_level,
                              const std::vector<KeyFrame>& frames, bool (*done)()) {
    command_line_room = room.c_str();
    level = room_level;
    set_up_room();
    for (size_t f = 0; f < frames.size(); ++f) {
        hold_keys(frames[f]);
        if (run_frame() == FrameOutcome::room_ends_now) {
            if (player_died) return -1;
            hold_keys({});
            end_level();
            set_up_room();
        }
        if (done()) return static_cast<long>(f + 1);
    }
    return 0;
}

static bool (*goal_test(SearchGoal goal))() {
    if (goal == SearchGoal::finish_room) return [] { return level_done == 1; };
    return [] { return reward_slot_count == 4; };
}

TEST(SearchSolution, WaysWorkedOutByHandReachTheGoalInTheirLastFrame) {
    start_search_once();
    for (const KnownAnswer& a : known_answers) {
        if (a.verdict != SearchVerdict::found) continue;
        SCOPED_TRACE(a.room);
        std::vector<KeyFrame> way;
        std::string error;
        ASSERT_TRUE(parse_key_script(a.way, &way, &error)) << error;
        ASSERT_EQ(static_cast<long>(way.size()), a.moves);
        reset_reward_state();
        const std::string room = fixture_path(a.room);
        EXPECT_EQ(first_frame_where(room, a.level, way, goal_test(a.goal)), a.moves);
    }
}

TEST(SearchSolution, ReplaysThroughTheGameToTheGoalInItsLastFrame) {
    start_search_once();
    for (const KnownAnswer& a : known_answers) {
        if (a.verdict != SearchVerdict::found) continue;
        SCOPED_TRACE(a.room);
        const SearchResult r = search_room(fixture_path(a.room), a.level, a.goal);
        const std::string room = fixture_path(a.room);
        reset_reward_state();
        EXPECT_EQ(first_frame_where(room, a.level, r.solution, goal_test(a.goal)), a.moves);
    }
}

TEST(SearchLimit, StopsUndecidedAtTheLimitAndDecidesWithEnoughRoom) {
    start_search_once();
    const SearchResult whole = search_room(fixture_path("known.map"), 1, SearchGoal::finish_room);
    ASSERT_EQ(whole.verdict, SearchVerdict::found);
    const SearchResult cut =
        search_room(fixture_path("known.map"), 1, SearchGoal::finish_room, whole.positions - 1);
    EXPECT_EQ(cut.verdict, SearchVerdict::undecided);
    EXPECT_EQ(cut.positions, whole.positions - 1);
    const SearchResult enough =
        search_room(fixture_path("known.map"), 1, SearchGoal::finish_room, whole.positions);
    EXPECT_EQ(enough.verdict, SearchVerdict::found);
}

// The level state that a position code stands for, as plain data. facing and the painting flag
// are left out: the next key step sets facing before anything reads it.
static std::vector<int> state_of_play() {
    std::vector<int> s;
    for (const TileRow& row : tile_map) s.insert(s.end(), row.begin(), row.end());
    s.insert(s.end(), statue_cols.begin(), statue_cols.end());
    s.insert(s.end(), statue_rows.begin(), statue_rows.end());
    s.insert(s.end(), exit_cols.begin(), exit_cols.end());
    s.insert(s.end(), exit_rows.begin(), exit_rows.end());
    for (int v : {player_col, player_row, statue_count, exit_count, has_switch, switch_pressed,
                  switch_col, switch_row, switch_x, switch_y, level_done, player_died, level,
                  reward_slot_top_left, reward_slot_top_right, reward_slot_bottom_right,
                  reward_slot_bottom_left, reward_slot_count, reward_shown})
        s.push_back(v);
    return s;
}

// Checks that the code of the present level state stands for it exactly: restored over another
// position it gives back the same state and the same code.
static void expect_code_stands_for_state(const RoomBase& base, const std::vector<uint8_t>& other,
                                         const std::string& where) {
    std::vector<uint8_t> code, again;
    encode_position(base, &code);
    const std::vector<int> played = state_of_play();
    restore_position(base, other.data(), other.size());
    restore_position(base, code.data(), code.size());
    EXPECT_EQ(state_of_play(), played) << where;
    encode_position(base, &again);
    EXPECT_EQ(again, code) << where;
}

TEST(PositionCode, StandsExactlyForEveryPositionOnAndBesideTheKnownWays) {
    start_search_once();
    // Along each way worked out by hand (switches pressed, statues wrapped and gone, reward flags
    // won over a restart) and one step aside in every direction from each position on it.
    for (const KnownAnswer& a : known_answers) {
        if (a.verdict != SearchVerdict::found) continue;
        const std::string room = fixture_path(a.room);
        std::vector<KeyFrame> solution;
        std::string error;
        ASSERT_TRUE(parse_key_script(a.way, &solution, &error)) << error;
        reset_reward_state();
        command_line_room = room.c_str();
        level = a.level;
        set_up_room();
        RoomBase base;
        take_room_base(&base, a.goal == SearchGoal::earn_reward);
        std::vector<uint8_t> start, on_path;
        encode_position(base, &start);
        for (size_t f = 0; f < solution.size(); ++f) {
            encode_position(base, &on_path);
            RewardSnapshot kept;
            save_reward_state(&kept);
            for (int arrow : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}) {
                hold_keys({arrow});
                if (run_frame() == FrameOutcome::frame_goes_on && level_done == 0)
                    expect_code_stands_for_state(
                        base, start,
                        std::string(a.room) + " aside from frame " + std::to_string(f));
                restore_position(base, on_path.data(), on_path.size());
            }
            restore_reward_state(&kept);
            hold_keys(solution[f]);
            if (run_frame() == FrameOutcome::room_ends_now) {
                hold_keys({});
                end_level();
                set_up_room();
            }
            if (f + 1 < solution.size())
                expect_code_stands_for_state(
                    base, start, std::string(a.room) + " after frame " + std::to_string(f + 1));
        }
    }
}
