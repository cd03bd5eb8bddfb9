// The designers' rules and the words file's claims, judged on made-up figures whose verdicts
// are plain, and the words file read as the table and the claims read it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "room_rules.h"
#include "room_words.h"
#include "test_support.h"

// A room measured as complete and solvable with the given deep and plain traps.
static MeasuredRoom room(int level, long deep, long plain) {
    MeasuredRoom r{"maps/" + std::to_string(level) + ".map", level, RoomStats{}};
    r.stats.complete = r.stats.solvable = true;
    r.stats.fewest_moves = 40;
    for (long k = 0; k < deep + plain; ++k) r.stats.traps.push_back({1, 0, 1, 1, 'e', k < deep});
    r.stats.deep_traps = deep;
    return r;
}

// Fifteen rooms that keep every rule: no traps before room 6, then rising deep traps, room 10 a
// breather, rooms 13 to 15 above all.
static std::vector<MeasuredRoom> good_set() {
    std::vector<MeasuredRoom> rooms;
    const long deep[16] = {0, 0, 0, 0, 0, 0, 1, 1, 2, 4, 3, 4, 4, 5, 6, 6};
    for (int level = 1; level <= 15; ++level) rooms.push_back(room(level, deep[level], 0));
    return rooms;
}

struct RuleCase {
    const char* name;
    std::function<void(std::vector<MeasuredRoom>*)> change;
    const char* broken;  // a piece of the one broken rule's line, or nullptr for none
};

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
         (*r)[9] = room(10, 4, 0);   // no breather at room 10, so room 14 may be one
         (*r)[13] = room(14, 4, 0);  // but no lower than room 12
     },
     "room 14 (maps/14.map) scores 12, not more than every room before room 13 (best 12)"},
    {"find_effort_falls_twice",
     [](std::vector<MeasuredRoom>* r) {
         const double effort[10] = {2, 3, 4, 1.5, 6, 7, 8, 5, 10, 12};  // rooms 9 and 13 fall
         for (int k = 0; k < 10; ++k) (*r)[5 + k].stats.find_effort = effort[k];
     },
     "the find efforts of rooms 6 to 15 fall more than once (6: 2.0, 7: 3.0, 8: 4.0, 9: 1.5"},
    {"a_long_room", [](std::vector<MeasuredRoom>* r) { (*r)[2].stats.fewest_moves = 81; },
     "needs 81 moves; no room may need more than 80"},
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

TEST_P(RuleCaseTest, BreaksExactlyTheRuleItWasMadeToBreak) {
    std::vector<MeasuredRoom> rooms = good_set();
    GetParam().change(&rooms);
    const std::vector<std::string> broken = broken_rules(rooms, {});
    if (!GetParam().broken) {
        EXPECT_TRUE(broken.empty()) << broken.front();
        return;
    }
    ASSERT_EQ(broken.size(), 1u) << (broken.empty() ? "" : broken.front());
    EXPECT_NE(broken[0].find(GetParam().broken), std::string::npos) << broken[0];
}

INSTANTIATE_TEST_SUITE_P(Sets, RuleCaseTest, ::testing::ValuesIn(rule_cases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RoomRules, LosingByWalkingIsAllowedWhereTheWordsSayItIsTheIdea) {
    std::vector<MeasuredRoom> rooms = good_set();
    rooms[3].stats.lost_by_walking = 2;
    std::map<int, RoomWords> words;
    words[4] = {"A room that vanishes underfoot.", {LOST_BY_WALKING_TAG}};
    EXPECT_TRUE(broken_rules(rooms, words).empty());
}

TEST(RoomRules, TheScoreIsThreeForADeepTrapAndOneForAPlainOne) {
    EXPECT_EQ(difficulty_score(room(9, 2, 5).stats), 11);
    EXPECT_EQ(difficulty_score(room(9, 0, 0).stats), 0);
}

TEST(RoomWordsFile, TagsAreTakenOutOfTheWordsAndKept) {
    const std::string path =
        write_fixture("themes.txt",
                      "# a comment\n\n07\tA shaft off the bottom edge. #statue_wrap\n"
                      "12\t#player_wrap Two halves #lost_by_walking of one room.\n");
    std::map<int, RoomWords> words;
    std::string error;
    ASSERT_TRUE(read_room_words(path, &words, &error)) << error;
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[7].text, "A shaft off the bottom edge.");
    EXPECT_EQ(words[7].tags, std::vector<std::string>{"statue_wrap"});
    EXPECT_EQ(words[12].text, "Two halves of one room.");
    EXPECT_EQ(words[12].tags, (std::vector<std::string>{"player_wrap", "lost_by_walking"}));
}

TEST(RoomWordsFile, ALineWithoutTwoDigitsAndATabIsRefusedByNumber) {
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
    rooms[0].stats.required = USE_STATUE_WRAP | USE_PLAYER_WRAP;
    rooms[1].stats.lost_by_walking = 0;
    std::map<int, RoomWords> words;
    words[7] = {"Down the shaft.", {"statue_wrap", "player_wrap"}};
    words[8] = {"The cube.", {"cube_finish", "lost_by_walking", "teleport"}};
    const std::vector<std::string> wrong = contradicted_claims(rooms, words);
    const std::vector<std::string> expected = {
        "room 8 (maps/8.map) claims #cube_finish but can be finished without cube finish",
        "room 8 (maps/8.map) claims #lost_by_walking but cannot be lost by walking",
        "room 8 (maps/8.map) has the unknown tag #teleport",
    };
    EXPECT_EQ(wrong, expected);
    words.erase(8);
    EXPECT_EQ(contradicted_claims(rooms, words),
              std::vector<std::string>{"room 8 (maps/8.map) has no words"});
}
