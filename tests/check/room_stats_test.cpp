// The checker's stats on small rooms whose figures are worked out by hand, the graph they come
// from against the plain search's restore and encode, and the position pool's guard.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "headless.h"
#include "level/level.h"
#include "move_uses.h"
#include "position_code.h"
#include "position_store.h"
#include "room_graph.h"
#include "room_play.h"
#include "room_search.h"
#include "room_stats.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "stats_report.h"
#include "test_support.h"

// Once per process, whichever test file of this program comes first (screen is set from then on).
static void start_once() {
    if (!screen) start_headless(STAND_IN_PICTURES);
}

constexpr long LIMIT = 100000;

struct StatsCase {
    const char* room;
    int level;
    long moves, pushes_of_moves, pushes, moves_of_pushes;
    long traps, deep, lost_by_walking, edge_deaths;
    uint8_t required;
};

// The case's name in test listings, in place of its bytes.
static void PrintTo(const StatsCase& c, std::ostream* out) {
    *out << c.room << " at level " << c.level;
}

// Each room is a few cells inside walls; rows and columns below are counted from 0.
static const StatsCase stats_cases[] = {
    // Push the statue at (3,2) right twice onto the switch and walk down to the exit (3,4).
    // From (3,1) the statue can also be pushed down into the pocket: the player is then shut
    // out of the pocket, but the statue alone could come back up (the player stands at (3,4) on
    // the way to the exit) and on to the switch: the one trap, and it is deep.
    {"deep_trap.map", 1, 6, 2, 2, 6, 1, 1, 0, 0, 0},
    // The same, with the pocket one cell deep: no cell below it to push from, a plain trap.
    {"plain_trap.map", 1, 7, 2, 2, 7, 1, 0, 0, 0, 0},
    // The only way out is the cube quarter below the start. A step onto it while the switch is
    // up is no finish, and once left it is floor: standing on it, and standing at either cell
    // beside it once it has gone, are one region, the one position lost by walking.
    {"walk_lost.map", 1, 7, 2, 2, 7, 0, 0, 1, 0, USE_CUBE_FINISH},
    // A wall splits the corridor: statue and player reach the switch across the right edge.
    {"wrap.map", 1, 20, 15, 15, 20, 0, 0, 0, 0, USE_PLAYER_WRAP | USE_STATUE_WRAP},
    // In room 10 column 39 leads to column 20, beside the exit.
    {"right_edge.map", 10, 6, 0, 0, 6, 0, 0, 0, 0, USE_PLAYER_WRAP | USE_EDGE_RULE},
    // In room 10 a step left from column 0 wraps to column 39, but the step back is the edge's
    // rule: the exit beside the start is one step right, and the cells across the left edge are
    // a second position, lost by walking. (Taken as one region, the room was unsolvable.)
    {"one_way.map", 10, 1, 0, 0, 1, 0, 0, 1, 0, 0},
    // Room 10's edge brings the player onto a statue whose push blood stops: sent back to column
    // 19, beside the exit. Blocked pushes are no pushes.
    {"blood_stop.map", 10, 5, 0, 0, 5, 0, 0, 0, 0,
     USE_PLAYER_WRAP | USE_EDGE_RULE | USE_BLOOD_STOP},
    // The cube quarter at (3,1) stops the statue until the player has walked over it. Pushed
    // left from the quarter, the statue lands in the corner (1,1): a plain trap.
    {"cube_walk.map", 1, 12, 3, 3, 12, 1, 0, 0, 0, USE_CUBE_WALKED},
    // The statue presses the switch and then stands between the player and the exit: it must
    // leave through the open exit.
    {"must_leave.map", 1, 5, 4, 4, 5, 0, 0, 0, 0, USE_STATUE_LEAVES},
    // Two steps right reach the exit; a step left from column 0 lands in the blood at column 39.
    {"edge_blood.map", 1, 2, 0, 0, 2, 0, 0, 0, 1, 0},
    // No switch, so the exits stay open: the statue is pushed onto the exit and the player walks
    // in after it; nothing leaves.
    {"leave.map", 1, 3, 2, 2, 3, 0, 0, 0, 0, 0},
};

class StatsCaseTest : public ::testing::TestWithParam<StatsCase> {};

