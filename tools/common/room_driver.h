// The room driver: plays rooms headless through the game's own frame and level end, as the
// level loop does (set-up, frames until the room is over, level end), one call per step.
// Every frame paints the back buffer as the game does; the present and the other pictures that
// go straight to `screen` reach the real screen only while presenting is on.
#pragma once

#include <string>

#include "key_script.h"

constexpr int LAST_LEVEL = 15;

// How a frame left the room: still going on, or ended by the key step or by reaching an exit.
enum class RoomEnd { goes_on, exit, death, restart, skip, back, other };
// The replay tool's word for it: "none" (going on, or ended in another way), "exit", "death",
// "restart", "skip" or "back".
const char* room_end_name(RoomEnd end);

// Points command_line_room at a copy of room_path (held until the next call), sets level and
// sets the room up as the game sets up a room named on its command line.
void set_up_room_file(const std::string& room_path, int level);
// Sets level, points map_path at the level's shipped room and sets it up (command_line_room
// cleared), as the level loop sets up the rooms of a run.
void set_up_shipped_room(int level);
// Holds keys (every other key released) and plays one frame (run_frame).
RoomEnd play_frame(const KeyFrame& keys);
// The level end that follows a room in the level loop: every key released, then end_level
// (sound, flash, wait, level + 1).
void end_room();
// The level that the tools play after end_room: level, or 1 once level has passed LAST_LEVEL
// (where the game would play its ending).
int next_level();

// Whether play_frame and end_room show their pictures on the real `screen`. Off at start: while
// off, `screen` is a 1x1 stand-in during those calls, and the real screen keeps what was last
// presented. `screen` is the real one again whenever they return.
void set_presenting(bool on);
bool presenting();
