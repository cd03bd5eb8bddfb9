// The command line: only argv[1] counts; "-fullscreen" exactly is the option, anything else
// the room path for every level.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "level/level.h"
#include "shell/shell.h"
#include "test_support.h"

namespace {

struct CommandLineCase {
    std::vector<std::string> args;  // after the program name
    bool fullscreen;
    const char* room;  // command_line_room afterwards, or nullptr
};

void PrintTo(const CommandLineCase& c, std::ostream* os) {
    *os << "plinth";
    for (const std::string& a : c.args) *os << " " << a;
}

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ReadsOnlyTheFirstArgument) {
    const CommandLineCase& c = GetParam();
    start_test_game();
    // The strings in words own the characters that argv points into, so words must be complete
    // before the pointers are taken: a later insertion could move them.
    std::vector<std::string> words = {"plinth"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    // As in main, a null pointer ends the array and is not counted, so the count passed below
    // comes from words and not from argv.
    argv.push_back(nullptr);

    EXPECT_EQ(read_command_line(static_cast<int>(words.size()), argv.data()), c.fullscreen);
    if (c.room) {
        ASSERT_NE(command_line_room, nullptr);
        EXPECT_STREQ(command_line_room, c.room);
        EXPECT_EQ(command_line_room, argv[1]);  // the argument itself, used for every level
    } else {
        EXPECT_EQ(command_line_room, nullptr);
    }
}

// The near misses differ from the option by case, by one character more and by one fewer. The last
// two cases swap the same two arguments to show that the second has no effect.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(CommandLineCase{{}, false, nullptr},
                      CommandLineCase{{"-fullscreen"}, true, nullptr},
                      CommandLineCase{{"-Fullscreen"}, false, "-Fullscreen"},
                      CommandLineCase{{"-fullscreen2"}, false, "-fullscreen2"},
                      CommandLineCase{{"-fullscree"}, false, "-fullscree"},
                      CommandLineCase{{"maps/07.map"}, false, "maps/07.map"},
                      CommandLineCase{{"maps/07.map", "-fullscreen"}, false, "maps/07.map"},
                      CommandLineCase{{"-fullscreen", "maps/07.map"}, true, nullptr}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) {
        // Test names must be unique and hold only letters, digits and underscores: "-fullscreen"
        // gives "args__fullscreen", no arguments give "args". Two cases that differ only in
        // punctuation would therefore clash.
        std::string name = "args";
        for (const std::string& a : info.param.args)
            for (char ch : "_" + a) name += isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

}  // namespace
