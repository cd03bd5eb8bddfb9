// How hard a room's solution is to find, by a model of a player: one who looks first at the
// pushes that bring a statue nearest the switch as the picture shows it (across the edges too),
// and among those at the ways with fewer pushes. The figure is the number of positions that
// player weighs before it meets a way out, as a multiple of the fewest pushes: near 1 where the
// natural pushes are the solution, far above where they lead astray.
#pragma once

#include "push_graph.h"

// The player's search over the room's whole graph of pushes; 0 where the room cannot be finished.
double find_effort(const PushGraph& graph, const std::vector<uint8_t>& alive, long fewest_pushes);
