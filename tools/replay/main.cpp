// plinth-replay: plays one room headless through the game's frame loop from a key script and
// prints the level state as JSON.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "headless.h"
#include "key_script.h"
#include "level/level.h"
#include "replay_run.h"
#include "state_json.h"

// With no message (--help) the usage goes to stdout and the status is 0.
static int usage(const char* message) {
    if (message) fprintf(stderr, "plinth-replay: %s\n", message);
    fprintf(message ? stderr : stdout,
            "usage: plinth-replay [--level N] [--trace] [--screenshot FILE.bmp] [--data DIR] "
            "ROOM_FILE SCRIPT\n");
    // Status 2 marks a wrong command line or script; an unreadable room or a failed picture gives
    // 1.
    return message ? 2 : 0;
}

int main(int argc, char** argv) {
    int start_level = 1;
    bool trace = false;
    const char* screenshot = nullptr;
    std::string data_dir = default_data_dir();
    std::vector<const char*> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches none of its branches and ends up
        // reported as an unknown option.
        const bool has_value = i + 1 < argc;
        if (arg == "--help") return usage(nullptr);
        if (arg == "--level" && has_value) {
            char* end = nullptr;
            const long n = strtol(argv[++i], &end, 10);
            // A leftover character, as in "3x", fails on *end. An empty argument parses as 0 and
            // an overflowing one is clamped to the limits of long, so the range test refuses both.
            if (*end || n < 1 || n > LAST_LEVEL)
                return usage(
                    ("--level takes a number from 1 to " + std::to_string(LAST_LEVEL)).c_str());
            start_level = static_cast<int>(n);
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--screenshot" && has_value) {
            screenshot = argv[++i];
        } else if (arg == "--data" && has_value) {
            data_dir = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-' && arg.rfind("--", 0) == 0) {
            // Only a leading "--" counts as an option here; "-x" is taken as a file name.
            return usage(("unknown option " + arg).c_str());
        } else {
            positional.push_back(argv[i]);
        }
    }
    if (positional.size() != 2) return usage("give one room file and one script");

    std::vector<KeyFrame> frames;
    std::string error;
    // The script is parsed before anything is started, so a bad one costs no set-up.
    if (!parse_key_script(positional[1], &frames, &error)) return usage(error.c_str());

    // An absolute path keeps naming the same file whatever the working directory becomes. The
    // message below shows the name as it was typed.
    const std::string room = absolute_path(positional[0]);
    if (FILE* f = fopen(room.c_str(), "r")) {
        fclose(f);
    } else {
        fprintf(stderr, "plinth-replay: cannot read room file %s\n", positional[0]);
        return 1;
    }

    start_headless(data_dir.c_str());
    // The state is read from the globals at the moment of the call, one JSON line for each call.
    // These lines carry "none" as the ending; the actual ending comes with the final line, which
    // is printed with or without --trace.
    const auto trace_frame = [&](long played) {
        if (trace) printf("%s\n", level_state_json(played, "none").c_str());
    };
    // Only a screenshot needs a frame presented, and then only the room's last.
    const ReplayEnd end = screenshot
                              ? replay_room_to_picture(room, start_level, frames, trace_frame)
                              : replay_room(room, start_level, frames, trace_frame);
    // Printed before the picture is saved, so the result reaches stdout even when the save fails
    // and the status is 1.
    printf("%s\n", level_state_json(end.frames, end.ended).c_str());
    // The picture is taken from screen, so it shows what was last presented there. With a null
    // palette Allegro saves with the current one.
    if (screenshot && save_bmp(screenshot, screen, nullptr) != 0) {
        fprintf(stderr, "plinth-replay: cannot write %s\n", screenshot);
        return 1;
    }
    return 0;
}
