// docs/rooms.md: the table of the rooms, made from their stats and the words file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "room_rules.h"
#include "room_search.h"

// The whole of docs/rooms.md. reward is room 3's search for its hidden reward, or nullptr
// where room 3 is not among the rooms.
std::string rooms_table(const std::vector<MeasuredRoom>& rooms,
                        const std::map<int, RoomWords>& words, const SearchResult* reward);
