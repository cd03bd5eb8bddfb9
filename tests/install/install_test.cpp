// The installed game: the Debian layout of program, data, launcher, desktop entry and icons,
// and the launcher starting the game from its data folder whatever folder it is called from,
// with a room named from the caller's folder, from the game's own data, or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "level/level.h"
#include "shell/shell.h"
#include "test_support.h"
#include "xwindow.h"

namespace fs = std::filesystem;

namespace {

const std::string build_dir = PLINTH_BUILD_DIR;
std::string prefix;    // a fresh folder for each run of this program
std::string data_dir;  // the installed game's data folder, where the launcher starts it

// The row of the caller's room that is all wall fill, so that its picture tells it apart from
// the game's own rooms.
constexpr int FILL_ROW = 12;

class Installed : public testing::Test {
protected:
    static bool installed;
    static std::string install_log;

    // One install per run, into a fresh temporary prefix; the window harness then starts the
    // installed launcher in place of the build's program.
    static void SetUpTestSuite() {
        if (!prefix.empty()) return;
        char pattern[] = "/tmp/plinth-prefix-XXXXXX";
        if (!mkdtemp(pattern)) return;
        prefix = pattern;
        data_dir = prefix + "/share/games/plinth";
        setenv("PLINTH_PROGRAM", (prefix + "/games/plinth").c_str(), 1);
        const std::string log = prefix + ".log";
        installed = run_program({PLINTH_CMAKE_COMMAND, "--install", build_dir, "--prefix", prefix},
                                {}, "", log, log, 120000) == 0;
        install_log = read_file(log);
        std::remove(log.c_str());
    }
    void SetUp() override { ASSERT_TRUE(installed) << install_log; }
};
bool Installed::installed = false;
std::string Installed::install_log;

bool is_executable_file(const std::string& path) {
    return fs::is_regular_file(path) && access(path.c_str(), X_OK) == 0;
}

TEST_F(Installed, LaysTheGameOutAsDebianDoes) {
    const struct {
        const char* path;
        bool executable;
    } expected[] = {
        {"games/plinth", true},
        {"lib/games/plinth/plinth", true},
        {"share/games/plinth/sfx/bgmusic.wav", false},
        {"share/games/plinth/sfx/teleport.wav", false},
        {"share/games/plinth/gfx/floor_tile_image.bmp", false},
        {"share/games/plinth/gfx/core/core_south_image.bmp", false},
        {"share/games/plinth/gfx/end_scene/scene_image_1.bmp", false},
        {"share/games/plinth/maps/01.map", false},
        {"share/applications/io.github.plinth_game.plinth.desktop", false},
        // The room designer's tools beside the launcher, their programs beside the game's.
        {"games/plinth-check", true},
        {"games/plinth-room-draft", true},
        {"lib/games/plinth/plinth-check", true},
        {"lib/games/plinth/plinth-room-draft", true},
        {"share/games/plinth/drafts/07.txt", false},
        {"share/doc/plinth/walls.md", false},
        {"share/doc/plinth/rooms.md", false},
        {"share/man/man6/plinth.6", false},
        {"share/man/man6/plinth-check.6", false},
        {"share/man/man6/plinth-room-draft.6", false},
        {"share/metainfo/io.github.plinth_game.plinth.metainfo.xml", false},
    };
    for (const auto& e : expected) {
        const std::string path = prefix + "/" + e.path;
        EXPECT_TRUE(fs::is_regular_file(path)) << e.path;
        if (e.executable) {
            EXPECT_TRUE(is_executable_file(path)) << e.path << " is not executable";
        }
    }
}

// Every file of the build's data folders and icons, installed byte for byte.
TEST_F(Installed, CarriesEveryDataFileAndIconOfTheBuild) {
    const struct {
        const char* from;  // in the build folder
        std::string to;    // in the prefix
    } trees[] = {
        {"gfx", data_dir + "/gfx"},
        {"sfx", data_dir + "/sfx"},
        {"maps", data_dir + "/maps"},
        {"icons/hicolor", prefix + "/share/icons/hicolor"},
    };
    for (const auto& tree : trees) {
        const fs::path from = build_dir + "/" + tree.from;
        if (!fs::exists(from)) {
            ADD_FAILURE() << "the build has no " << tree.from;
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            if (!entry.is_regular_file()) continue;
            const fs::path relative = fs::relative(entry.path(), from);
            const std::string copy = tree.to + "/" + relative.string();
            EXPECT_TRUE(read_file(copy) == read_file(entry.path().string()))
                << tree.from << "/" << relative.string() << " is missing or differs in " << copy;
        }
    }
}

TEST_F(Installed, DesktopEntryStartsTheLauncherWithTheIcon) {
    const std::string entry =
        read_file(prefix + "/share/applications/io.github.plinth_game.plinth.desktop");
    ASSERT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    for (const char* line :
         {"Type=Application\n", "Name=plinth\n", "Exec=plinth -fullscreen\n", "Icon=plinth\n",
          "Terminal=false\n", "Categories=Game;LogicGame;\n", "StartupWMClass=plinth\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    // Exec and Icon name the launcher on the PATH and the icon in every installed size.
    EXPECT_TRUE(is_executable_file(prefix + "/games/plinth"));
    for (int size : {256, 128, 64, 48, 32, 16}) {
        const std::string n = std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(prefix + "/share/icons/hicolor/" + n + "x" + n +
                                        "/apps/plinth.png"))
            << n;
    }
    EXPECT_TRUE(fs::is_regular_file(prefix + "/share/icons/hicolor/scalable/apps/plinth.svg"));
}

// A fresh folder to call the launcher from, holding a small room of the caller's own.
std::string make_caller_folder() {
    char pattern[] = "/tmp/plinth-caller-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) return "";
    std::vector<std::string> rows(FILL_ROW + 1, "");
    rows[5] = "00009";
    rows[FILL_ROW] = std::string(ROOM_COLS, '?');
    FILE* f = fopen((std::string(made) + "/room.map").c_str(), "w");
    if (!f) return "";
    fputs(room_text(rows).c_str(), f);
    fclose(f);
    return made;
}

bool shows_fill_row(BITMAP* shot) {
    for (int col = 0; col < ROOM_COLS; ++col)
        if (!area_shows(shot, col * TILE_SIZE, FILL_ROW * TILE_SIZE, wall_fill_image)) return false;
    return true;
}

bool all_black(BITMAP* shot) {
    for (int y = 0; y < shot->h; y += 4)
        for (int x = 0; x < shot->w; x += 4) {
            const int p = getpixel(shot, x, y);
            if (getr(p) || getg(p) || getb(p)) return false;
        }
    return true;
}

struct Launch {
    const char* name;
    std::vector<std::string> args;  // "@" stands for the caller's folder
    bool callers_room;              // the caller's room.map is the one played
    bool room_missing;              // the game must say "Error!": the room cannot be opened
};

const Launch launches[] = {
    {"no_argument", {}, false, false},
    {"room_in_callers_folder", {"room.map"}, true, false},
    {"absolute_room_path", {"@/room.map"}, true, false},
    {"one_of_the_games_rooms", {"maps/01.map"}, false, false},
    {"room_found_nowhere", {"no_such_room.map"}, false, true},
    {"fullscreen_option", {"-fullscreen"}, false, false},  // the option, never a room path
};

void PrintTo(const Launch& launch, std::ostream* out) {
    *out << launch.name;
}

class InstalledLauncher : public Installed, public testing::WithParamInterface<Launch> {};

TEST_P(InstalledLauncher, StartsTheGameFromAnotherFolder) {
    const Launch& launch = GetParam();
    const std::string caller = make_caller_folder();
    ASSERT_FALSE(caller.empty());
    std::vector<std::string> args;
    for (std::string a : launch.args) args.push_back(a[0] == '@' ? caller + a.substr(1) : a);

    WindowGame game;
    ASSERT_TRUE(game.start(args, caller)) << game.game_stderr();
    sleep_ms(3000);
    ASSERT_TRUE(game.running()) << "status " << game.exit_status << ": " << game.game_stderr();
    BITMAP* shot = game.screenshot("after_3s");
    ASSERT_NE(shot, nullptr);
    EXPECT_FALSE(all_black(shot)) << "see " << game.work_dir << "/after_3s.bmp";
    destroy_bitmap(shot);

    // Into the first room: the room file is read only now.
    game.pass_title_and_menu();
    if (launch.room_missing) {
        for (int waited = 0; waited < 3000 && game.game_stdout().empty(); waited += 100)
            sleep_ms(100);
        EXPECT_EQ(game.game_stdout(), "Error!");
    } else {
        if (launch.callers_room)
            EXPECT_TRUE(game.wait_for_picture(shows_fill_row, 5000, "room"))
                << "the caller's room is not on screen; see " << game.work_dir << "/room.bmp";
        else
            sleep_ms(1000);
        EXPECT_EQ(game.game_stdout(), "");
        EXPECT_TRUE(game.running()) << game.game_stderr();
    }
    game.stop();
    fs::remove_all(caller);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstalledLauncher, testing::ValuesIn(launches),
                         [](const testing::TestParamInfo<Launch>& info) {
                             return std::string(info.param.name);
                         });

// The game reads its data from the installed data folder: with one sample gone it names the
// file and stops at once.
TEST_F(Installed, LauncherWithAMissingSampleStopsWithItsName) {
    const std::string sample = data_dir + "/sfx/teleport.wav";
    ASSERT_EQ(rename(sample.c_str(), (sample + ".away").c_str()), 0);
    const std::string caller = make_caller_folder();
    WindowGame game;
    const bool started = game.start({}, caller, false);
    const int status = started ? game.wait_for_exit(15000) : -1;
    rename((sample + ".away").c_str(), sample.c_str());
    fs::remove_all(caller);
    ASSERT_TRUE(started);
    EXPECT_EQ(status, 1);
    EXPECT_NE(game.game_stderr().find("plinth: cannot load sfx/teleport.wav\n"), std::string::npos)
        << game.game_stderr();
}

// The room designer's tools, called from another folder: a room or draft path is the caller's
// when it is there, else the game's own; the converter's room file goes to the caller's folder.
struct ToolCall {
    const char* name;
    std::vector<std::string> args;  // "@" stands for the caller's folder
    int status;
    std::string stdout_starts;  // "@" stands for the caller's folder, "%" for the data folder
};

const ToolCall tool_calls[] = {
    {"check_one_of_the_games_rooms",
     {"plinth-check", "maps/04.map"},
     0,
     "%/maps/04.map: solvable in 25 moves, 9 pushes"},
    {"check_the_callers_room", {"plinth-check", "room.map"}, 1, "room.map: unsolvable"},
    {"check_a_room_found_nowhere", {"plinth-check", "no_such.map"}, 2, ""},
    {"check_with_a_level",
     {"plinth-check", "--level", "3", "maps/04.map"},
     0,
     "%/maps/04.map: solvable"},
    {"draft_of_one_of_the_games_rooms",
     {"plinth-room-draft", "drafts/04.txt", "maps/04.map"},
     0,
     ""},
};

void PrintTo(const ToolCall& call, std::ostream* out) {
    *out << call.name;
}

std::string replace_marks(std::string text, const std::string& caller) {
    for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, caller);
    for (size_t at; (at = text.find('%')) != std::string::npos;) text.replace(at, 1, data_dir);
    return text;
}

class InstalledTool : public Installed, public testing::WithParamInterface<ToolCall> {};

TEST_P(InstalledTool, FindsTheGamesDataByItself) {
    const ToolCall& call = GetParam();
    const std::string caller = make_caller_folder();
    ASSERT_FALSE(caller.empty());
    // The caller's folder holds a maps/ of its own only for the converter's output.
    fs::create_directories(caller + "/maps");
    std::vector<std::string> argv = {prefix + "/games/" + call.args[0]};
    for (size_t i = 1; i < call.args.size(); ++i)
        argv.push_back(replace_marks(call.args[i], caller));
    const std::string out = caller + "/tool.out", err = caller + "/tool.err";
    EXPECT_EQ(run_program(argv, {}, caller, out, err, 60000), call.status) << read_file(err);
    const std::string printed = read_file(out);
    const std::string want = replace_marks(call.stdout_starts, caller);
    EXPECT_EQ(printed.rfind(want, 0), 0u) << printed;
    if (call.args[0] == std::string("plinth-room-draft")) {
        // The room made from the game's draft is the game's room, written in the caller's
        // folder, and the game's own room is untouched.
        EXPECT_EQ(read_file(caller + "/maps/04.map"), read_file(data_dir + "/maps/04.map"));
        EXPECT_FALSE(read_file(caller + "/maps/04.map").empty());
    }
    fs::remove_all(caller);
}

INSTANTIATE_TEST_SUITE_P(Calls, InstalledTool, testing::ValuesIn(tool_calls),
                         [](const testing::TestParamInfo<ToolCall>& info) {
                             return std::string(info.param.name);
                         });

// Software centres read the metainfo with the desktop entry that it names: the installed tree
// as a whole validates.
TEST_F(Installed, MetainfoAndDesktopEntryValidateTogether) {
    if (run_program({"sh", "-c", "command -v appstreamcli"}, {}, "", "", "", 5000) != 0)
        GTEST_SKIP() << "appstreamcli is not installed";
    // validate-tree reads <root>/usr/share/...; the prefix stands in for /usr.
    const std::string root = prefix + ".root";
    fs::create_directories(root);
    fs::create_directory_symlink(prefix, root + "/usr");
    const std::string log = prefix + ".validate";
    const int status =
        run_program({"appstreamcli", "validate-tree", "--pedantic", "--no-net", "--no-color", root},
                    {}, "", log, log, 30000);
    const std::string said = read_file(log);
    fs::remove_all(root);
    std::remove(log.c_str());
    EXPECT_EQ(status, 0) << said;
    // Every complaint counts, infos too (validate-tree indents them under the file's name). The
    // one exception: appstreamcli before 1.0 does not know <developer id> yet (the metainfo keeps
    // <developer_name> beside it for such readers) and says so as an info.
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
        const std::string said_line =
            line.substr(std::min(line.find_first_not_of(' '), line.size()));
        if (said_line.size() < 3 || said_line[1] != ':' || said_line[2] != ' ') continue;
        if (said_line.find(": unknown-tag developer") != std::string::npos && said_line[0] == 'I')
            continue;
        ADD_FAILURE() << said_line << "\n" << said;
    }
}

