// The search for the fewest pushes at the level of pushes, best first (A*): for rooms far larger
// than the move-level search can prove. Its estimate is the fewest pushes that the nearest statue
// alone needs to the switch (lone_statue.h), which no way can beat, so the fewest pushes it finds
// are proven; positions from which no statue can reach the switch while it is up are pruned.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "key_script.h"
#include "position_store.h"
#include "room_search.h"

struct PushSearchResult {
    SearchVerdict verdict;
    long pushes;     // the fewest pushes, when found
    long moves;      // the moves of the way found (not the fewest among ways of as many pushes)
    long positions;  // push-level positions stored
    long pruned;     // of those, the ones that no statue alone could bring to the switch
    double seconds;
    std::vector<KeyFrame> solution;
    bool pool_full;
};

// Searches the room at room_path, played as level room_level, for the fewest pushes that finish
// it. Stops undecided once max_positions positions are stored or the pool would pass pool_limit.
// Needs Allegro up; leaves the level state at the room's start.
PushSearchResult search_fewest_pushes(const std::string& room_path, int room_level,
                                      long max_positions, uint64_t pool_limit = POOL_LIMIT);