TEST_P(StatsCaseTest, FiguresAreTheOnesWorkedOutByHand) {
    start_once();
    const StatsCase& c = GetParam();
    const RoomStats s = room_stats(fixture_path(c.room), c.level, LIMIT);
    ASSERT_TRUE(s.complete);
    ASSERT_TRUE(s.solvable);
    EXPECT_EQ(s.fewest_moves, c.moves);
    EXPECT_EQ(s.pushes_of_fewest_moves, c.pushes_of_moves);
    EXPECT_EQ(s.fewest_pushes, c.pushes);
    EXPECT_EQ(s.moves_of_fewest_pushes, c.moves_of_pushes);
    EXPECT_EQ(static_cast<long>(s.traps.size()), c.traps);
    EXPECT_EQ(s.deep_traps, c.deep);
    EXPECT_EQ(s.lost_by_walking, c.lost_by_walking);
    EXPECT_EQ(s.edge_deaths, c.edge_deaths);
    EXPECT_EQ(required_names(s.required), required_names(c.required));
}

INSTANTIATE_TEST_SUITE_P(Rooms, StatsCaseTest, ::testing::ValuesIn(stats_cases),
                         [](const ::testing::TestParamInfo<StatsCase>& info) {
                             std::string name = info.param.room;
                             return name.substr(0, name.find('.'));
                         });

// Plays a solution from the room's start through the game's frame; returns the frame in which
// the room was finished (0 when it never was) and counts the frames in which a statue moved.
static long finishing_frame(const std::string& room, int room_level,
                            const std::vector<KeyFrame>& frames, long* pushes) {
    set_up_checked_room(room, room_level);
    *pushes = 0;
    for (size_t f = 0; f < frames.size(); ++f) {
        const std::vector<int> cols(statue_cols.begin(), statue_cols.begin() + statue_count);
        const std::vector<int> rows(statue_rows.begin(), statue_rows.begin() + statue_count);
        hold_keys(frames[f]);
        if (run_frame() == FrameOutcome::room_ends_now) return 0;
        if (cols != std::vector<int>(statue_cols.begin(), statue_cols.begin() + statue_count) ||
            rows != std::vector<int>(statue_rows.begin(), statue_rows.begin() + statue_count))
            ++*pushes;
        if (level_done == 1) return static_cast<long>(f + 1);
    }
    return 0;
}

TEST(StatsSolutions, EachSolutionFinishesTheRoomInItsLastFrameWithItsPushes) {
    start_once();
    for (const StatsCase& c : stats_cases) {
        SCOPED_TRACE(c.room);
        const std::string room = fixture_path(c.room);
        const RoomStats s = room_stats(room, c.level, LIMIT);
        long pushes = 0;
        EXPECT_EQ(finishing_frame(room, c.level, s.fewest_moves_solution, &pushes), c.moves);
        EXPECT_EQ(pushes, c.pushes_of_moves);
        EXPECT_EQ(finishing_frame(room, c.level, s.fewest_pushes_solution, &pushes),
                  c.moves_of_pushes);
        EXPECT_EQ(pushes, c.pushes);
    }
}

// The model player's effort: exactly one push after another where every push is forced, more
// where a push that it may take instead loses the room, the same from one run to the next, and
// nothing to find where nothing needs finding.
TEST(StatsFindEffort, GrowsWhereTheNaturalPushesLeadAstray) {
    start_once();
    const RoomStats forced = room_stats(fixture_path("natural.map"), 1, LIMIT);
    const RoomStats trap = room_stats(fixture_path("plain_trap.map"), 1, LIMIT);
    ASSERT_TRUE(forced.solvable);
    ASSERT_TRUE(trap.solvable);
    EXPECT_DOUBLE_EQ(forced.find_effort, 1.0);
    EXPECT_GT(trap.find_effort, 1.0);
    EXPECT_DOUBLE_EQ(room_stats(fixture_path("plain_trap.map"), 1, LIMIT).find_effort,
                     trap.find_effort);
    EXPECT_DOUBLE_EQ(room_stats(fixture_path("edge_blood.map"), 1, LIMIT).find_effort, 0.0);
}

TEST(StatsTraps, TheDeepTrapIsThePushDownIntoThePocket) {
    start_once();
    const RoomStats s = room_stats(fixture_path("deep_trap.map"), 1, LIMIT);
    ASSERT_EQ(s.traps.size(), 1u);
    const Trap& t = s.traps[0];
    EXPECT_EQ(t.push, 1);
    EXPECT_EQ(t.statue, 0);
    EXPECT_EQ(t.col, 3);
    EXPECT_EQ(t.row, 2);
    EXPECT_EQ(t.facing, 's');
    EXPECT_TRUE(t.deep);
}

