// The game shell: start-up, the screens and menus, the level sequence with its frame loop,
// level end and ending. The pictures, sounds and buffers it works with are in shell/assets.h.
#pragma once

#include "shell/assets.h"

enum class FrameOutcome;  // rules/rules.h: what the key step leaves for the rest of the frame

// ---- Start-up (start_up.cpp) ----
// Brings up the library, timer, keyboard, sound and the 640x480 16-bit mode (full screen when
// fullscreen is true). Exits with status 1 and one line on stderr when one of them fails;
// sound is optional.
void start_library(bool fullscreen);
// Creates backbuffer and pause_buffer at the current colour depth.
void create_buffers();
// Reads argv[1]: "-fullscreen" exactly is the option, anything else the room path for every
// level (command_line_room). Returns whether the option was given.
bool read_command_line(int argc, char **argv);
// Loads the 43 images and 2 samples in catalogue order from the working directory. Exits with
// status 1 and one line on stderr naming the first file that cannot be loaded.
void load_assets();
// Whether the uncompressed BMP file at path holds fewer bytes than its header promises
// (bmp_check.cpp); false for anything it cannot judge.
bool bmp_cut_short(const char *path);
// The whole start-up, in its order.
void start_up(int argc, char **argv);

// ---- The window's name (window_name.cpp) ----
// Sets WM_CLASS "plinth", "plinth", WM_NAME "plinth", WM_CLIENT_MACHINE and _NET_WM_PID on
// every window the library has made for the current mode (the full-screen one included);
// nothing without an X display.
void name_the_window();

// ---- Screens and menus (screens.cpp, menus.cpp) ----
extern int menu_choice;  // 1 or 2: the entry under the cursor
extern int menu_done;    // a menu runs while this is 0
// Puts menu_choice and menu_done back to their values at process start.
void reset_menu_state();

// Splash, title passes, the pause after them, then run_main_menu.
void run_title_sequence();
// Returns when entry 1 is chosen; entry 2 exits with status 0.
void run_main_menu();
// Opened by ESC in play; keeps and restores backbuffer; entry 2 exits with status 0.
void run_pause_menu();

// ---- Level sequence (level_sequence.cpp, ending.cpp) ----
// The restart key: level - 1 and facing 's'; the caller ends the room.
void restart_room();
// One frame: stamp, paint, keys, open exits, statues, 80 ms. Returns room_ends_now when the
// key step ended the room (the later steps are then skipped).
FrameOutcome run_frame();
// Runs frames while level_done is 0 or until the key step ends the room.
void play_room();
// Teleport sound, the flash (red after a death), 200 ms, level + 1, map_path digits.
void end_level();
// Starts the looping background music.
void start_music();
// Levels from 1 until level passes 15.
void play_levels();
// The closing pictures and waits after level 15.
void play_ending();
// Music, levels and ending.
void play_game();
// The main routine; returns the process's exit status.
int run_game(int argc, char **argv);
