// The room checker on every shipped room: time, positions per second and peak memory. All
// fifteen rooms, room 3's reward included, must be checked within 10 s on one core and 1 GiB,
// and measured over all their positions (plinth-check --stats) within 30 s and 1 GiB; the tool
// itself, rooms in parallel, at least 5 times faster than the move-level measure on one core.
// Then the halls of bench/rooms (24x14, nine 2x2 pillars, a switch in a corner, the exit up a
// short passage, played as level 12): with 3 statues measured over the whole push-level graph
// within 20 s and 1 GiB, with 5 and 6 proven solvable with the fewest pushes within 60 s and
// 2 GiB each. Each hall runs in a process of its own, so that its peak memory is its own.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "headless.h"
#include "position_store.h"
#include "push_search.h"
#include "room_search.h"
#include "room_stats.h"
#include "rules/rules.h"

#ifndef PLINTH_MAPS_DIR
#define PLINTH_MAPS_DIR "maps"
#endif
#ifndef PLINTH_HALLS_DIR
#define PLINTH_HALLS_DIR "bench/rooms"
#endif
#ifndef PLINTH_CHECK
#define PLINTH_CHECK "plinth-check"
#endif
constexpr int HALL_LEVEL = 12;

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
    const SearchResult r = push_level_search(room.path, room.level, DEFAULT_MAX_POSITIONS);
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

static void BM_stats_all_rooms_exact_moves(benchmark::State& state) {
    measure_all_rooms(state, [](const ShippedRoom& room, bool* all_solvable) {
        const RoomStats s = exact_move_stats(room.path, room.level, STATS_MAX_POSITIONS);
        if (!s.complete || !s.solvable) *all_solvable = false;
        return s.move_positions;
    });
}
BENCHMARK(BM_stats_all_rooms_exact_moves)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// What a child process reports back: a count, whether it succeeded, and its peak memory.
struct ChildFigures {
    long positions;
    bool ok;
    double peak_MiB;
};

// Runs f in a child process (the game's state is the process's, and the peak memory then is
// the child's alone).
template <typename F>
static ChildFigures in_child(F f) {
    int fds[2];
    if (pipe(fds) != 0) return {0, false, 0};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::pair<long, bool> r = f();
        const long out[2] = {r.first, r.second ? 1 : 0};
        if (write(fds[1], out, sizeof out) != sizeof out) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    long in[2] = {0, 0};
    const bool read_all = read(fds[0], in, sizeof in) == sizeof in;
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {in[0], read_all && in[1] == 1, usage.ru_maxrss / 1024.0};
}

static void report_child(benchmark::State& state, const ChildFigures& c) {
    state.counters["positions"] = static_cast<double>(c.positions);
    state.counters["positions_per_second"] = benchmark::Counter(
        static_cast<double>(c.positions), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_memory_MiB"] = c.peak_MiB;
    state.counters["bytes_per_position"] =
        c.positions ? c.peak_MiB * 1048576.0 / static_cast<double>(c.positions) : 0.0;
}

// plinth-check --stats over every shipped room, as a room designer runs it: rooms in parallel
// processes (-j N, N the argument; 0 for the default, one per core), or the move-level measure
// (--exact-moves) on one core, the checker as it was before positions at the level of pushes.
static void BM_tool_stats_all_rooms(benchmark::State& state) {
    const std::vector<ShippedRoom> rooms = shipped_rooms();
    std::string command = std::string(PLINTH_CHECK) + " --stats";
    if (state.range(0) < 0) command += " --exact-moves -j 1";
    if (state.range(0) > 0) command += " -j " + std::to_string(state.range(0));
    for (const ShippedRoom& room : rooms) command += " " + room.path;
    command += " > /dev/null";
    bool ok = true;
    for (auto _ : state) ok = system(command.c_str()) == 0;
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["rooms"] = static_cast<double>(rooms.size());
    state.counters["peak_memory_MiB"] = usage.ru_maxrss / 1024.0;
    if (!ok) state.SkipWithError("plinth-check --stats failed");
}
BENCHMARK(BM_tool_stats_all_rooms)
    ->Arg(-1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

static std::string hall(int statues) {
    return std::string(PLINTH_HALLS_DIR) + "/hall" + std::to_string(statues) + ".map";
}

// The hall with 3 statues over its whole push-level graph, as --stats measures it.
static void BM_hall_stats(benchmark::State& state) {
    const int statues = static_cast<int>(state.range(0));
    ChildFigures c{};
    for (auto _ : state)
        c = in_child([&] {
            // As plinth-check --stats measures one room: its graph explored on every core.
            const RoomStats s = room_stats(hall(statues), HALL_LEVEL, state.range(1), POOL_LIMIT,
                                           static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
            return std::make_pair(s.positions, s.complete && s.solvable);
        });
    report_child(state, c);
    // Reported either way: an incomplete measure still gives the push level's speed and size.
    state.counters["complete"] = c.ok ? 1 : 0;
}
// The second argument caps the positions: the checker's own cap for a measure over all
// positions, above the hall's whole graph of 4.6 million.
BENCHMARK(BM_hall_stats)
    ->Args({3, STATS_MAX_POSITIONS})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The halls proven solvable with the fewest pushes by the best-first search.
static void BM_hall_fewest_pushes(benchmark::State& state) {
    const int statues = static_cast<int>(state.range(0));
    ChildFigures c{};
    for (auto _ : state)
        c = in_child([&] {
            const PushSearchResult r = search_fewest_pushes(hall(statues), HALL_LEVEL, 30000000);
            return std::make_pair(r.positions, r.verdict == SearchVerdict::found);
        });
    report_child(state, c);
    if (!c.ok) state.SkipWithError("the hall was not proven solvable");
}
BENCHMARK(BM_hall_fewest_pushes)
    ->Arg(3)
    ->Arg(5)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The position store alone: 10^7 distinct push-level codes of a hall with 6 statues (the
// player's cell, the flags, six statues) within 1 GiB.
static void BM_store_ten_million(benchmark::State& state) {
    ChildFigures c{};
    for (auto _ : state)
        c = in_child([] {
            PositionStore store;
            std::array<uint8_t, 15> code{};
            uint32_t index = 0;
            long stored = 0;
            for (long k = 0; k < 10000000; ++k) {
                // Six statues on distinct cells of a 24x14 hall, the player in a corner.
                long n = k;
                for (int i = 0; i < 6; ++i) {
                    code[3 + 2 * i] = static_cast<uint8_t>(8 + n % 24);
                    code[4 + 2 * i] = static_cast<uint8_t>(8 + (n / 24) % 14);
                    n /= 24 * 14;
                }
                code[2] = static_cast<uint8_t>(k & 1);
                if (add_position(&store, code.data(), code.size(), 0, 0, true, &index) ==
                    Added::added)
                    ++stored;
            }
            return std::make_pair(stored, stored == 10000000);
        });
    report_child(state, c);
    if (!c.ok || c.peak_MiB > 1024) state.SkipWithError("10^7 positions do not fit 1 GiB");
}
BENCHMARK(BM_store_ten_million)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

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
