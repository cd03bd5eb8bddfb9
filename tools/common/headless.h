// Running the game's own code without a display, for the tools, tests and benchmarks.
#pragma once

#include <string>

// The build folder that holds the game's gfx/ and sfx/, known at build time.
const char* default_data_dir();
// Brings Allegro up with no system driver, makes `screen` a 640x480 memory bitmap at 16 bits,
// creates the back buffers and loads the assets from data_dir (the working directory is put
// back afterwards). Exits with status 1 naming the file when an asset cannot be loaded.
void start_headless(const char* data_dir);
// Puts every piece of run state (level state, cheat flags, reward, menus, keys) back to its
// value at process start.
void reset_run_state();
// Returns the absolute form of path (relative to the working directory), or path itself.
std::string absolute_path(const std::string& path);
