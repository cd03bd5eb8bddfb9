// The designers' rules and the words file's claims, judged on made-up figures whose verdicts
// are plain, and the words file read as the table and the claims read it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "room_rules.h"
#include "room_words.h"
#include "headless.h"
#include "room_shape.h"
#include "test_support.h"

// Checks the judging of rooms at two levels. The rule and claim tests build MeasuredRoom records
// in memory, alter a few figures and compare the complaints of broken_rules and
// contradicted_claims, while the words-file tests parse small written files. The shape and press
// tests write real room files and measure them, and they call start_once first; it starts the
// headless screen only if there is none yet, so these tests work alone or in any order.
static void start_once() {
    if (!screen) start_headless(STAND_IN_PICTURES);
}

// A room measured as complete and solvable with the given deep and plain traps.
static MeasuredRoom room(int level, long deep, long plain) {
    // Every room spans 15 rows by 20 columns, shows its exits and ends 5 moves after the press.
    MeasuredRoom r{"maps/" + std::to_string(level) + ".map", level, RoomStats{},
                   RoomShape{{}, 15, 20}, 5};
    // Both flags must be set, or the room would count as not shown solvable and break a rule in
    // every case.
    r.stats.complete = r.stats.solvable = true;
    r.stats.fewest_moves = 40;
    // The first traps are deep and the rest plain: room(9, 2, 1) gets three traps, of which two
    // are deep.
    for (long k = 0; k < deep + plain; ++k) r.stats.traps.push_back({1, 0, 1, 1, 'e', k < deep});
    // The count is stored beside the list and has to match the flags set above.
    r.stats.deep_traps = deep;
    // Using the level as effort makes the efforts rise strictly, so a case that alters one room
    // knows what its neighbours have.
    r.stats.find_effort = level;
    return r;
}

// Fifteen rooms that keep every rule: no traps before room 6, then rising deep traps, room 10 a
// breather, and find efforts rising with the level, so that rooms 13 to 15 are above all.
static std::vector<MeasuredRoom> good_set() {
    std::vector<MeasuredRoom> rooms;
    // Indexed by level, with entry 0 unused. At three points a deep trap, room 9 scores 12 and
    // room 10 scores 9, the one fall the rules allow; equal neighbours such as rooms 11 and 12 are
    // not falls.
    const long deep[16] = {0, 0, 0, 0, 0, 0, 1, 1, 2, 4, 3, 4, 4, 5, 6, 6};
    // Room n lands at index n - 1, which the cases below rely on.
    for (int level = 1; level <= 15; ++level) rooms.push_back(room(level, deep[level], 0));
    return rooms;
}

// The change may alter, replace or erase rooms, since it gets the whole set by pointer.
struct RuleCase {
    const char* name;
    std::function<void(std::vector<MeasuredRoom>*)> change;
    const char* broken;  // a piece of the one broken rule's line, or nullptr for none
};

// The case's name in test listings, in place of its bytes.
static void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

