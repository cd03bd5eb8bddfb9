// The room checker's search: breadth-first over the positions of one room, played by the game's
// own frame (run_frame) with one arrow key held per move, for the fewest moves to a goal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "key_script.h"

enum class SearchGoal {
    finish_room,  // a frame after which level_done is 1
    earn_reward,  // a frame after which all four reward flags are set (room 3)
};
enum class SearchVerdict { found, impossible, undecided };

struct SearchResult {
    SearchVerdict verdict;
    long moves;                      // frames of the shortest way to the goal, when found
    long pushes;                     // frames of that way in which a statue moved
    long positions;                  // distinct positions met
    double seconds;                  // wall-clock time of the search
    std::vector<KeyFrame> solution;  // one frame per move, when found
    bool pool_full;                  // undecided because the position pool was full
};

constexpr long DEFAULT_MAX_POSITIONS = 3000000;

// Reads the room at room_path as the game reads a room file at level `level` and searches it.
// The search stops undecided once max_positions positions are known, or before the stored codes
// would take more than pool_limit bytes (at most 4 GiB - 1; pool_full then says so). Needs the
// game started headless, with stand-in pictures or loaded ones; paints into a tiny back buffer
// and presents nothing while it runs, and puts backbuffer and the presenting setting back
// afterwards. The level state is left at the room's start; the reward state and the keys are put
// back as they were.
SearchResult search_room(const std::string& room_path, int level, SearchGoal goal,
                         long max_positions = DEFAULT_MAX_POSITIONS,
                         uint64_t pool_limit = UINT32_MAX);
