// The level sequence on the simulated clock: the frame's wait, the level end with its flash,
// the restart, the ending's pictures and waits, and the music, whose play_sample calls this
// program records (its own play_sample stands in for the library's, as rest() does).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level.h"
#include "render/render.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "test_support.h"

namespace {

struct SampleCall {
    const SAMPLE* sample;
    int vol, pan, freq, loop;
    size_t waits_before;  // how many rest() calls came before it
    bool operator==(const SampleCall& o) const {
        return sample == o.sample && vol == o.vol && pan == o.pan && freq == o.freq &&
               loop == o.loop;
    }
};
std::vector<SampleCall> sample_calls;

}  // namespace

// Stands in for the library's play_sample: there is no sound driver in a headless test.
int play_sample(const SAMPLE* spl, int vol, int pan, int freq, int loop) {
    sample_calls.push_back({spl, vol, pan, freq, loop, rest_calls.size()});
    return 0;
}

namespace {

void start() {
    start_test_game();
    sample_calls.clear();
}

// The screen as it was, with the full-screen pictures drawn over it in order.
BITMAP* screen_with(const std::vector<BITMAP*>& pictures) {
    BITMAP* picture = create_bitmap(640, 480);
    blit(screen, picture, 0, 0, 0, 0, 640, 480);
    for (BITMAP* p : pictures) draw_sprite(picture, p, 0, 0);
    return picture;
}

// A room of one row: the player, then an exit; no switch, so one step right finishes it.
std::string one_step_room() {
    return write_fixture("one_step.map", room_text({"9:"}));
}

TEST(Frame, WaitsEightyMillisecondsOnce) {
    start();
    const std::string room = one_step_room();
    command_line_room = room.c_str();
    level = 4;
    set_up_room();
    EXPECT_EQ(run_frame(), FrameOutcome::frame_goes_on);
    EXPECT_EQ(rest_calls, (std::vector<unsigned>{80}));
}

TEST(Frame, ARoomThatEndsInTheKeyStepSkipsTheWait) {
    start();
    const std::string room = one_step_room();
    command_line_room = room.c_str();
    level = 4;
    set_up_room();
    key[KEY_LCONTROL] = 1;
    EXPECT_EQ(run_frame(), FrameOutcome::room_ends_now);
    EXPECT_TRUE(rest_calls.empty());
    EXPECT_EQ(level, 3);
    EXPECT_EQ(facing, 's');
}

struct LevelEndCase {
    int level, player_died;
    char facing_before;
    BITMAP** flash;
    const char* map_path_after;
    char facing_after;
};

void PrintTo(const LevelEndCase& c, std::ostream* os) {
    *os << "level " << c.level << (c.player_died ? " after a death" : "");
}

class LevelEnd : public ::testing::TestWithParam<LevelEndCase> {};

TEST_P(LevelEnd, PlaysTheSoundShowsTheFlashForTwoHundredMillisecondsAndStepsOn) {
    const LevelEndCase& c = GetParam();
    start();
    level = c.level;
    player_died = c.player_died;
    facing = c.facing_before;
    BITMAP* expected = screen_with({*c.flash});
    bool flash_shown = false;
    on_rest = [&](unsigned long) { flash_shown = same_pixels(screen, expected); };

    end_level();

    EXPECT_EQ(rest_calls, (std::vector<unsigned>{200}));
    EXPECT_TRUE(flash_shown);
    EXPECT_EQ(level, c.level + 1);
    EXPECT_STREQ(map_path.data(), c.map_path_after);
    EXPECT_EQ(facing, c.facing_after);
    ASSERT_EQ(sample_calls.size(), 1u);
    EXPECT_EQ(sample_calls[0], (SampleCall{teleport_sound, 255, 128, 1000, 0, 0}));
    EXPECT_EQ(sample_calls[0].waits_before, 0u) << "the sound starts before the wait";
    destroy_bitmap(expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LevelEnd,
    ::testing::Values(LevelEndCase{1, 0, 'e', &flash_image, "maps/02.map", 'e'},
                      LevelEndCase{9, 0, 'n', &flash_image, "maps/10.map", 'n'},
                      LevelEndCase{15, 0, 'w', &flash_image, "maps/16.map", 'w'},
                      // A death lowered the level already: the same room comes back, facing south.
                      LevelEndCase{0, 1, 'e', &flash_red_image, "maps/01.map", 's'},
                      LevelEndCase{11, 1, 'n', &flash_red_image, "maps/12.map", 's'}),
    [](const ::testing::TestParamInfo<LevelEndCase>& info) {
        return "level_" + std::to_string(info.param.level) +
               (info.param.player_died ? "_death" : "");
    });

TEST(Ending, ShowsItsPicturesInOrderWithTheirWaits) {
    start();
    clear_to_color(screen, makecol(10, 20, 30));
    // What the screen must show during each wait, built from the pictures in their order.
    std::vector<BITMAP*> expected_pictures;
    std::vector<unsigned> expected_waits;
    std::vector<BITMAP*> drawn = {scene_image_1};
    expected_pictures.push_back(screen_with(drawn));
    expected_waits.push_back(700);
    drawn.push_back(scene_image_2);
    expected_pictures.push_back(screen_with(drawn));
    expected_waits.push_back(3000);
    for (int pass = 0; pass < 19; ++pass) {
        drawn.push_back(last_image2);
        if (pass % 2 == 0) drawn.push_back(last_image);
        expected_pictures.push_back(screen_with(drawn));
        expected_waits.push_back(80);
    }
    expected_pictures.push_back(screen_with(drawn));  // pass 18's picture stays up
    expected_waits.push_back(1000);

    std::vector<bool> shown;
    on_rest = [&](unsigned long) {
        const size_t i = rest_calls.size();
        shown.push_back(i < expected_pictures.size() && same_pixels(screen, expected_pictures[i]));
    };
    play_ending();

    EXPECT_EQ(rest_calls, expected_waits);
    EXPECT_EQ(shown, std::vector<bool>(expected_waits.size(), true));
    EXPECT_FALSE(same_pixels(expected_pictures[2], expected_pictures[3]))
        << "the blink would not show";
    EXPECT_EQ(sim_clock_ms, 700u + 3000u + 19u * 80u + 1000u);
    for (BITMAP* p : expected_pictures) destroy_bitmap(p);
}

// The whole game after the main menu, with a one-step room from the command line and Right
// held: left Control is held in the first frame, so level 1 restarts once; then fifteen rooms,
// the ending, and play_game returns.
TEST(Game, RestartsLevelOnePlaysFifteenRoomsAndTheEndingThenReturns) {
    start();
    const std::string room = one_step_room();
    command_line_room = room.c_str();
    key[KEY_LCONTROL] = 1;
    std::vector<int> level_at_level_end;
    on_rest = [&](unsigned long) {
        // The level ends are the waits while the flash is up (drawing it again changes
        // nothing); the frames wait with the room on screen.
        BITMAP* flash = screen_with({flash_image});
        if (same_pixels(screen, flash)) level_at_level_end.push_back(level);
        destroy_bitmap(flash);
        key[KEY_LCONTROL] = 0;
        key[KEY_RIGHT] = 1;
    };

    play_game();

    std::vector<unsigned> waits = {200};  // the restart: no frame wait, the level end
    for (int i = 0; i < 15; ++i) waits.insert(waits.end(), {80, 200});
    waits.insert(waits.end(), {700, 3000});
    waits.insert(waits.end(), 19, 80);
    waits.push_back(1000);
    EXPECT_EQ(rest_calls, waits);

    std::vector<int> levels = {0};  // the restart lowered level 1 to 0 before its level end
    for (int l = 1; l <= 15; ++l) levels.push_back(l);
    EXPECT_EQ(level_at_level_end, levels);
    EXPECT_EQ(level, 16);
    EXPECT_STREQ(map_path.data(), "maps/16.map");

    // The music first, once, looping; then one teleport sound per level end.
    ASSERT_FALSE(sample_calls.empty());
    EXPECT_EQ(sample_calls[0], (SampleCall{music_sample, 128, 128, 1000, 1, 0}));
    EXPECT_EQ(sample_calls[0].waits_before, 0u);
    std::vector<SampleCall> later(sample_calls.begin() + 1, sample_calls.end());
    EXPECT_EQ(later, std::vector<SampleCall>(16, SampleCall{teleport_sound, 255, 128, 1000, 0, 0}));
}

}  // namespace
