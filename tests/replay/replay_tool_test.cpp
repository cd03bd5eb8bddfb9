// The plinth-replay program, run as a user runs it: its JSON for recorded scripts (compared
// whole with the fixtures), its errors and exit statuses, --level, --trace, --screenshot and
// --data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "level/level.h"
#include "shell/shell.h"
#include "test_support.h"
#include "xwindow.h"

namespace {

struct ToolRun {
    int status;
    std::string out, err;
};

// Runs plinth-replay with args in dir (the build folder by default).
ToolRun replay(const std::vector<std::string>& args, const std::string& dir = PLINTH_BUILD_DIR) {
    static int n = 0;
    const std::string base = write_fixture("run" + std::to_string(++n), "");
    std::vector<std::string> argv = {PLINTH_REPLAY};
    argv.insert(argv.end(), args.begin(), args.end());
    ToolRun r;
    r.status = run_program(argv, {}, dir, base + ".out", base + ".err", 20000);
    r.out = read_file(base + ".out");
    r.err = read_file(base + ".err");
    return r;
}

std::string room() {
    return fixture_path("push.map");
}

struct ScriptCase {
    const char* name;
    std::vector<std::string> options;
    const char* script;
    const char* expected;  // fixture with the whole of standard output
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.script;
}

class Scripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(Scripts, PrintTheLevelStateAsJson) {
    const ScriptCase& c = GetParam();
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {room(), c.script});
    const ToolRun r = replay(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, read_file(fixture_path(c.expected)));
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Recorded, Scripts,
    ::testing::Values(
        // Left Control in the first frame: the room ends there, restarted (level 1 again).
        ScriptCase{"restart", {}, "LCONTROL -*3", "restart.json"},
        // Three steps push the statue onto the switch; the script ends with the room going on.
        ScriptCase{"onto_switch", {}, "RIGHT*3", "onto_switch.json"},
        // On into the open exit: the statue leaves play, the room ends at frame 17, level 2.
        ScriptCase{"through_exit", {}, "RIGHT*3 -*2 RIGHT*20", "through_exit.json"},
        ScriptCase{"level_15", {"--level", "15"}, "RIGHT*15", "level_15.json"}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

struct ErrorCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* message_part;  // must appear in standard error
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class Errors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(Errors, StopWithAMessageAndNoJson) {
    const ErrorCase& c = GetParam();
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(a == "ROOM" ? room() : a);
    const ToolRun r = replay(args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.message_part), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Bad, Errors,
    ::testing::Values(
        ErrorCase{"unknown_key", {"ROOM", "RIGHT FOO -"}, 2, "\"FOO\""},
        ErrorCase{"unknown_key_in_chord", {"ROOM", "UP+KEY_LEFT"}, 2, "\"UP+KEY_LEFT\""},
        ErrorCase{"empty_key_in_chord", {"ROOM", "UP+"}, 2, "\"UP+\""},
        ErrorCase{"zero_repeat", {"ROOM", "RIGHT*0"}, 2, "\"RIGHT*0\""},
        ErrorCase{"bad_repeat", {"ROOM", "- RIGHT*x"}, 2, "\"RIGHT*x\""},
        ErrorCase{"lower_case", {"ROOM", "right"}, 2, "\"right\""},
        ErrorCase{"level_0", {"--level", "0", "ROOM", "-"}, 2, "--level"},
        ErrorCase{"level_16", {"--level", "16", "ROOM", "-"}, 2, "--level"},
        ErrorCase{"level_word", {"--level", "three", "ROOM", "-"}, 2, "--level"},
        ErrorCase{"no_script", {"ROOM"}, 2, "usage"},
        ErrorCase{"unknown_option", {"--fast", "ROOM", "-"}, 2, "--fast"},
        ErrorCase{"missing_room", {"no/such.map", "RIGHT"}, 1, "no/such.map"},
        ErrorCase{
            "missing_data", {"--data", "/no/such/folder", "ROOM", "-"}, 1, "/no/such/folder"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// --trace: one object per frame played, the last one telling how the room ended.
TEST(Trace, PrintsOneObjectPerFrame) {
    const ToolRun r = replay({"--trace", room(), "RIGHT*3 -*2 RIGHT*20"});
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = r.out.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(r.out.substr(start, nl - start));
    ASSERT_EQ(lines.size(), 17u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string frames = "\"frames\": " + std::to_string(i + 1) + ",";
        EXPECT_NE(lines[i].find(frames), std::string::npos) << lines[i];
        EXPECT_EQ(lines[i].front(), '{');
        EXPECT_EQ(lines[i].back(), '}');
    }
    EXPECT_NE(lines[2].find("\"switch_pressed\": 1"), std::string::npos);
    EXPECT_NE(lines[1].find("\"switch_pressed\": 0"), std::string::npos);
    EXPECT_NE(lines[15].find("\"ended\": \"none\""), std::string::npos);
    EXPECT_EQ(lines[16] + "\n", read_file(fixture_path("through_exit.json")));
}

// --screenshot: the room's last present, not the level end's flash drawn over it.
TEST(Screenshot, SavesTheLastPresentOfTheRoom) {
    start_test_game();
    for (const char* script : {"RIGHT*3", "RIGHT*3 -*2 RIGHT*20"}) {
        const std::string shot = write_fixture("shot.bmp", "");
        const ToolRun r = replay({"--screenshot", shot, room(), script});
        ASSERT_EQ(r.status, 0) << r.err;
        BITMAP* picture = load_bitmap(shot.c_str(), nullptr);
        ASSERT_NE(picture, nullptr) << script;
        if (std::string(script) == "RIGHT*3") {
            // Presented before the third step: the player at (7, 5) facing east, the statue
            // at (8, 5), the switch at (9, 5) not yet pressed, the exit closed.
            EXPECT_TRUE(cell_shows_over_floor(picture, 7, 5, core_east_image));
            EXPECT_TRUE(area_shows(picture, 8 * TILE_SIZE, 5 * TILE_SIZE, storage_cube_image));
            EXPECT_TRUE(cell_shows_over_floor(picture, 9, 5, button_image));
            EXPECT_TRUE(area_shows(picture, 20 * TILE_SIZE, 5 * TILE_SIZE, floor_tile_image));
        } else {
            // The last present before the step into the exit: the player at (19, 5), the
            // exit open, the pressed switch, no statue left.
            EXPECT_TRUE(cell_shows_over_floor(picture, 19, 5, core_east_image));
            EXPECT_TRUE(area_shows(picture, 20 * TILE_SIZE, 5 * TILE_SIZE, teleport_tile_image));
            EXPECT_TRUE(cell_shows_over_floor(picture, 9, 5, button_pressed_image));
        }
        destroy_bitmap(picture);
    }
}

// The pictures come from the build folder wherever the tool runs; --data names another.
TEST(Data, TheToolRunsFromAnyFolderAndReadsTheDataFolderGiven) {
    const std::string expected = read_file(fixture_path("onto_switch.json"));
    const ToolRun from_tmp = replay({room(), "RIGHT*3"}, "/tmp");
    EXPECT_EQ(from_tmp.status, 0) << from_tmp.err;
    EXPECT_EQ(from_tmp.out, expected);

    const ToolRun with_data = replay({"--data", PLINTH_BUILD_DIR, room(), "RIGHT*3"}, "/");
    EXPECT_EQ(with_data.status, 0) << with_data.err;
    EXPECT_EQ(with_data.out, expected);

    // A folder without the pictures: the tool names the first one that it cannot load.
    const ToolRun without = replay({"--data", "/tmp", room(), "RIGHT*3"});
    EXPECT_EQ(without.status, 1);
    EXPECT_NE(without.err.find("gfx/cheating_image.bmp"), std::string::npos) << without.err;
}

}  // namespace