// Two statues in row 1 of a room of two open rows that wrap round, the player free in row 2:
// the player can push either statue either way from anywhere, so every pair of the row's 40
// cells is reached, each with the two statues either way round, and all the free cells are one
// region. One position for each pair, 40 * 39 / 2 = 780, at either level; told apart by their
// place in the list the statues would make 1,560.
TEST(StatsPositions, TwoStatuesSwappedAreOnePosition) {
    start_once();
    EXPECT_EQ(room_stats(fixture_path("swap.map"), 1, LIMIT).positions, 780);
    EXPECT_EQ(exact_move_stats(fixture_path("swap.map"), 1, LIMIT).positions, 780);
}

// The code of a position does not depend on the statues' order in the list, but under room 10's
// edge rule, where a blocked push can send the player onto a statue that the frame pushes next
// only if it comes later in the list.
TEST(StatsPositions, TheListOrderCountsOnlyUnderTheEdgeRule) {
    start_once();
    for (const int room_level : {1, WRAP_RULE_LEVEL}) {
        SCOPED_TRACE(room_level);
        const SavedRun saved = enter_search();
        set_up_checked_room(fixture_path("swap.map"), room_level);
        RoomBase base;
        take_room_base(&base, false);
        std::vector<uint8_t> listed, turned;
        encode_position(base, &listed);
        std::swap(statue_cols[0], statue_cols[1]);
        std::swap(statue_rows[0], statue_rows[1]);
        encode_position(base, &turned);
        EXPECT_EQ(listed == turned, room_level != WRAP_RULE_LEVEL);
        set_up_checked_room(fixture_path("swap.map"), room_level);
        leave_search(saved);
    }
}

// Every move of the graph, played again from a whole-map restore and encoded from the whole
// map, gives the position that the graph (restoring and encoding only the tracked cells) has.
TEST(StatsGraph, EveryMoveMatchesTheWholeMapRestoreAndEncode) {
    start_once();
    struct Room {
        std::string path;
        int level;
    };
    std::vector<Room> rooms;
    for (const StatsCase& c : stats_cases) rooms.push_back({fixture_path(c.room), c.level});
    // Shipped rooms with blood that stops statues, statues across edges, room 10's edge and cubes
    // walked away.
    for (const char* shipped : {"06", "09", "10", "11"})
        rooms.push_back(
            {std::string(PLINTH_SOURCE_DIR) + "/maps/" + shipped + ".map", std::stoi(shipped)});
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.path);
        RoomGraph g;
        explore_room(r.path, r.level, 2000000, &g);
        ASSERT_TRUE(g.complete);
        const SavedRun saved = enter_search();
        long mismatches = 0;
        std::vector<uint8_t> code;
        for (uint32_t i = 0; i < position_count(g.store); ++i)
            for (int m = 0; m < ARROW_MOVES; ++m) {
                const uint32_t to = g.next[4 * static_cast<size_t>(i) + m];
                restore_graph_position(g, i);
                const Frame frame = play_move(m, SearchGoal::finish_room);
                if (to == MOVE_FINISHES) {
                    mismatches += frame.reached ? 0 : 1;
                    continue;
                }
                if (frame.ended || frame.reached) {
                    mismatches += to == MOVE_NOWHERE ? 0 : 1;
                    continue;
                }
                encode_position(g.base, &code);
                const bool same_as_here =
                    code == std::vector<uint8_t>(code_of(g.store, i),
                                                 code_of(g.store, i) + code_size(g.store, i));
                if (to == MOVE_NOWHERE) {
                    mismatches += same_as_here ? 0 : 1;
                    continue;
                }
                mismatches +=
                    code == std::vector<uint8_t>(code_of(g.store, to),
                                                 code_of(g.store, to) + code_size(g.store, to))
                        ? 0
                        : 1;
            }
        leave_search(saved);
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(PositionPool, RefusesACodeThatWouldTakeItPastItsLimit) {
    PositionStore s;
    s.pool_limit = 40;  // room for two codes of 14 bytes and their 6-byte prefixes
    const std::vector<uint8_t> a(14, 1), b(14, 2), c(14, 3);
    uint32_t index = 99;
    EXPECT_EQ(add_position(&s, a.data(), a.size(), 0, 0, true, &index), Added::added);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(add_position(&s, b.data(), b.size(), 0, 1, true, &index), Added::added);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(add_position(&s, c.data(), c.size(), 1, 2, true, &index), Added::pool_full);
    EXPECT_LE(s.pool.size(), 40u);
    EXPECT_EQ(position_count(s), 2u);
    // Known codes are still found once the pool is full.
    EXPECT_EQ(add_position(&s, a.data(), a.size(), 1, 3, true, &index), Added::known);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(std::vector<uint8_t>(code_of(s, 1), code_of(s, 1) + code_size(s, 1)), b);
}

