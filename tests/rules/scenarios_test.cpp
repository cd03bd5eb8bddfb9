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

class RulesScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(RulesScenario, EndsInTheRecordedState) {
    const Scenario& s = GetParam();
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(s.expected, play_scenario(s)) << s.where << ", keys " << s.keys;
}

INSTANTIATE_TEST_SUITE_P(Rules, RulesScenario,
                         ::testing::ValuesIn(read_scenarios(PLINTH_RULES_SCENARIOS)),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             return info.param.name;
                         });
