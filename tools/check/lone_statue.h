// Whether a statue alone could still be pushed onto the switch: the other statues taken out of
// the room, the player free to stand on any cell it stands on in some position of the room's
// graph. Each push is played by the game's own frame.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "room_graph.h"

// The cells from which a lone statue reaches the switch, for each room state met (keyed by the
// room's cells with the statues and the player taken out).
using LoneStatueCache = std::map<std::string, std::vector<uint8_t>>;

// Whether statue i of position z, alone in the room as z has it, can be pushed onto the switch
// so that the switch is pressed. Needs the level state free to change (the caller restores it).
bool lone_statue_reaches_switch(const RoomGraph& graph, uint32_t z, int i, LoneStatueCache* cache);
// The same for the position in the level state, with the player free to stand on every cell
// marked in player_cells.
bool lone_statue_reaches_switch_here(const RoomBase& base, const std::vector<uint8_t>& player_cells,
                                     int i, LoneStatueCache* cache);
