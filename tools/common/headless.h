// Running the game's own code without a display, for the tools, tests and benchmarks.
#pragma once

#include <string>

struct BITMAP;  // Allegro's

// The build folder that holds the game's gfx/ and sfx/, known at build time (build_folder.cpp,
// in the library plinth_build_folder; the installed tools do not link it).
const char* default_data_dir();

// Given to start_headless for 1x1 blank stand-ins in place of every picture.
constexpr const char* STAND_IN_PICTURES = nullptr;

// Brings Allegro up with no system driver at 16 bits. With a data folder, `screen` is a 640x480
// memory bitmap, the back buffers are created and the assets are loaded from data_dir (the
// working directory is put back afterwards); exits with status 1 naming the file when an asset
// cannot be loaded. With STAND_IN_PICTURES, screen, the back buffers and every picture are 1x1
// blank bitmaps and the samples silent, so that painting runs and costs next to nothing: for
// tools that play rooms without looking at them.
void start_headless(const char* data_dir);

// A new 1x1 blank bitmap at the current colour depth: a stand-in that painting is clipped to.
BITMAP* blank_stand_in();

// Puts every piece of run state (level state, cheat flags, reward, menus, keys) back to its
// value at process start.
void reset_run_state();

// Returns the absolute form of path (relative to the working directory), or path itself.
std::string absolute_path(const std::string& path);