// Indexes are one below the level, so (*r)[8] is room 9. Each change has to leave the other rules
// intact: room 9 with two deep traps and a plain one scores 7, still between room 8's 6 and room
// 10's 9. In two_breathers, room 7 scores 9 above room 8's 6, a second fall beside that of room
// 10. Limits are tested from both sides: 150 and 151 moves, 12 and 13 moves out, and spans of 10
// by 30 (300 cells) and 13 by 23 (299).
static const RuleCase rule_cases[] = {
    {"all_kept", [](std::vector<MeasuredRoom>*) {}, nullptr},
    {"room_6_without_a_deep_trap", [](std::vector<MeasuredRoom>* r) { (*r)[5] = room(6, 0, 0); },
     "room 6 (maps/6.map) has 0 deep traps; it needs at least 1"},
    {"room_9_with_two", [](std::vector<MeasuredRoom>* r) { (*r)[8] = room(9, 2, 1); },
     "room 9 (maps/9.map) has 2 deep traps; it needs at least 3"},
    {"two_breathers",
     [](std::vector<MeasuredRoom>* r) { (*r)[6] = room(7, 3, 0); },  // above room 8 too
     "fall more than once"},
    {"room_14_not_the_hardest",
     [](std::vector<MeasuredRoom>* r) {
         (*r)[13].stats.find_effort = 12;  // the one breather, but only as hard as room 12
     },
     "room 14 (maps/14.map) has a find effort of 12.0, not more than every room before room 13 "
     "(best 12.0)"},
    {"room_13_just_above_room_12",
     [](std::vector<MeasuredRoom>* r) { (*r)[12].stats.find_effort = 12.5; }, nullptr},
    {"room_13_scoring_below_room_12",
     [](std::vector<MeasuredRoom>* r) {
         (*r)[9] = room(10, 4, 0);   // no breather at room 10, so room 13 may be the scores' one
         (*r)[12] = room(13, 3, 0);  // below room 12's score, yet harder to find
     },
     nullptr},
    {"find_effort_falls_twice",
     [](std::vector<MeasuredRoom>* r) {
         // Rooms 13 to 15 get 8, 10 and 12, above the 7 of room 12, so the rule that they be the
         // hardest stays kept and only the falls are reported.
         const double effort[10] = {2, 3, 1, 4, 1.5, 6, 7, 8, 10, 12};  // rooms 8 and 10 fall
         for (int k = 0; k < 10; ++k) (*r)[5 + k].stats.find_effort = effort[k];
     },
     "the find efforts of rooms 6 to 15 fall more than once (6: 2.0, 7: 3.0, 8: 1.0, 9: 4.0"},
    {"a_long_room", [](std::vector<MeasuredRoom>* r) { (*r)[2].stats.fewest_moves = 151; },
     "needs 151 moves; no room may need more than 150"},
    {"the_longest_room_allowed",
     [](std::vector<MeasuredRoom>* r) { (*r)[14].stats.fewest_moves = 150; }, nullptr},
    {"a_long_way_out", [](std::vector<MeasuredRoom>* r) { (*r)[11].moves_after_press = 13; },
     "room 12 (maps/12.map) plays 13 moves after its switch is pressed; no room may play more "
     "than 12"},
    {"twelve_moves_out", [](std::vector<MeasuredRoom>* r) { (*r)[11].moves_after_press = 12; },
     nullptr},
    {"a_switch_never_pressed", [](std::vector<MeasuredRoom>* r) { (*r)[6].moves_after_press = -1; },
     "room 7 (maps/7.map)'s fewest-moves solution never presses its switch"},
    {"an_exit_in_the_open",
     [](std::vector<MeasuredRoom>* r) {
         (*r)[5].shape.exits_in_the_open = {{12, 7}};
     },
     "room 6 (maps/6.map) has a closed exit at row 7, column 12 with fewer than three walls"},
    {"an_exit_in_the_open_before_room_6",
     [](std::vector<MeasuredRoom>* r) {
         (*r)[4].shape.exits_in_the_open = {{12, 7}};
     },
     nullptr},
    {"a_speck_of_a_room",
     [](std::vector<MeasuredRoom>* r) {
         (*r)[8].shape = RoomShape{{}, 13, 23};
     },
     "room 9 (maps/9.map)'s open cells span 13 rows by 23 columns, 299 cells; from room 9 on a "
     "room spans at least 300"},
    {"a_quarter_of_the_screen",
     [](std::vector<MeasuredRoom>* r) {
         (*r)[8].shape = RoomShape{{}, 10, 30};
     },
     nullptr},
    {"a_speck_before_room_9",
     [](std::vector<MeasuredRoom>* r) {
         (*r)[7].shape = RoomShape{{}, 5, 8};
     },
     nullptr},
    {"lost_by_walking", [](std::vector<MeasuredRoom>* r) { (*r)[3].stats.lost_by_walking = 2; },
     "room 4 (maps/4.map) can be lost by walking alone"},
    {"blood_beyond_an_edge", [](std::vector<MeasuredRoom>* r) { (*r)[4].stats.edge_deaths = 1; },
     "has 1 blood cells that a step across an edge lands on"},
    {"a_room_missing", [](std::vector<MeasuredRoom>* r) { r->erase(r->begin() + 1); },
     "room 2 is missing"},
    {"an_unsolved_room", [](std::vector<MeasuredRoom>* r) { (*r)[0].stats.solvable = false; },
     "is not shown solvable"},
};

class RuleCaseTest : public ::testing::TestWithParam<RuleCase> {};

// Every case starts from a new good set, so no change reaches the next case.
TEST_P(RuleCaseTest, BreaksExactlyTheRuleItWasMadeToBreak) {
    std::vector<MeasuredRoom> rooms = good_set();
    GetParam().change(&rooms);
    // The words are left empty, so no tag can excuse a room that is lost by walking.
    const std::vector<std::string> broken = broken_rules(rooms, {});
    if (!GetParam().broken) {
        // The message is only evaluated when the check fails, which means that the list has a
        // front.
        EXPECT_TRUE(broken.empty()) << broken.front();
        return;
    }
    // A change that breaks a second rule fails here even if the wanted line is present. The
    // message tests for an empty list because front() would be undefined on it, and ASSERT leaves
    // the test before broken[0] is read.
    ASSERT_EQ(broken.size(), 1u) << (broken.empty() ? "" : broken.front());
    EXPECT_NE(broken[0].find(GetParam().broken), std::string::npos) << broken[0];
}

