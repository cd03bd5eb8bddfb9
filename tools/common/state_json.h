// The level state as one JSON object, as the replay tool prints it.
#pragma once

#include <string>

// Reads the level state; frames is the number of frames played, ended how the room ended.
std::string level_state_json(long frames, const char* ended);
