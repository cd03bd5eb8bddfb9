// plinth-soak: plays the rooms with random held keys for a number of frames from a seed, and
// checks the level state after every frame. A failure names the seed and frame that replay it.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "headless.h"
#include "room_driver.h"
#include "soak.h"

static int usage(const char* message) {
    if (message) fprintf(stderr, "plinth-soak: %s\n", message);
    fprintf(stderr, "usage: plinth-soak [--frames N] [--seed S] [--data DIR] [ROOM_FILE...]\n");
    return 2;
}

// Writes *out even when it returns false, so the value counts only on true.
static bool parse_number(const char* text, unsigned long long* out) {
    char* end = nullptr;
    *out = strtoull(text, &end, 10);
    // Needs at least one character and nothing left over: "" and "12x" both fail.
    return *text && !*end;
}

int main(int argc, char** argv) {
    SoakRun run;
    std::string data_dir = default_data_dir();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Without a following argument an option such as --seed falls through to the unknown
        // option message.
        const bool has_value = i + 1 < argc;
        if (arg == "--frames" && has_value) {
            if (!parse_number(argv[++i], &run.frames)) return usage("--frames takes a number");
        } else if (arg == "--seed" && has_value) {
            if (!parse_number(argv[++i], &run.seed)) return usage("--seed takes a number");
        } else if (arg == "--data" && has_value) {
            data_dir = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            return usage(("unknown option " + arg).c_str());
        } else {
            // Absolute paths let the replay command printed on failure name the same room files
            // from another folder.
            const std::string path = absolute_path(arg);
            // Checked while the arguments are read, so an unreadable room ends the tool before any
            // frame is played.
            if (access(path.c_str(), R_OK) != 0) {
                fprintf(stderr, "plinth-soak: cannot read room file %s\n", argv[i]);
                return 1;
            }
            run.rooms.push_back(path);
        }
    }

    start_headless(data_dir.c_str());
    // Only the shipped rooms need the data folder as working directory; with room files given,
    // this block leaves it alone. The chdir has to come first, because maps/01.map is looked up
    // relative to it.
    if (run.rooms.empty()) {
        if (chdir(data_dir.c_str()) != 0 || access("maps/01.map", R_OK) != 0) {
            fprintf(stderr, "plinth-soak: no maps/01.map in %s; give room files\n",
                    data_dir.c_str());
            return 1;
        }
    }

    // A steady clock, so that a change of the system time during the run cannot distort the rate.
    const auto started = std::chrono::steady_clock::now();
    const SoakReport report = run_soak(run);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // An empty text means that every check held.
    if (!report.broken.empty()) {
        fprintf(stderr, "plinth-soak: FAILED at frame %llu (seed %llu, level %d): %s\n",
                report.frames, run.seed, report.level, report.broken.c_str());
        // The failing frame becomes the new frame count: a failure at frame 812 of 10000 gives
        // --frames 812, so the replay ends on the broken frame. The same seed draws the same keys.
        std::string replay = "plinth-soak --seed " + std::to_string(run.seed) + " --frames " +
                             std::to_string(report.frames);
        // Left out when it equals the default, which the replay would pick by itself.
        if (data_dir != default_data_dir()) replay += " --data " + data_dir;
        // The order must be kept, since a room's place in the list decides the levels it is played
        // at.
        for (const std::string& r : run.rooms) replay += " " + r;
        fprintf(stderr, "plinth-soak: replay with: %s\n", replay.c_str());
        return 1;
    }
    // Reached only when no check failed, so run.frames is also the number played. The rate falls
    // back to 0 if no time was measured, which avoids a division by zero.
    printf(
        "plinth-soak: %llu frames, %ld rooms started (levels played: %d of %d), seed %llu: "
        "all invariants held; %.0f frames/s\n",
        run.frames, report.rooms_started, report.levels_played, LAST_LEVEL, run.seed,
        seconds > 0 ? run.frames / seconds : 0.0);
    return 0;
}