// While forked workers share the table, the store writes new codes to a table of its own and
// answers from both; once written back, the table alone answers the same.
TEST(PositionPool, HeldWritesLeaveTheTableAsItWasAndAnswerTheSame) {
    PositionStore s;
    auto code = [](uint32_t k) {
        return std::vector<uint8_t>{static_cast<uint8_t>(k), static_cast<uint8_t>(k >> 8),
                                    static_cast<uint8_t>(k >> 16), 7};
    };
    constexpr uint32_t BEFORE = 1000, HELD = 70000;  // enough to grow the held table
    uint32_t index = 0;
    for (uint32_t k = 0; k < BEFORE; ++k)
        ASSERT_EQ(add_position(&s, code(k).data(), 4, 0, 0, true, &index), Added::added);
    const std::vector<uint64_t> table(s.table.get(), s.table.get() + s.table_size);
    hold_table_writes(&s);
    for (uint32_t k = BEFORE; k < BEFORE + HELD; ++k) {
        ASSERT_EQ(add_position(&s, code(k).data(), 4, 0, 0, true, &index), Added::added);
        ASSERT_EQ(index, k);
    }
    EXPECT_EQ(std::vector<uint64_t>(s.table.get(), s.table.get() + s.table_size), table);
    for (uint32_t k : {0u, BEFORE - 1, BEFORE, BEFORE + HELD - 1}) {
        EXPECT_EQ(add_position(&s, code(k).data(), 4, 0, 0, true, &index), Added::known) << k;
        EXPECT_EQ(index, k);
    }
    write_back_table(&s);
    EXPECT_EQ(position_count(s), size_t{BEFORE + HELD});
    for (uint32_t k = 0; k < BEFORE + HELD; k += 97) {
        ASSERT_TRUE(find_position(s, code(k).data(), 4, &index)) << k;
        EXPECT_EQ(index, k);
    }
    EXPECT_FALSE(find_position(s, code(BEFORE + HELD).data(), 4, &index));
}

// A room explored by several processes and stopped by the cap in the middle of a parallel round
// stops where one process stops.
TEST(StatsGraph, ParallelExplorationStopsAtTheCapLikeOneProcess) {
    start_once();
    const std::string room = std::string(PLINTH_SOURCE_DIR) + "/maps/14.map";
    for (long cap : {20000L, 100000L}) {
        const RoomStats one = room_stats(room, 14, cap, POOL_LIMIT, 1);
        const RoomStats four = room_stats(room, 14, cap, POOL_LIMIT, 4);
        // The first cap must stop the room, or the test says nothing of stopping.
        if (cap == 20000L) {
            EXPECT_FALSE(one.complete) << "the room fits under the cap";
        }
        EXPECT_EQ(four.complete, one.complete) << cap;
        EXPECT_EQ(four.positions, one.positions) << cap;
        EXPECT_EQ(four.fewest_pushes, one.fewest_pushes) << cap;
        EXPECT_DOUBLE_EQ(four.find_effort, one.find_effort) << cap;
    }
}

TEST(PositionPool, SearchesStopUndecidedAndSaySoWhenThePoolIsFull) {
    start_once();
    const std::string room = fixture_path("known.map");
    const SearchResult r = search_room(room, 1, SearchGoal::finish_room, LIMIT, 200);
    EXPECT_EQ(r.verdict, SearchVerdict::undecided);
    EXPECT_TRUE(r.pool_full);
    const SearchResult whole = search_room(room, 1, SearchGoal::finish_room, LIMIT);
    EXPECT_EQ(whole.verdict, SearchVerdict::found);
    EXPECT_FALSE(whole.pool_full);
    const RoomStats s = room_stats(room, 1, LIMIT, 200);
    EXPECT_FALSE(s.complete);
    EXPECT_TRUE(s.pool_full);
    EXPECT_NE(stats_line(room, s).find(pool_full_message()), std::string::npos);
}
