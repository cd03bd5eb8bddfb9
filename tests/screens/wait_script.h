// Driving the game through its waits: keys that change at given waits, a look at the screen
// during every wait, and a guard against the game ending the test program on its own.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "key_script.h"
#include "test_support.h"

// An exit() during a test that did not ask for one would end the program with status 0 and
// look like success; while armed, the guard turns such an exit into status 99.
inline bool& exit_guard_armed() {
    static bool armed = false;
    return armed;
}
inline void arm_exit_guard() {
    static bool registered = false;
    if (!registered) {
        atexit([] {
            if (exit_guard_armed()) {
                fprintf(stderr, "the game ended the test program\n");
                _exit(99);
            }
        });
        registered = true;
    }
    exit_guard_armed() = true;
}
inline void disarm_exit_guard() {
    exit_guard_armed() = false;
}

inline std::vector<KeyFrame> parse_script_or_fail(const std::string& script) {
    std::vector<KeyFrame> frames;
    std::string error;
    if (!parse_key_script(script, &frames, &error)) throw std::invalid_argument(error);
    return frames;
}

// Keys by wait: token 0 is held from the start, token i from the start of wait i (0-based) on;
// the last token stays held. Before the keys change, probe (when given) looks at the game as
// the wait begins. More than max_waits waits means the game is stuck: the run is stopped.
inline void script_keys_by_wait(const std::string& script,
                                std::function<void(size_t wait)> probe = nullptr,
                                size_t max_waits = 2000) {
    const std::vector<KeyFrame> frames = parse_script_or_fail(script);
    hold_keys(frames.empty() ? KeyFrame{} : frames[0]);
    on_rest = [frames, probe, max_waits](unsigned long) {
        const size_t wait = rest_calls.size();
        if (wait >= max_waits) throw std::runtime_error("the game keeps waiting: stopped");
        if (probe) probe(wait);
        if (wait + 1 < frames.size()) hold_keys(frames[wait + 1]);
    };
}

// Whether bmp shows the full-screen picture image (its magenta pixels not compared).
inline bool shows_picture(BITMAP* bmp, BITMAP* image) {
    return area_shows(bmp, 0, 0, image);
}

// Whether two bitmaps of the same size hold the same colours everywhere.
inline bool same_pixels(BITMAP* a, BITMAP* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (getpixel(a, x, y) != getpixel(b, x, y)) return false;
    return true;
}

// A copy of bmp at the screen's colour depth; the caller destroys it.
inline BITMAP* copy_of(BITMAP* bmp) {
    BITMAP* copy = create_bitmap(bmp->w, bmp->h);
    blit(bmp, copy, 0, 0, 0, 0, bmp->w, bmp->h);
    return copy;
}
