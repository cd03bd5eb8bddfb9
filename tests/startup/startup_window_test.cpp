// Start-up of the real program under a private Xvfb: a missing picture or sound, or no display,
// stops it before the first screen with one line naming what failed and status 1; with every
// asset it shows the splash for its two seconds and waits at the title.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "shell/shell.h"
#include "test_support.h"
#include "xwindow.h"

namespace {

// A fresh folder with a copy of the build folder's gfx/, sfx/ and maps/, less the paths given.
std::string data_folder_without(WindowGame& game, const std::vector<std::string>& missing) {
    const std::string dir = game.work_dir + "/data";
    const std::string build = PLINTH_BUILD_DIR;
    EXPECT_EQ(run_program({"mkdir", "-p", dir}, {}, "", "", "", 5000), 0);
    for (const char* part : {"gfx", "sfx", "maps"}) {
        if (access((build + "/" + part).c_str(), F_OK) != 0) continue;
        EXPECT_EQ(run_program({"cp", "-r", build + "/" + part, dir}, {}, "", "", "", 5000), 0);
    }
    for (const std::string& path : missing)
        EXPECT_EQ(run_program({"rm", "-rf", dir + "/" + path}, {}, "", "", "", 5000), 0);
    return dir;
}

struct MissingCase {
    const char* name;
    std::vector<std::string> removed;
    const char* line;  // the whole of standard error
};

void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}

class MissingAsset : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingAsset, StopsWithOneLineNamingItAndStatus1) {
    const MissingCase& c = GetParam();
    WindowGame game;
    const std::string dir = data_folder_without(game, c.removed);
    ASSERT_TRUE(game.start({}, dir, false));
    EXPECT_EQ(game.wait_for_exit(10000), 1);
    EXPECT_EQ(game.game_stderr(), c.line);
    EXPECT_EQ(game.game_stdout(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, MissingAsset,
    ::testing::Values(
        // Without gfx/ the first picture of the catalogue is the one named.
        MissingCase{"no_gfx", {"gfx"}, "plinth: cannot load gfx/cheating_image.bmp\n"},
        MissingCase{"one_core_image",
                    {"gfx/core/core_west_image.bmp"},
                    "plinth: cannot load gfx/core/core_west_image.bmp\n"},
        MissingCase{"last_image",
                    {"gfx/wendle_splash_image.bmp"},
                    "plinth: cannot load gfx/wendle_splash_image.bmp\n"},
        MissingCase{"music", {"sfx/bgmusic.wav"}, "plinth: cannot load sfx/bgmusic.wav\n"},
        MissingCase{
            "teleport_sound", {"sfx/teleport.wav"}, "plinth: cannot load sfx/teleport.wav\n"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return info.param.name; });

TEST(StartUp, WithoutADisplayItStopsWithOneLineAndStatus1) {
    WindowGame game;
    const std::string err = game.work_dir + "/nodisplay.err";
    const std::string out = game.work_dir + "/nodisplay.out";
    const int status =
        run_program({plinth_program()}, {"DISPLAY"}, PLINTH_BUILD_DIR, out, err, 10000);
    EXPECT_EQ(status, 1);
    const std::string line = read_file(err);
    EXPECT_EQ(line.rfind("plinth: ", 0), 0u) << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "not exactly one line: " << line;
    EXPECT_EQ(read_file(out), "");
}

// The message says that no X display opened, and what DISPLAY held.
TEST(StartUp, WithoutADisplayTheMessageNamesDisplay) {
    struct Case {
        std::string display;  // "" leaves DISPLAY out
        const char* line;
    };
    // A display number that no server answers: the lock and socket of :2999 are not there.
    ASSERT_NE(access("/tmp/.X11-unix/X2999", F_OK), 0);
    for (const Case& c :
         {Case{"", "plinth: no X display could be opened: DISPLAY is not set\n"},
          Case{":2999", "plinth: no X display could be opened: DISPLAY is \":2999\"\n"}}) {
        WindowGame game;
        const std::string err = game.work_dir + "/nodisplay.err";
        const std::vector<std::string> env = {c.display.empty() ? "DISPLAY"
                                                                : "DISPLAY=" + c.display};
        EXPECT_EQ(run_program({plinth_program()}, env, PLINTH_BUILD_DIR, "", err, 10000), 1);
        EXPECT_EQ(read_file(err), c.line);
    }
}

// Desktops match the window to the menu entry by its class, which is the game's name.
TEST(StartUp, TheWindowsClassIsPlinth) {
    WindowGame game;
    ASSERT_TRUE(game.start({}));
    std::string tree;
    ASSERT_EQ(game.run_x_tool({"xwininfo", "-root", "-children"}, &tree), 0);
    EXPECT_NE(tree.find("(\"plinth\" \"plinth\")"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("\"allegro\""), std::string::npos) << tree;
}

TEST(StartUp, WithEveryAssetItShowsTheSplashForTwoSecondsThenWaitsAtTheTitle) {
    WindowGame game;
    ASSERT_TRUE(game.start({}));
    // The splash is up at once and, since rest() waits, still up a second later.
    EXPECT_TRUE(game.wait_for_picture([](BITMAP* s) { return shot_shows_picture(s, splash_image); },
                                      1000, "splash"));
    sleep_ms(1000);
    BITMAP* shot = game.screenshot("splash_later");
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot_shows_picture(shot, splash_image)) << "see " << game.work_dir;
    destroy_bitmap(shot);
    // Then the title, which waits for Enter.
    EXPECT_TRUE(game.wait_for_picture(
        [](BITMAP* s) { return shot_shows_picture(s, title_screen_image); }, 3000, "title"));
    sleep_ms(500);
    EXPECT_TRUE(game.running());
    EXPECT_EQ(game.game_stdout(), "");
}

// "-fullscreen" exactly is the option and not a room, so level 1 is read from maps/01.map;
// any other spelling is a room path, and a missing room prints "Error!" once its level starts.
TEST(StartUp, FullscreenExactlyIsNoRoomPathButAnyOtherSpellingIs) {
    struct Case {
        const char* arg;
        const char* stdout_after_menu;
    };
    for (const Case& c : {Case{"-fullscreen", ""}, Case{"-Fullscreen", "Error!"}}) {
        WindowGame game;
        ASSERT_TRUE(game.start({c.arg})) << c.arg;
        game.pass_title_and_menu();
        sleep_ms(300);
        EXPECT_TRUE(game.running()) << c.arg;
        EXPECT_EQ(game.game_stdout(), c.stdout_after_menu) << c.arg;
    }
}

}  // namespace
