/*
 * Stands up enough of Allegro for the game's code to run without a display, with real pictures or
 * blank ones. start_headless comes first, as bitmaps take the colour depth that it sets.
 */
#include "headless.h"

#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "level/level.h"
#include "rules/rules.h"
#include "shell/shell.h"

BITMAP* blank_stand_in() {
    BITMAP* b = create_bitmap(1, 1);
    clear_bitmap(b);
    return b;
}

// Painting is clipped to one pixel, and nothing needs a picture file.
static void take_stand_ins() {
    screen = blank_stand_in();
    backbuffer = blank_stand_in();
    pause_buffer = blank_stand_in();
    for (const ImageEntry& image : image_catalogue) *image.handle = blank_stand_in();
    for (const SampleEntry& sample : sample_catalogue)
        *sample.handle = create_sample(8, 0, 11025, 1);
}

// The assets are loaded from inside data_dir, so the old working directory is saved first. Failing
// to return to it is fatal, since the caller's relative paths would then point elsewhere.
static void load_pictures(const char* data_dir) {
    screen = create_bitmap(640, 480);
    create_buffers();
    char here[PATH_MAX];
    if (!getcwd(here, sizeof here) || chdir(data_dir) != 0) {
        fprintf(stderr, "cannot enter the data folder %s\n", data_dir);
        exit(1);
    }
    load_assets();
    if (chdir(here) != 0) exit(1);
}

void start_headless(const char* data_dir) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        fprintf(stderr, "cannot start Allegro without a display\n");
        exit(1);
    }
    set_color_depth(16);
    if (data_dir == STAND_IN_PICTURES)
        take_stand_ins();
    else
        load_pictures(data_dir);
}

void reset_run_state() {
    reset_level_state();
    reset_cheat_state();
    reset_reward_state();
    reset_menu_state();
    for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
}

// realpath fails for a path that does not exist, which is then returned unchanged, as empty and
// already absolute paths are.
std::string absolute_path(const std::string& path) {
    char resolved[PATH_MAX];
    if (!path.empty() && path[0] != '/' && realpath(path.c_str(), resolved)) return resolved;
    return path;
}
