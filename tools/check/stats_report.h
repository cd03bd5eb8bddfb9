// The checker's stats of a room written out: one line of text, or one JSON object.
#pragma once

#include <string>

#include "room_stats.h"

// The names of the mechanics in `required`, joined by ", " ("nothing" for none).
std::string required_names(uint8_t required);
// One line (no line end): "ROOM: stats: fewest moves ..." or why there are no figures.
std::string stats_line(const std::string& room, const RoomStats& s);
// One JSON object on one line (no line end); the two solutions only when with_solutions.
std::string stats_json(const std::string& room, int level, const RoomStats& s, bool with_solutions);