INSTANTIATE_TEST_SUITE_P(Sets, RuleCaseTest, ::testing::ValuesIn(rule_cases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RoomRules, LosingByWalkingIsAllowedWhereTheWordsSayItIsTheIdea) {
    std::vector<MeasuredRoom> rooms = good_set();
    // The same change to room 4 breaks a rule in the lost_by_walking case above; here only the tag
    // makes the difference.
    rooms[3].stats.lost_by_walking = 2;
    std::map<int, RoomWords> words;
    // Only room 4 has words. The other fourteen have none, and broken_rules does not complain of
    // that.
    words[4] = {"A room that vanishes underfoot.", {LOST_BY_WALKING_TAG}};
    EXPECT_TRUE(broken_rules(rooms, words).empty());
}

TEST(RoomRules, TheScoreIsThreeForADeepTrapAndOneForAPlainOne) {
    // Two deep traps and five plain ones: 2 * 3 + 5 = 11.
    EXPECT_EQ(difficulty_score(room(9, 2, 5).stats), 11);
    EXPECT_EQ(difficulty_score(room(9, 0, 0).stats), 0);
}

// The comment and the blank line yield no entry, "07" becomes key 7, and tags are kept without
// their '#'. Room 12 has one tag in front and one in mid-sentence; taking them out must leave no
// leading or doubled space.
TEST(RoomWordsFile, TagsAreTakenOutOfTheWordsAndKept) {
    const std::string path =
        write_fixture("themes.txt",
                      "# a comment\n\n07\tA shaft off the bottom edge. #statue_wrap\n"
                      "12\t#player_wrap Two halves #lost_by_walking of one room.\n");
    std::map<int, RoomWords> words;
    std::string error;
    ASSERT_TRUE(read_room_words(path, &words, &error)) << error;
    // The size is checked before the lookups, because operator[] on the map would add an empty
    // entry for a missing room.
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[7].text, "A shaft off the bottom edge.");
    EXPECT_EQ(words[7].tags, std::vector<std::string>{"statue_wrap"});
    EXPECT_EQ(words[12].text, "Two halves of one room.");
    EXPECT_EQ(words[12].tags, (std::vector<std::string>{"player_wrap", "lost_by_walking"}));
}

TEST(RoomWordsFile, ALineWithoutTwoDigitsAndATabIsRefusedByNumber) {
    // The first line is well formed, so the 2 in the message shows that lines are counted from 1
    // and that the second one was refused.
    const std::string path = write_fixture("bad_themes.txt", "01\tfine\n7 no tab here\n");
    std::map<int, RoomWords> words;
    std::string error;
    EXPECT_FALSE(read_room_words(path, &words, &error));
    EXPECT_NE(error.find(":2: not two digits"), std::string::npos) << error;
    EXPECT_FALSE(read_room_words(path + ".missing", &words, &error));
    EXPECT_NE(error.find("cannot read the words file"), std::string::npos) << error;
}

TEST(RoomClaims, EachClaimIsHeldToTheRequiredMechanics) {
    std::vector<MeasuredRoom> rooms = {room(7, 1, 0), room(8, 1, 0)};
    // A claim about a mechanic holds only if the room requires it. Room 7 requires both that it
    // claims and so adds no line to the expected list.
    rooms[0].stats.required = USE_STATUE_WRAP | USE_PLAYER_WRAP;
    rooms[1].stats.lost_by_walking = 0;
    std::map<int, RoomWords> words;
    words[7] = {"Down the shaft.", {"statue_wrap", "player_wrap"}};
    // One tag for each kind of complaint: a mechanic not required, a loss by walking that cannot
    // happen, and a tag that is not known. The complaints come in the order of the tags.
    words[8] = {"The cube.", {"cube_finish", "lost_by_walking", "teleport"}};
    const std::vector<std::string> wrong = contradicted_claims(rooms, words);
    const std::vector<std::string> expected = {
        "room 8 (maps/8.map) claims #cube_finish but can be finished without cube finish",
        "room 8 (maps/8.map) claims #lost_by_walking but cannot be lost by walking",
        "room 8 (maps/8.map) has the unknown tag #teleport",
    };
    EXPECT_EQ(wrong, expected);
    // With its entry gone, room 8 is reported once for having no words, in place of the three
    // complaints about its tags.
    words.erase(8);
    EXPECT_EQ(contradicted_claims(rooms, words),
              std::vector<std::string>{"room 8 (maps/8.map) has no words"});
}

