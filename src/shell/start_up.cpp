// Start-up: library, keyboard, sound, the one video mode, the two bitmaps, the command line and
// the assets. A failure that would leave the game unable to show itself stops it here, with one
// line that names what failed.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "level/level.h"
#include "shell/display.h"
#include "shell/shell.h"

// After allegro.h, as the library asks.
#include <X11/Xlib.h>
#include <xalleg.h>

[[noreturn]] static void fail(const char* what, const char* detail) {
    if (detail && *detail)
        fprintf(stderr, "plinth: %s: %s\n", what, detail);
    else
        fprintf(stderr, "plinth: %s\n", what);
    exit(1);
}

// The library starts only on an X display; when none opens, the message says so and names the
// variable that chooses it.
[[noreturn]] static void fail_to_start() {
    Display* x = XOpenDisplay(nullptr);
    if (x) {
        XCloseDisplay(x);
        fail("cannot start the Allegro library", allegro_error);
    }
    const char* name = getenv("DISPLAY");
    char detail[200];
    if (name && *name)
        snprintf(detail, sizeof detail, "DISPLAY is \"%.150s\"", name);
    else
        snprintf(detail, sizeof detail, "DISPLAY is not set");
    fail("no X display could be opened", detail);
}

void start_library(bool fullscreen) {
    // The window's class names the game, so that desktops match the window to its menu entry.
    xwin_set_window_name("plinth", "plinth");
    if (allegro_init() != 0) fail_to_start();
    // rest() only waits once the timer is installed; without it the game would not be paced.
    if (install_timer() != 0) fail("cannot install the timer", allegro_error);
    if (install_keyboard() != 0) fail("cannot install the keyboard", allegro_error);
    // Without a sound card the game plays silently; the sound drivers' own complaints about a
    // missing card would only bury a real start-up message, so they are not shown.
    const int kept_stderr = dup(STDERR_FILENO);
    const int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) dup2(null_fd, STDERR_FILENO);
    install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr);
    if (kept_stderr >= 0) dup2(kept_stderr, STDERR_FILENO);
    if (kept_stderr >= 0) close(kept_stderr);
    if (null_fd >= 0) close(null_fd);
    set_color_depth(16);
    // -fullscreen fills the desktop with the picture enlarged; where that cannot be had, it
    // asks for a full-screen 640x480 mode, and the last resort is the ordinary mode.
    bool mode_set = fullscreen && open_scaled_display();
    if (fullscreen && !mode_set)
        mode_set = set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, 640, 480, 0, 0) == 0;
    if (!mode_set && set_gfx_mode(GFX_AUTODETECT, 640, 480, 0, 0) != 0)
        fail("cannot set the 640x480 16-bit video mode", allegro_error);
    name_the_window();
}

void create_buffers() {
    backbuffer = create_bitmap(640, 480);
    pause_buffer = create_bitmap(640, 480);
    if (!backbuffer || !pause_buffer) fail("cannot create the 640x480 back buffers", nullptr);
}

bool read_command_line(int argc, char** argv) {
    if (argc <= 1) return false;
    if (std::strcmp(argv[1], "-fullscreen") == 0) return true;
    command_line_room = argv[1];
    return false;
}

void load_assets() {
    char message[300];
    for (const ImageEntry& entry : image_catalogue) {
        *entry.handle = load_bitmap(entry.path, nullptr);
        const bool cut_short = *entry.handle && bmp_cut_short(entry.path);
        if (!*entry.handle || cut_short) {
            snprintf(message, sizeof message, "cannot load %s", entry.path);
            fail(message, cut_short ? "the file is shorter than its header says" : nullptr);
        }
    }
    for (const SampleEntry& entry : sample_catalogue) {
        *entry.handle = load_wav(entry.path);
        if (!*entry.handle) {
            snprintf(message, sizeof message, "cannot load %s", entry.path);
            fail(message, nullptr);
        }
    }
}

void start_up(int argc, char** argv) {
    const bool fullscreen = read_command_line(argc, argv);
    start_library(fullscreen);
    create_buffers();
    load_assets();
}
