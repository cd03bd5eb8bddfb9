// The real program on a damaged copy of the data folder (an empty or cut-short picture or
// sound): each ends at once with status 1 and one line on stderr that names the file. And a
// bad room file on the command line, which lets the game run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "test_support.h"
#include "xwindow.h"

namespace fs = std::filesystem;

// A copy of the build's gfx/ and sfx/ in a fresh folder, for one case to damage.
static std::string copy_of_data(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("plinth-startup-" + std::to_string(getpid()));
    const fs::path copy = dir / name;
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const char* sub : {"gfx", "sfx"})
        fs::copy(fs::path(PLINTH_BUILD_DIR) / sub, copy / sub, fs::copy_options::recursive);
    return copy.string();
}

static void cut_to_half(const std::string& path) {
    fs::resize_file(path, fs::file_size(path) / 2);
}

struct BadStart {
    const char* name;
    std::function<void(const std::string& dir)> damage;
    const char* message;
};

// The missing files themselves are the start-up tests' cases; these are files that are there
// but damaged.
static const BadStart bad_starts[] = {
    {"empty picture",
     [](const std::string& d) { fs::resize_file(d + "/gfx/core/core_east_image.bmp", 0); },
     "plinth: cannot load gfx/core/core_east_image.bmp\n"},
    {"picture cut to its header",
     [](const std::string& d) { fs::resize_file(d + "/gfx/slime_image.bmp", 54); },
     "plinth: cannot load gfx/slime_image.bmp: the file is shorter than its header says\n"},
    {"picture cut to half", [](const std::string& d) { cut_to_half(d + "/gfx/menu_image.bmp"); },
     "plinth: cannot load gfx/menu_image.bmp: the file is shorter than its header says\n"},
    {"sound cut to half", [](const std::string& d) { cut_to_half(d + "/sfx/bgmusic.wav"); },
     "plinth: cannot load sfx/bgmusic.wav\n"},
    {"empty sound", [](const std::string& d) { fs::resize_file(d + "/sfx/teleport.wav", 0); },
     "plinth: cannot load sfx/teleport.wav\n"},
};

TEST(DamagedData, StartUpEndsAtOnceNamingTheFile) {
    WindowGame x;
    ASSERT_TRUE(x.start_display());
    for (const BadStart& start : bad_starts) {
        SCOPED_TRACE(start.name);
        const std::string dir = copy_of_data(std::to_string(&start - bad_starts));
        start.damage(dir);
        const std::string err = x.work_dir + "/stderr.txt";
        const int status =
            run_program({plinth_program()}, {"DISPLAY=:" + std::to_string(x.display)}, dir,
                        x.work_dir + "/stdout.txt", err, 20000);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(read_file(err), start.message);
        fs::remove_all(dir);
    }
}

// A folder given as the room: the game prints the room reader's message, plays the empty room
// that it leaves, and quits from the pause menu as usual.
TEST(BadRoomOnCommandLine, AFolderGivesTheMessageAndAPlayableRoom) {
    WindowGame game;
    const std::string folder = game.work_dir + "/not_a_room";
    fs::create_directories(folder);
    ASSERT_TRUE(game.start({folder}));
    game.pass_title_and_menu();
    sleep_ms(500);
    EXPECT_TRUE(game.running());
    game.tap_key("Escape");
    sleep_ms(400);
    game.tap_key("Down");
    sleep_ms(200);
    game.tap_key("Return");
    EXPECT_EQ(game.wait_for_exit(10000), 0);
    EXPECT_EQ(game.game_stdout(), "Error!");
}
