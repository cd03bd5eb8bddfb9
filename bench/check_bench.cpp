// The room checker on every shipped room: time, positions per second and peak memory. All
// fifteen rooms, room 3's reward included, must be checked within 10 s on one core and 1 GiB,
// and measured over all their positions (plinth-check --stats) within 30 s and 1 GiB.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

#include "headless.h"
#include "room_search.h"
#include "room_stats.h"
#include "rules/rules.h"

#ifndef PLINTH_MAPS_DIR
#define PLINTH_MAPS_DIR "maps"
#endif

struct ShippedRoom {
    std::string name, path;
    int level;
};

static std::vector<ShippedRoom> shipped_rooms() {
    std::vector<ShippedRoom> rooms;
    if (DIR* dir = opendir(PLINTH_MAPS_DIR)) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() != 6 || name.compare(2, 4, ".map") != 0) continue;
            rooms.push_back({name, std::string(PLINTH_MAPS_DIR) + "/" + name,
                             (name[0] - '0') * 10 + (name[1] - '0')});
        }
        closedir(dir);
    }
    std::sort(rooms.begin(), rooms.end(),
              [](const ShippedRoom& a, const ShippedRoom& b) { return a.name < b.name; });
    return rooms;
}

static double peak_memory_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // ru_maxrss is in KiB on Linux
}

// What plinth-check does for one room: the search for its end, and in room 3 for the reward.
static long check_one(const ShippedRoom& room, bool* all_solvable) {
    const SearchResult r = search_room(room.path, room.level, SearchGoal::finish_room);
    if (r.verdict != SearchVerdict::found) *all_solvable = false;
    long positions = r.positions;
    if (room.level == REWARD_LEVEL)
        positions += search_room(room.path, room.level, SearchGoal::earn_reward).positions;
    return positions;
}

static void report(benchmark::State& state, long positions, size_t rooms, bool all_solvable) {
    state.counters["rooms"] = static_cast<double>(rooms);
    state.counters["positions"] = static_cast<double>(positions);
    state.counters["positions_per_second"] = benchmark::Counter(
        static_cast<double>(positions), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_memory_MiB"] = peak_memory_mib();
    if (!all_solvable) state.SkipWithError("a room is not solvable");
}

// What plinth-check --stats does for one room: the whole graph and every figure, with the tool's
// own position limit.
static long stats_one(const ShippedRoom& room, bool* all_solvable) {
    const RoomStats s = room_stats(room.path, room.level, STATS_MAX_POSITIONS);
    if (!s.complete || !s.solvable) *all_solvable = false;
    return s.positions;
}

// Measures one of the above over every shipped room.
static void measure_all_rooms(benchmark::State& state, long (*measure)(const ShippedRoom&, bool*)) {
    const std::vector<ShippedRoom> rooms = shipped_rooms();
    if (rooms.empty()) {
        state.SkipWithError("no rooms in " PLINTH_MAPS_DIR);
        return;
    }
    long positions = 0;
    bool all_solvable = true;
    for (auto _ : state) {
        positions = 0;
        for (const ShippedRoom& room : rooms) positions += measure(room, &all_solvable);
    }
    report(state, positions, rooms.size(), all_solvable);
}

static void BM_check_all_rooms(benchmark::State& state) {
    measure_all_rooms(state, check_one);
}
BENCHMARK(BM_check_all_rooms)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_stats_all_rooms(benchmark::State& state) {
    measure_all_rooms(state, stats_one);
}
BENCHMARK(BM_stats_all_rooms)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) {
    start_headless(STAND_IN_PICTURES);
    // One benchmark per room as well, to show which room costs the most.
    for (const ShippedRoom& room : shipped_rooms()) {
        benchmark::RegisterBenchmark(("BM_check_room/" + room.name.substr(0, 2)).c_str(),
                                     [room](benchmark::State& state) {
                                         long positions = 0;
                                         bool solvable = true;
                                         for (auto _ : state)
                                             positions = check_one(room, &solvable);
                                         report(state, positions, 1, solvable);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
