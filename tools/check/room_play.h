// Playing one room for a search: the room set up from its file, one move per frame of the game's
// own run_frame, and the game's screen and keys kept aside while it runs.
#pragma once

#include <allegro.h>

#include <array>
#include <string>

#include "key_script.h"
#include "room_search.h"

// The moves tried from a position: the four arrows, then the restart, which comes in only where
// its outcome is a position of its own (in room 3 the reward flags outlive it).
constexpr int ARROW_MOVES = 4;
constexpr int RESTART_MOVE = 4;
extern const std::array<KeyFrame, 5> move_keys;

struct Frame {
    bool ended;    // the room came to an end in this frame (a death or the restart)
    bool reached;  // the goal holds after the frame
};

// A one-pixel blank bitmap: painting into it is clipped to next to nothing.
BITMAP* one_pixel_bitmap();
// Holds move m's keys and plays one frame of the game (run_frame).
Frame play_move(int m, SearchGoal goal);
// A restart in the search for the reward: the game's level end and room set-up, which keep the
// reward flags.
void start_room_again();

struct SavedRun {
    bool presenting;
    BITMAP *screen, *backbuffer;
    std::array<int, 6> reward;
    std::array<char, KEY_MAX> keys;
};
// Presents nothing, points screen and backbuffer at one-pixel bitmaps, releases every key and
// keeps what the search changes.
SavedRun enter_search();
// Puts back what enter_search kept.
void leave_search(const SavedRun& saved);
// Sets up the room at room_path as the game would at level room_level.
void set_up_checked_room(const std::string& room_path, int room_level);
// Clears the four reward flags, their count and the shown flag.
void clear_reward_state();
