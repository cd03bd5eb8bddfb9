// Rules scenarios: a tiny room, a level, a key script and the whole level state expected after
// the room has been played through the game's frame loop. They are read from text files; the
// file format is described in scenarios/README.md.
#pragma once

#include <string>
#include <vector>

#include "replay_run.h"

struct Scenario {
    std::string name;   // "<file stem>_<scenario name>", a valid test name
    std::string where;  // "file:line" of the scenario's first line, for messages
    std::string error;  // why the scenario could not be read; empty when it could
    int level = 1;
    int blood_immunity = 0;
    std::string keys;                    // a key script in the plinth-replay format
    std::string room_file;               // a file of the fixtures folder instead of room rows
    std::vector<std::string> room_rows;  // 30 rows, each padded to 40 cells with '0'
    std::string expected;                // the expected state, as describe_level writes it
};

// Reads every *.scn file of folder, in name order. A file or scenario that cannot be read
// gives a Scenario with its error set, so that it fails instead of vanishing.
std::vector<Scenario> read_scenarios(const std::string& folder);

// The level state after a replay, in the text form of a scenario's expect and map sections:
// player, statues, switch, flags, how the room ended, frames, level, then every row of
// tile_map that is not all floor.
std::string describe_level(const ReplayEnd& end);