// A closed exit counts its wall neighbours across the edges too; a room without a switch has no
// closed exit. Each room is drawn on floor ('0' pads every row), walls as '?'.
struct ExitCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<int, int>> in_the_open;  // (column, row)
};

// The first exit, at column 2, row 1, has walls above, left and right, and three are enough. For
// the exits in column 0 the left neighbour is column 39 of the same row: a wall there makes three,
// floor leaves two and the exit is listed. The last room has an exit without any wall beside it,
// yet lists none, as it has no 'r'. In these strings '\?' is the same character as '?'.
static const ExitCase exit_cases[] = {
    {"end_of_a_dead_end_passage", {"??????", "??:???", "??0???", "9G0r"}, {}},
    {"in_the_middle_of_the_floor", {"", "  :", "", "9Gr"}, {{2, 1}}},
    {"a_niche_of_the_left_edge_walled_across_it",
     {"??????????????????????????????????????\?\?", ":??????????????????????????????????????\?",
      "0??????????????????????????????????????\?", "09Gr"},
     {}},
    {"on_the_left_edge_with_floor_across_it",
     {"??????????????????????????????????????\?\?", ":??????????????????????????????????????0",
      "0??????????????????????????????????????\?", "09Gr"},
     {{0, 1}}},
    {"no_switch_no_closed_exit", {"", "  :", "", "9G"}, {}},
};

class ExitPlacementTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitPlacementTest, ListsTheClosedExitsWithFewerThanThreeWallsBeside) {
    start_once();
    // A copy, because the parameter is const and the blanks of the drawings have to become floor
    // before the room is written.
    std::vector<std::string> rows = GetParam().rows;
    for (std::string& row : rows)
        for (char& c : row)
            if (c == ' ') c = '0';
    const std::string path = write_fixture(std::string(GetParam().name) + ".map", room_text(rows));
    // Level 6 is the first at which broken_rules complains of an exit in the open.
    const RoomShape shape = room_shape(path, 6);
    std::vector<std::pair<int, int>> open;
    for (const RoomCell& e : shape.exits_in_the_open) open.push_back({e.col, e.row});
    EXPECT_EQ(open, GetParam().in_the_open);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ExitPlacementTest, ::testing::ValuesIn(exit_cases),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                             return std::string(info.param.name);
                         });

// The span counts the rows and the columns that hold any cell but wall: floor, blood, statues,
// the start, exits and cube quarters alike.
TEST(RoomShape, CountsTheRowsAndColumnsThatHoldAnOpenCell) {
    start_once();
    // Starting from solid wall, only the cells placed below can count.
    std::vector<std::string> rows(30, std::string(40, '?'));
    rows[2].replace(5, 5, "9Gr0s");
    rows[3].replace(5, 3, "0:0");
    // A lone cell in the far corner tells counting from measuring a bounding box. Rows 2, 3 and 29
    // make 3, and columns 5 to 9 with 39 make 6, while a box around them would be 28 by 35.
    rows[29][39] = '0';
    const RoomShape shape = room_shape(write_fixture("span.map", room_text(rows)), 9);
    EXPECT_EQ(shape.open_rows, 3);
    EXPECT_EQ(shape.open_cols, 6);
}

// Moves after the press are counted from the frame after which the switch is pressed.
TEST(RoomShape, CountsTheMovesLeftOnceTheSwitchIsPressed) {
    start_once();
    // The statue starts at column 1 and the switch is at column 3, so the second step to the right
    // presses it. Of seven moves five are then left, of two none; a single move never presses it,
    // which gives -1. A room without a switch gives 0, not -1.
    const std::string with_switch = write_fixture("after.map", room_text({"9G0r000:"}));
    const std::string without = write_fixture("no_switch.map", room_text({"9000:"}));
    std::vector<KeyFrame> frames;
    std::string error;
    struct Case {
        std::string room, script;
        long after;
    };
    for (const Case& c : {Case{with_switch, "RIGHT*7", 5}, Case{with_switch, "RIGHT*2", 0},
                          Case{with_switch, "RIGHT", -1}, Case{without, "RIGHT*4", 0}}) {
        SCOPED_TRACE(c.script);
        // The vector is shared by all four cases, so it is emptied to keep moves of the script
        // before out of the count.
        frames.clear();
        ASSERT_TRUE(parse_key_script(c.script, &frames, &error)) << error;
        EXPECT_EQ(moves_after_press(c.room, 6, frames), c.after);
    }
}