// The README's per-user recipe: a build configured with the launcher's folder bin, installed
// under ~/.local, leaves plinth and the tools on a Debian user's PATH (~/.local/bin), and the
// menu entry's command starts the game from there.
TEST(PerUserInstall, PutsPlinthOnThePathAndTheMenuEntryStartsIt) {
    char pattern[] = "/tmp/plinth-home-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string home = pattern;
    const std::string build = home + "/build";
    const std::string log = home + "/build.log";
    ASSERT_EQ(run_program({PLINTH_CMAKE_COMMAND, "-S", PLINTH_SOURCE_DIR, "-B", build,
                           "-DPLINTH_INSTALL_GAMESDIR=bin", "-DBUILD_TESTING=OFF",
                           "-DPLINTH_BENCHMARKS=OFF", "-DCMAKE_BUILD_TYPE=Release"},
                          {}, "", log, log, 120000),
              0)
        << read_file(log);
    ASSERT_EQ(
        run_program({PLINTH_CMAKE_COMMAND, "--build", build, "-j4"}, {}, "", log, log, 300000), 0)
        << read_file(log);
    ASSERT_EQ(run_program({PLINTH_CMAKE_COMMAND, "--install", build, "--prefix", home + "/.local"},
                          {}, "", log, log, 120000),
              0)
        << read_file(log);

    // What Debian's ~/.profile puts first on the PATH once ~/.local/bin exists.
    const std::string path = "PATH=" + home + "/.local/bin:/usr/bin:/bin";
    const std::string entry =
        read_file(home + "/.local/share/applications/io.github.plinth_game.plinth.desktop");
    const size_t exec = entry.find("\nExec=");
    ASSERT_NE(exec, std::string::npos) << entry;
    const std::string command = entry.substr(exec + 6, entry.find('\n', exec + 1) - exec - 6);
    const std::string program = command.substr(0, command.find(' '));
    for (const std::string& name :
         {program, std::string("plinth-check"), std::string("plinth-room-draft")}) {
        const std::string found = home + "/found";
        EXPECT_EQ(run_program({"sh", "-c", "command -v " + name}, {path}, "", found, "", 5000), 0)
            << name;
        EXPECT_EQ(read_file(found), home + "/.local/bin/" + name + "\n");
    }

    // The menu entry's command, its program found on that PATH, started from the home folder.
    std::vector<std::string> args;
    std::stringstream words(command.substr(program.size()));
    for (std::string w; words >> w;) args.push_back(w);
    setenv("PLINTH_PROGRAM", (home + "/.local/bin/" + program).c_str(), 1);
    {
        WindowGame game;
        ASSERT_TRUE(game.start(args, home)) << game.game_stderr();
        EXPECT_TRUE(game.wait_for_picture(
            [](BITMAP* shot) {
                return shows_picture(shot, splash_image) || shows_picture(shot, title_screen_image);
            },
            5000, "menu_entry"))
            << "see " << game.work_dir;
        EXPECT_TRUE(game.running()) << game.game_stderr();
    }
    setenv("PLINTH_PROGRAM", (prefix + "/games/plinth").c_str(), 1);
    fs::remove_all(home);
}

// Removes the temporary prefix once every test has run.
struct RemovePrefix : testing::Environment {
    void TearDown() override {
        if (!prefix.empty()) fs::remove_all(prefix);
    }
};
const testing::Environment* const remove_prefix =
    testing::AddGlobalTestEnvironment(new RemovePrefix);

}  // namespace
