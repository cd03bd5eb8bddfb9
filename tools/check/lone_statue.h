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

// Never: the pushes of a statue that cannot reach the switch.
constexpr uint8_t LONE_NEVER = 255;
// For each cell, the fewest pushes that bring a statue alone on that cell of `room` (no statue
// nor player in it) onto the switch cell, the player free to stand on every cell marked in
// player_cells; LONE_NEVER where none do (or above 254). Each push is played by the game's frame.
// A statue needs at least as many pushes with the other statues in the room, which can only stand
// in its way: a lower bound for the fewest pushes, and LONE_NEVER for every statue a proof that
// the switch can no longer be pressed.
std::vector<uint8_t> lone_pushes_to_switch(const RoomBase& base,
                                           const std::vector<uint8_t>& player_cells,
                                           const TileMap& room);
// lone_pushes_to_switch over the room's start (the level state) with every statue and the player
// taken out and each cube quarter made floor, the player free to stand on any floor or exit:
// the most that a lone statue can ever find free. Changes the level state.
std::vector<uint8_t> lone_pushes_anywhere(const RoomBase& base);
// A lower bound for the pushes still needed from code `code`: 0 once the switch is pressed (or
// where there is none), else the fewest pushes in `lone` (from lone_pushes_anywhere) of the
// nearest statue; LONE_NEVER when no statue can reach the switch.
uint8_t pushes_estimate(const RoomBase& base, const std::vector<uint8_t>& lone,
                        const uint8_t* code);
