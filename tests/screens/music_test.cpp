// The music: silent title and menu, then started once, looping, before the first room.
#include <gtest/gtest.h>

#include "level/level.h"
#include "rules/rules.h"
#include "screen_label.h"
#include "shell/shell.h"
#include "wait_script.h"

namespace {

struct SampleCall {
    const SAMPLE* sample;
    int volume, pan, frequency, loop;
    size_t waits_before;  // how many waits the game had asked for when it started the sample
    bool operator==(const SampleCall& o) const {
        return sample == o.sample && volume == o.volume && pan == o.pan &&
               frequency == o.frequency && loop == o.loop && waits_before == o.waits_before;
    }
};
std::vector<SampleCall> sample_calls;

std::ostream& operator<<(std::ostream& out, const SampleCall& c) {
    const char* name = c.sample == music_sample     ? "music"
                       : c.sample == teleport_sound ? "teleport"
                                                    : "?";
    return out << name << "(" << c.volume << "," << c.pan << "," << c.frequency << "," << c.loop
               << ") after " << c.waits_before << " waits";
}

}  // namespace

// Every sample the game starts is recorded here instead of reaching a sound driver.
int play_sample(const SAMPLE* spl, int vol, int pan, int freq, int loop) {
    sample_calls.push_back({spl, vol, pan, freq, loop, rest_calls.size()});
    return 0;
}

namespace {

TEST(Music, StartsOnceAfterTheMainMenuAndLoops) {
    start_test_game();
    sample_calls.clear();
    const std::string room = write_fixture(
        "music_room.map", room_text({"", "0900000000000000000000000000000000000:00"}));
    // ENTER through the splash and the menu's first pass.
    hold_keys({KEY_ENTER});
    run_title_sequence();
    EXPECT_EQ(sample_calls, std::vector<SampleCall>{}) << "the title or the menu made a sound";
    const size_t title_waits = rest_calls.size();
    // Then every room skipped in its first frame, straight to the ending.
    command_line_room = room.c_str();
    cheat_mode = 1;
    hold_keys({KEY_TAB, KEY_N});
    play_game();
    std::vector<SampleCall> expected = {{music_sample, 128, 128, 1000, 1, title_waits}};
    for (size_t room_end = 0; room_end < 15; ++room_end)
        expected.push_back({teleport_sound, 255, 128, 1000, 0, title_waits + room_end});
    EXPECT_EQ(sample_calls, expected);
}

}  // namespace
