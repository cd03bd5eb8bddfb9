// Bad room files, read through the room set-up as a command-line room: each leaves the map that
// its readable characters give, with the one message where the file cannot be read, and never
// crashes or hangs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "level/level.h"
#include "test_support.h"

static std::string temp_folder() {
    static std::string dir;
    if (dir.empty()) {
        char pattern[] = "/tmp/plinth-robust-XXXXXX";
        dir = mkdtemp(pattern) ? pattern : "/tmp";
        chmod(dir.c_str(), 0755);  // others may enter: the unreadable-file case needs it
    }
    return dir;
}

// Sets the room at path up as the command line's room; returns what it printed.
static std::string set_up_from(const std::string& path) {
    start_test_game();
    command_line_room = path.c_str();
    level = 6;
    testing::internal::CaptureStdout();
    set_up_room();
    return testing::internal::GetCapturedStdout();
}

// Rows as the room_text helper pads them, split into the 30 rows of the map.
static std::vector<std::string> map_rows(const std::vector<std::string>& rows) {
    std::vector<std::string> out;
    const std::string text = room_text(rows);
    for (size_t start = 0; start < text.size(); start = text.find('\n', start) + 1)
        out.push_back(text.substr(start, text.find('\n', start) - start));
    return out;
}

struct BadRoom {
    const char* name;
    std::function<std::string()> make;  // writes the file, returns its path
    std::vector<std::string> rows;      // the map afterwards, padded with floor
    const char* printed;
};

static const std::string long_line = "G" + std::string(10 * 1024 * 1024, '5') + "\n9\n";

static std::string many_short_lines() {
    std::string text;
    for (int i = 0; i < 10000; ++i) text += "G\n";
    return text;
}

static const BadRoom bad_rooms[] = {
    {"empty", [] { return write_fixture("empty.map", ""); }, {}, ""},
    {"binary garbage", [] { return fixture_path("garbage.map"); }, {"00G009"}, ""},
    {"NUL bytes", [] { return fixture_path("nul_bytes.map"); }, {"G00G", "000009"}, ""},
    {"a folder", [] { return temp_folder(); }, {}, "Error!"},
    {"missing", [] { return temp_folder() + "/no_such.map"; }, {}, "Error!"},
    {"one line of 10 MB",
     [] { return write_fixture("long_line.map", long_line); },
     {"G" + std::string(39, '5'), "9"},
     ""},
    {"10,000 short lines", [] { return write_fixture("short_lines.map", many_short_lines()); },
     std::vector<std::string>(30, "G"), ""},
};

TEST(BadRoomFile, LeavesTheMapOfItsReadableCharacters) {
    for (const BadRoom& room : bad_rooms) {
        SCOPED_TRACE(room.name);
        const std::string path = room.make();
        EXPECT_EQ(set_up_from(path), room.printed);
        EXPECT_EQ(tile_map_rows(), map_rows(room.rows));
    }
}

// Without read permission the file cannot be opened. Root opens any file, so as root the case
// runs in a child process that has given up root for the unprivileged user "nobody". The game
// is started (its pictures and sounds loaded) before the fork: nobody may be unable to enter
// the folders above the build, wherever the clone happens to live.
TEST(BadRoomFile, WithoutReadPermissionPrintsTheMessageAndKeepsTheMap) {
    start_test_game();
    const std::string path = temp_folder() + "/locked.map";
    FILE* f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs(room_text({"G9"}).c_str(), f);
    fclose(f);
    ASSERT_EQ(chmod(path.c_str(), 0), 0);

    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t NOBODY = 65534;
        if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(3);
        if (access(path.c_str(), R_OK) == 0) _exit(4);  // the file is readable after all
        dup2(out[1], 1);
        command_line_room = path.c_str();
        set_up_room();
        fflush(stdout);
        _exit(tile_map_rows() == map_rows({}) && statue_count == 0 ? 0 : 5);
    }
    close(out[1]);
    std::string printed;
    char buf[64];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) printed.append(buf, n);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: cannot become nobody, 4: still readable, 5: map";
    EXPECT_EQ(printed, "Error!");
}
