// Frame, tile layer, asset loading, replay and soak speed, each beside the reference it is
// judged against: the present of the back buffer alone, the present plus one draw per cell, or
// the same run presenting every frame.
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
#include "room_driver.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "soak.h"

#ifndef PLINTH_BENCH_ROOM
#define PLINTH_BENCH_ROOM "busy.map"
#endif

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
    set_up_room_file(busiest_room().path, busiest_room().level);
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

static void count_replay_frames(benchmark::State& state, long frames, long replays) {
    state.counters["frames_per_replay"] = static_cast<double>(frames) / replays;
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

// The replay tool's work without a screenshot: every room set up and played from the script
// until the script or the room ends, as plinth-replay does, painting but presenting nothing.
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
    count_replay_frames(state, frames, replays);
}

static const std::string& shot_path() {
    static const std::string path = "/tmp/plinth-bench-shot-" + std::to_string(getpid()) + ".bmp";
    return path;
}

// plinth-replay --screenshot: every room played as above, its last frame presented, and the
// picture saved. With the argument 1 every frame and level end is presented instead, as the
// replay tool did before it presented only the picture's frame: the reference.
static void BM_replay_with_screenshot(benchmark::State& state) {
    set_up_busiest_room();
    const bool every_frame = state.range(1) == 1;
    const std::vector<KeyFrame> keys = shuffling_keys(static_cast<int>(state.range(0)));
    long frames = 0, replays = 0;
    for (auto _ : state) {
        for (const BenchRoom& room : bench_rooms()) {
            if (every_frame) {
                reset_run_state();
                set_presenting(true);
                frames += replay_room(room.path, room.level, keys).frames;
                set_presenting(false);
            } else {
                frames += replay_room_to_picture(room.path, room.level, keys).frames;
            }
            if (save_bmp(shot_path().c_str(), screen, nullptr) != 0)
                state.SkipWithError("cannot save the screenshot");
            ++replays;
        }
    }
    remove(shot_path().c_str());
    count_replay_frames(state, frames, replays);
}

// plinth-soak over the shipped rooms, as the soak test runs it; with the second argument 1
// presenting every frame and level end, as the soak did before: the reference.
static void BM_soak(benchmark::State& state) {
    set_up_busiest_room();
    SoakRun run;
    run.frames = static_cast<unsigned long long>(state.range(0));
    run.seed = 20261218;
    char here[4096];
    if (!getcwd(here, sizeof here) || chdir(default_data_dir()) != 0) {
        state.SkipWithError("cannot enter the data folder");
        return;
    }
    for (auto _ : state) {
        reset_run_state();
        set_presenting(state.range(1) == 1);
        const SoakReport report = run_soak(run);
        set_presenting(false);
        if (!report.broken.empty()) state.SkipWithError(report.broken.c_str());
    }
    if (chdir(here) != 0) state.SkipWithError("cannot go back to the working folder");
    state.counters["frames"] = static_cast<double>(run.frames);
    state.counters["frames_per_second"] = benchmark::Counter(
        static_cast<double>(run.frames), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_present)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ordinary_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_present_and_cells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_first_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_asset_loading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_replay)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_replay_with_screenshot)->Args({1000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_replay_with_screenshot)->Args({1000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_soak)->Args({200000, 0})->Iterations(1)->Unit(benchmark::kSecond);
// About a minute a run: one repetition.
BENCHMARK(BM_soak)->Args({200000, 1})->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
