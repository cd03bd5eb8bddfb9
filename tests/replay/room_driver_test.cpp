// The room driver of the tools: how a frame ends the room and what the level end then leaves,
// the room set-ups, and which pictures reach the real screen with presenting on and off.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "headless.h"
#include "level/level.h"
#include "room_driver.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "test_support.h"

namespace {

// One row: blood, the player at (1, 0), an exit; no switch, so the exit is open.
std::string driver_room() {
    return write_fixture("driver.map", room_text({"s9:"}));
}

std::vector<KeyFrame> keys_of(const char* script) {
    std::vector<KeyFrame> frames;
    std::string error;
    EXPECT_TRUE(parse_key_script(script, &frames, &error)) << error;
    return frames;
}

struct EndCase {
    const char* name;
    int level;
    bool cheat;
    const char* keys;  // one frame
    RoomEnd end;
    int level_after_end;  // after end_room
    int next_level;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(FrameEnds, TheRoomEndsAsTheKeyStepOrTheExitSays) {
    const EndCase& c = GetParam();
    start_test_game();
    cheat_mode = c.cheat ? 1 : 0;
    set_up_room_file(driver_room(), c.level);
    const RoomEnd end = play_frame(keys_of(c.keys).front());
    EXPECT_EQ(static_cast<int>(end), static_cast<int>(c.end)) << room_end_name(end);
    if (end == RoomEnd::goes_on) {
        EXPECT_EQ(level, c.level);
        return;
    }
    key[KEY_UP] = 1;
    end_room();
    EXPECT_EQ(key[KEY_UP], 0) << "the level end runs with every key released";
    EXPECT_EQ(level, c.level_after_end);
    EXPECT_EQ(next_level(), c.next_level);
    EXPECT_EQ(level, c.level_after_end) << "next_level only tells";
}

INSTANTIATE_TEST_SUITE_P(
    Driver, FrameEnds,
    ::testing::Values(EndCase{"still_going", 3, false, "DOWN", RoomEnd::goes_on, 3, 3},
                      EndCase{"exit", 3, false, "RIGHT", RoomEnd::exit, 4, 4},
                      EndCase{"exit_of_the_last_room", 15, false, "RIGHT", RoomEnd::exit, 16, 1},
                      EndCase{"death", 3, false, "LEFT", RoomEnd::death, 3, 3},
                      EndCase{"restart", 3, false, "LCONTROL", RoomEnd::restart, 3, 3},
                      EndCase{"skip", 3, true, "TAB+N", RoomEnd::skip, 4, 4},
                      EndCase{"skip_of_the_last_room", 15, true, "TAB+N", RoomEnd::skip, 16, 1},
                      EndCase{"back", 3, true, "TAB+P", RoomEnd::back, 2, 2}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST(RoomEndNames, AreTheReplayToolsWords) {
    const std::vector<std::pair<RoomEnd, const char*>> names = {
        {RoomEnd::goes_on, "none"},    {RoomEnd::exit, "exit"}, {RoomEnd::death, "death"},
        {RoomEnd::restart, "restart"}, {RoomEnd::skip, "skip"}, {RoomEnd::back, "back"},
        {RoomEnd::other, "none"}};
    for (const auto& [end, name] : names) EXPECT_STREQ(room_end_name(end), name);
}

// The path is kept by the driver: the caller's string may go.
TEST(SetUp, ARoomFileIsACommandLineRoomAtTheLevelGiven) {
    start_test_game();
    const std::string path = driver_room();
    {
        std::string passing = path;
        set_up_room_file(passing, 7);
        passing.assign(passing.size(), 'x');
    }
    ASSERT_NE(command_line_room, nullptr);
    EXPECT_STREQ(command_line_room, path.c_str());
    EXPECT_EQ(level, 7);
    EXPECT_EQ(map_from_command_line, 1);
    EXPECT_EQ(player_col, 1);
    EXPECT_EQ(player_row, 0);
    EXPECT_EQ(tile_layer_pending, 1);
}

// The shipped room of a level is read through map_path, over a cleared map, whatever
// command-line room came before.
TEST(SetUp, AShippedRoomIsReadThroughMapPath) {
    start_test_game();
    set_up_room_file("maps/12.map", 12);
    const std::vector<std::string> shipped = tile_map_rows();
    start_test_game();
    set_up_room_file(driver_room(), 3);
    set_up_shipped_room(12);
    EXPECT_EQ(command_line_room, nullptr);
    EXPECT_STREQ(map_path.data(), "maps/12.map");
    EXPECT_EQ(level, 12);
    EXPECT_EQ(tile_map_rows(), shipped);
}

const int MARKER = 0x07e0;  // pure green at 16 bits, in no picture of the room

bool screen_untouched() {
    for (int y = 0; y < screen->h; ++y)
        for (int x = 0; x < screen->w; ++x)
            if (getpixel(screen, x, y) != MARKER) return false;
    return true;
}

enum class Step { frame, level_end };

struct PresentCase {
    const char* name;
    bool presenting;
    Step step;
    const char* keys;   // the frame's keys, with cheat mode on
    BITMAP** expected;  // the picture then on the real screen, nullptr: the screen untouched
    int x, y;           // where that picture shows
};

void PrintTo(const PresentCase& c, std::ostream* os) {
    *os << c.name;
}

class Presenting : public ::testing::TestWithParam<PresentCase> {};

TEST_P(Presenting, OnlyPresentingFramesReachTheRealScreen) {
    const PresentCase& c = GetParam();
    start_test_game();
    cheat_mode = 1;
    set_up_room_file(driver_room(), 3);
    BITMAP* const real = screen;
    clear_to_color(screen, MARKER);
    set_presenting(c.presenting);
    EXPECT_EQ(presenting(), c.presenting);
    bool stand_in_during_waits = true;
    on_rest = [&](unsigned long) { stand_in_during_waits &= screen != real && screen->w == 1; };
    if (c.step == Step::frame) {
        play_frame(keys_of(c.keys).front());
    } else {
        end_room();
    }
    set_presenting(false);
    EXPECT_EQ(screen, real) << "the real screen is back after the call";
    EXPECT_EQ(stand_in_during_waits, !c.presenting);
    if (c.expected) {
        EXPECT_TRUE(area_shows(screen, c.x, c.y, *c.expected));
    } else {
        EXPECT_TRUE(screen_untouched());
    }
    // The back buffer is painted either way: the open exit at (2, 0), after a frame.
    if (c.step == Step::frame) {
        EXPECT_TRUE(area_shows(backbuffer, 2 * TILE_SIZE, 0, teleport_tile_image));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Driver, Presenting,
    ::testing::Values(
        PresentCase{"frame_off", false, Step::frame, "-", nullptr, 0, 0},
        PresentCase{"frame_on", true, Step::frame, "-", &teleport_tile_image, 2 * TILE_SIZE, 0},
        PresentCase{"group_picture_off", false, Step::frame, "TAB+0", nullptr, 0, 0},
        PresentCase{"group_picture_on", true, Step::frame, "TAB+0", &group_image, 0, 0},
        PresentCase{"pause_menu_off", false, Step::frame, "ESC", nullptr, 0, 0},
        PresentCase{"pause_menu_on", true, Step::frame, "ESC", &arrow_right_image, 270, 395},
        PresentCase{"level_end_off", false, Step::level_end, "-", nullptr, 0, 0},
        PresentCase{"level_end_on", true, Step::level_end, "-", &flash_image, 0, 0}),
    [](const ::testing::TestParamInfo<PresentCase>& info) { return info.param.name; });

}  // namespace
