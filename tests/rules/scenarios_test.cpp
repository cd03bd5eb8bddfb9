// Plays every rules scenario through the game's own frame loop and compares the whole level
// state afterwards with the one the scenario records.
#include <gtest/gtest.h>

#include "key_script.h"
#include "replay_run.h"
#include "rules/rules.h"
#include "scenario_file.h"
#include "test_support.h"

#ifndef PLINTH_RULES_SCENARIOS
#define PLINTH_RULES_SCENARIOS "scenarios"
#endif

// Names the scenario in gtest's messages instead of dumping its bytes.
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name << " (" << s.where << ")";
}

class RulesScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(RulesScenario, EndsInTheRecordedState) {
    const Scenario& s = GetParam();
    ASSERT_EQ(s.error, "");
    std::vector<KeyFrame> frames;
    std::string error;
    ASSERT_TRUE(parse_key_script(s.keys, &frames, &error)) << s.where << ": " << error;

    start_test_game();
    blood_immunity = s.blood_immunity;
    const std::string room = s.room_file.empty()
                                 ? write_fixture(s.name + ".map", room_text(s.room_rows))
                                 : fixture_path(s.room_file);
    const ReplayEnd end = replay_room(room, s.level, frames);
    EXPECT_EQ(s.expected, describe_level(end)) << s.where << ", keys " << s.keys;
}

INSTANTIATE_TEST_SUITE_P(Rules, RulesScenario,
                         ::testing::ValuesIn(read_scenarios(PLINTH_RULES_SCENARIOS)),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             return info.param.name;
                         });
