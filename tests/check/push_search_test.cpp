// The best-first search for the fewest pushes: its answers on rooms worked out by hand, and the
// pruning of positions from which no statue can reach the switch any more.
#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "push_search.h"
#include "room_play.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "test_support.h"

static void start_once() {
    if (!screen) start_headless(STAND_IN_PICTURES);
}

struct PushCase {
    const char* room;
    int level;
    SearchVerdict verdict;
    long pushes;  // when found
    long pruned;  // positions that no statue alone could bring to the switch
};

static const PushCase push_cases[] = {
    // The statue stands in a corner and can never be pushed: the start itself is pruned, and
    // the room is proven unsolvable without a step.
    {"unsolvable.map", 1, SearchVerdict::impossible, 0, 1},
    // Pushed down from (3,1) into the pocket at (3,3), the statue has a wall below it and no cell
    // to be pushed back up from: that one position is pruned. The way is two pushes right.
    {"plain_trap.map", 1, SearchVerdict::found, 2, 1},
    // The same pocket with the exit below it: a player standing on the exit at (3,4) could push
    // the statue alone back up and on to the switch, so nothing may be pruned.
    {"deep_trap.map", 1, SearchVerdict::found, 2, 0},
    // No switch: every statue may stand anywhere, nothing is pruned.
    {"leave.map", 1, SearchVerdict::found, 2, 0},
    // Room 10's edge lets the player push from column 39 onto column 20; no statue moves.
    {"right_edge.map", 10, SearchVerdict::found, 0, 0},
    // Across the right edge: 15 pushes, the estimate of the lone statue is exact here.
    {"wrap.map", 1, SearchVerdict::found, 15, 0},
};

class PushCaseTest : public ::testing::TestWithParam<PushCase> {};

TEST_P(PushCaseTest, FewestPushesAndPrunedPositionsAreTheOnesWorkedOutByHand) {
    start_once();
    const PushCase& c = GetParam();
    const PushSearchResult r = search_fewest_pushes(fixture_path(c.room), c.level, 100000);
    ASSERT_EQ(r.verdict, c.verdict);
    if (c.verdict == SearchVerdict::found) {
        EXPECT_EQ(r.pushes, c.pushes);
        EXPECT_EQ(static_cast<long>(r.solution.size()), r.moves);
    }
    EXPECT_EQ(r.pruned, c.pruned);
}

INSTANTIATE_TEST_SUITE_P(Rooms, PushCaseTest, ::testing::ValuesIn(push_cases),
                         [](const ::testing::TestParamInfo<PushCase>& info) {
                             std::string name = info.param.room;
                             return name.substr(0, name.find('.'));
                         });

TEST(PushSearch, StopsUndecidedAtItsLimit) {
    start_once();
    const PushSearchResult r = search_fewest_pushes(fixture_path("wrap.map"), 1, 3);
    EXPECT_EQ(r.verdict, SearchVerdict::undecided);
    EXPECT_LE(r.positions, 3);
}
