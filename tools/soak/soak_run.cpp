// The soak's run: random keys through the room driver, the invariants after every frame.
#include <array>

#include "level/level.h"
#include "room_driver.h"
#include "soak.h"

static void set_up_level(const std::vector<std::string>& rooms, int room_level) {
    if (rooms.empty())
        set_up_shipped_room(room_level);
    else
        set_up_room_file(rooms[(room_level - 1) % rooms.size()], room_level);
}

SoakReport run_soak(const SoakRun& run) {
    KeyDice dice;
    seed_key_dice(&dice, run.seed);
    set_up_level(run.rooms, 1);
    RoomStart room = room_start();
    SoakReport report{0, 1, 0, level, ""};
    std::array<long, LAST_LEVEL + 1> starts_of_level{};  // rooms started at each level
    starts_of_level[level] = 1;

    for (unsigned long long frame = 1; frame <= run.frames && report.broken.empty(); ++frame) {
        report.frames = frame;
        // The key step may take level below 1; the level end brings it back.
        const bool ended = play_frame(next_keys(&dice)) != RoomEnd::goes_on;
        if (ended) end_room();
        report.broken = check_invariants(&room);
        if (report.broken.empty() && ended) {
            set_up_level(run.rooms, next_level());
            room = room_start();
            ++report.rooms_started;
            ++starts_of_level[level];
            report.broken = check_invariants(&room);
        }
    }
    report.level = level;
    for (long n : starts_of_level) report.levels_played += n > 0;
    return report;
}
