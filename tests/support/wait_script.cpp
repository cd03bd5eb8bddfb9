/*
 * Drives the game from inside its own waits by hooking on_rest, and catches an unplanned exit with
 * an exit handler.
 */
#include "wait_script.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

static bool exit_guard_armed = false;

void arm_exit_guard() {
    // An atexit handler cannot be taken back, so it is registered once and the flag decides
    // whether it acts.
    static bool registered = false;
    if (!registered) {
        atexit([] {
            if (exit_guard_armed) {
                fprintf(stderr, "the game ended the test program\n");
                _exit(99);
            }
        });
        registered = true;
    }
    exit_guard_armed = true;
}

void disarm_exit_guard() {
    exit_guard_armed = false;
}

std::vector<KeyFrame> parse_script_or_fail(const std::string& script) {
    std::vector<KeyFrame> frames;
    std::string error;
    if (!parse_key_script(script, &frames, &error)) throw std::invalid_argument(error);
    return frames;
}

void script_keys_by_wait(const std::string& script, std::function<void(size_t wait)> probe,
                         size_t max_waits) {
    const std::vector<KeyFrame> frames = parse_script_or_fail(script);
    // Call this after start_test_game, which would clear the callback set below.
    hold_keys(frames.empty() ? KeyFrame{} : frames[0]);
    // Captured by copy, because the callback outlives this function.
    on_rest = [frames, probe, max_waits](unsigned long) {
        const size_t wait = rest_calls.size();
        if (wait >= max_waits) throw std::runtime_error("the game keeps waiting: stopped");
        if (probe) probe(wait);
        // With three tokens, wait 0 sets frames[1], wait 1 sets frames[2], and later waits change
        // nothing.
        if (wait + 1 < frames.size()) hold_keys(frames[wait + 1]);
    };
}
