// Frame, tile layer, asset loading and replay speed, each beside the reference it is judged
// against: the present of the back buffer alone, or the present plus one draw per cell.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "headless.h"
#include "key_script.h"
#include "level/level.h"
#include "render/render.h"
#include "replay_run.h"
#include "rules/rules.h"
#include "shell/display.h"
#include "shell/shell.h"

#ifndef PLINTH_BENCH_ROOM
#define PLINTH_BENCH_ROOM "busy.map"
#endif

// Frames take no time here: only the work of a frame is measured.
void rest(unsigned int) {}

struct BenchRoom {
    std::string path;  // absolute
    int level;         // the level it is played as
    int statues;
};

static int statues_in(const std::string& path) {
    FILE* f = fopen(path.c_str(), "r");
    if (!f) return -1;
    int count = 0;
    for (int c = fgetc(f); c != EOF; c = fgetc(f)) count += c == 'G';
    fclose(f);
    return count;
}

// The shipped rooms (maps/NN.map beside the program), or the benchmark's own room when none is
// shipped.
static const std::vector<BenchRoom>& bench_rooms() {
    static std::vector<BenchRoom> rooms;
    if (!rooms.empty()) return rooms;
    const std::string maps = std::string(default_data_dir()) + "/maps";
    if (DIR* dir = opendir(maps.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() != 6 || name.compare(2, 4, ".map") != 0) continue;
            const std::string path = maps + "/" + name;
            const int level = atoi(name.substr(0, 2).c_str());
            if (level >= 1 && level <= 15) rooms.push_back({path, level, statues_in(path)});
        }
        closedir(dir);
    }
    if (rooms.empty()) rooms.push_back({PLINTH_BENCH_ROOM, 6, statues_in(PLINTH_BENCH_ROOM)});
    return rooms;
}

// The room with the most statues (the first of those in reading order of the folder).
static const BenchRoom& busiest_room() {
    const BenchRoom* busiest = &bench_rooms().front();
    for (const BenchRoom& room : bench_rooms())
        if (room.statues > busiest->statues) busiest = &room;
    return *busiest;
}

// The game brought up once, then the busiest room set up as the level loop does it.
static void set_up_busiest_room() {
    static bool started = false;
    if (!started) {
        start_headless(default_data_dir());
        started = true;
    }
    reset_run_state();
    command_line_room = busiest_room().path.c_str();
    level = busiest_room().level;
    set_up_room();
}

static void BM_present(benchmark::State& state) {
    set_up_busiest_room();
    run_frame();
    for (auto _ : state) {
        draw_sprite(screen, backbuffer, 0, 0);
        benchmark::ClobberMemory();
    }
}

// Every frame after the first: stamp, paint and present, keys (none held), exits, statues.
static void BM_ordinary_frame(benchmark::State& state) {
    set_up_busiest_room();
    run_frame();
    for (auto _ : state) {
        run_frame();
        benchmark::ClobberMemory();
    }
    state.counters["statues"] = statue_count;
    state.counters["level"] = busiest_room().level;
}

static void BM_present_and_cells(benchmark::State& state) {
    set_up_busiest_room();
    run_frame();
    for (auto _ : state) {
        for (int row = 0; row < ROOM_ROWS; ++row)
            for (int col = 0; col < ROOM_COLS; ++col)
                draw_sprite(backbuffer, floor_tile_image, col * TILE_SIZE, row * TILE_SIZE);
        draw_sprite(screen, backbuffer, 0, 0);
        benchmark::ClobberMemory();
    }
}

// A room's first frame, which paints the whole tile layer.
static void BM_first_frame(benchmark::State& state) {
    set_up_busiest_room();
    for (auto _ : state) {
        tile_layer_pending = 1;
        run_frame();
        benchmark::ClobberMemory();
    }
}

static void free_assets() {
    for (const ImageEntry& entry : image_catalogue) {
        destroy_bitmap(*entry.handle);
        *entry.handle = nullptr;
    }
    for (const SampleEntry& entry : sample_catalogue) {
        destroy_sample(*entry.handle);
        *entry.handle = nullptr;
    }
}

// The start-up's loading of the 43 images and 2 samples.
static void BM_asset_loading(benchmark::State& state) {
    set_up_busiest_room();
    char here[4096];
    if (!getcwd(here, sizeof here) || chdir(default_data_dir()) != 0) {
        state.SkipWithError("cannot enter the data folder");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        free_assets();
        state.ResumeTiming();
        load_assets();
    }
    if (chdir(here) != 0) state.SkipWithError("cannot go back to the working folder");
}

// Steps out and back in each direction in turn: the player turns, moves and pushes in every
// frame, but stays near its start, so that the room seldom ends before the script does.
static std::vector<KeyFrame> shuffling_keys(int frames) {
    static const int steps[] = {KEY_RIGHT, KEY_LEFT, KEY_DOWN, KEY_UP};
    std::vector<KeyFrame> keys;
    for (int i = 0; i < frames; ++i) keys.push_back({steps[i % 4]});
    return keys;
}

// The replay tool's work: every room set up and played from the script until the script or the
// room ends, as plinth-replay does, with painting.
static void BM_replay(benchmark::State& state) {
    set_up_busiest_room();
    const std::vector<KeyFrame> keys = shuffling_keys(static_cast<int>(state.range(0)));
    long frames = 0, replays = 0;
    for (auto _ : state) {
        for (const BenchRoom& room : bench_rooms()) {
            reset_run_state();
            frames += replay_room(room.path, room.level, keys).frames;
            ++replays;
        }
    }
    state.counters["frames_per_replay"] = static_cast<double>(frames) / replays;
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

// -fullscreen's present at each wait: the 640x480 picture of the busiest room enlarged by a
// whole factor onto a desktop-sized display (2: 1920x1080, 3: 2560x1440), here in memory.
static void BM_scaled_present(benchmark::State& state) {
    set_up_busiest_room();
    run_frame();
    const int scale = static_cast<int>(state.range(0));
    BITMAP* display = create_bitmap(scale == 2 ? 1920 : 2560, scale == 2 ? 1080 : 1440);
    BITMAP* game_screen = screen;
    if (!display || !show_picture_on(display) || display_scale != scale) {
        state.SkipWithError("cannot make the scaled display");
        return;
    }
    blit(game_screen, screen, 0, 0, 0, 0, PICTURE_W, PICTURE_H);
    for (auto _ : state) {
        present_picture();
        benchmark::ClobberMemory();
    }
    destroy_bitmap(screen);
    screen = game_screen;
    display_bitmap = nullptr;
    display_picture = nullptr;
    display_scale = 1;
    destroy_bitmap(display);
}

BENCHMARK(BM_present)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ordinary_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_present_and_cells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_first_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_asset_loading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_replay)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_scaled_present)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
