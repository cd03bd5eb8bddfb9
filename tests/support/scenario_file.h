// Rules scenarios: a tiny room, a level, a key script and the whole level state expected after
// the room has been played through the game's frame loop. They are read from text files (the
// format is described in tests/rules/scenarios/README.md), or made by a test as a table.
#pragma once

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "replay_run.h"

struct Scenario {
    std::string name;   // "<file stem>_<scenario name>", a valid test name
    std::string where;  // "file:line" of the scenario's first line, for messages
    std::string error;  // why the scenario could not be read; empty when it could
    int level = 1;
    int blood_immunity = 0;
    int cheat_mode = 0;
    std::string keys;                       // a key script in the plinth-replay format
    std::string room_file;                  // a file of the fixtures folder instead of room rows
    std::vector<std::string> room_rows;     // 30 rows, each padded to 40 cells with '0'
    std::vector<std::string> extra_fields;  // the fields of extra_expect_fields that it gives
    std::string expected;                   // the expected state, as play_scenario describes it
};

// The fields of an expect section that every scenario gives, in the order they are written.
extern const std::array<const char*, 8> expect_fields;
// The fields that a scenario may give as well, compared only where it does: the cheat flags
// afterwards, and every wait of the run in order, in milliseconds, with " group" after a wait
// during which the screen showed the group picture ("2500 group 80 group").
extern const std::array<const char*, 3> extra_expect_fields;

// A scenario's expected text from its fields (every one of expect_fields, any of
// extra_expect_fields) and the map's 30 rows.
std::string expected_text(const std::map<std::string, std::string>& fields,
                          const std::vector<std::string>& map_rows);

// Names the scenario in gtest's messages instead of dumping its bytes.
void PrintTo(const Scenario& s, std::ostream* os);

// Reads every *.scn file of folder, in name order. A file or scenario that cannot be read
// gives a Scenario with its error set, so that it fails instead of vanishing.
std::vector<Scenario> read_scenarios(const std::string& folder);

// Plays s from the run state at process start through the game's frame loop (replay_room) and
// returns the level state afterwards as s.expected gives it: the fields of expect_fields, the
// extra fields that s gives, then every row of tile_map that is not all floor.
std::string play_scenario(const Scenario& s);
