// plinth-soak: plays the rooms with random held keys for a number of frames from a seed, and
// checks the level state after every frame. A failure names the seed and frame that replay it.
#include <allegro.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "headless.h"
#include "level/level.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "soak.h"

// Frames take no time here.
void rest(unsigned int) {}

static int usage(const char* message) {
    if (message) fprintf(stderr, "plinth-soak: %s\n", message);
    fprintf(stderr, "usage: plinth-soak [--frames N] [--seed S] [--data DIR] [ROOM_FILE...]\n");
    return 2;
}

static bool parse_number(const char* text, unsigned long long* out) {
    char* end = nullptr;
    *out = strtoull(text, &end, 10);
    return *text && !*end;
}

// The rooms given on the command line are played in turn, one per level; without them the
// shipped rooms are read through map_path, as the game reads them.
static std::vector<std::string> rooms;

static void point_at_room_of_level() {
    set_map_path_level(level);
    if (!rooms.empty()) command_line_room = rooms[(level - 1) % rooms.size()].c_str();
}

int main(int argc, char** argv) {
    unsigned long long frames = 10000, seed = 1;
    std::string data_dir = default_data_dir();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--frames" && has_value) {
            if (!parse_number(argv[++i], &frames)) return usage("--frames takes a number");
        } else if (arg == "--seed" && has_value) {
            if (!parse_number(argv[++i], &seed)) return usage("--seed takes a number");
        } else if (arg == "--data" && has_value) {
            data_dir = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            return usage(("unknown option " + arg).c_str());
        } else {
            const std::string path = absolute_path(arg);
            if (access(path.c_str(), R_OK) != 0) {
                fprintf(stderr, "plinth-soak: cannot read room file %s\n", argv[i]);
                return 1;
            }
            rooms.push_back(path);
        }
    }

    start_headless(data_dir.c_str());
    if (rooms.empty()) {
        if (chdir(data_dir.c_str()) != 0 || access("maps/01.map", R_OK) != 0) {
            fprintf(stderr, "plinth-soak: no maps/01.map in %s; give room files\n",
                    data_dir.c_str());
            return 1;
        }
    }

    KeyDice dice;
    seed_key_dice(&dice, seed);
    level = 1;
    point_at_room_of_level();
    set_up_room();
    RoomStart room = room_start();
    long rooms_started = 1;
    std::array<long, LAST_LEVEL + 1> starts_of_level{};  // rooms started at each level
    starts_of_level[level] = 1;

    const auto started = std::chrono::steady_clock::now();
    for (unsigned long long frame = 1; frame <= frames; ++frame) {
        hold_keys(next_keys(&dice));
        const bool ended = run_frame() == FrameOutcome::room_ends_now || level_done == 1;
        if (ended) {
            // The key step may have taken level below 1; the level end brings it back.
            hold_keys({});
            end_level();
        }
        std::string broken = check_invariants(&room);
        if (broken.empty() && ended) {
            if (level > LAST_LEVEL) level = 1;
            point_at_room_of_level();
            set_up_room();
            room = room_start();
            ++rooms_started;
            ++starts_of_level[level];
            broken = check_invariants(&room);
        }
        if (!broken.empty()) {
            fprintf(stderr, "plinth-soak: FAILED at frame %llu (seed %llu, level %d): %s\n", frame,
                    seed, level, broken.c_str());
            std::string replay =
                "plinth-soak --seed " + std::to_string(seed) + " --frames " + std::to_string(frame);
            if (data_dir != default_data_dir()) replay += " --data " + data_dir;
            for (const std::string& r : rooms) replay += " " + r;
            fprintf(stderr, "plinth-soak: replay with: %s\n", replay.c_str());
            return 1;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    int levels_played = 0;
    for (long n : starts_of_level) levels_played += n > 0;
    printf(
        "plinth-soak: %llu frames, %ld rooms started (levels played: %d of %d), seed %llu: "
        "all invariants held; %.0f frames/s\n",
        frames, rooms_started, levels_played, LAST_LEVEL, seed,
        seconds > 0 ? frames / seconds : 0.0);
    return 0;
}
