// How hard a room's solution is to find, by a model of a player who knows only what it sees: it
// takes one push after another, at random but liking best the pushes that bring a statue nearer
// the switch as the picture shows it (across the edges too), never goes back to a position met
// since its last start, and starts the room again once it has lost. The figure is the mean
// number of pushes that such players make before they are out, as a multiple of the fewest
// pushes: 1 where every push is forced, far above where the natural pushes lead astray.
#pragma once

#include <cstdint>
#include <vector>

#include "push_graph.h"

// The players' mean pushes over the room's whole graph of pushes (alive: 1 for each node from
// which the room can still be finished), divided by fewest_pushes; 0 where the start is dead.
double find_effort(const PushGraph& graph, const std::vector<uint8_t>& alive, long fewest_pushes);
