// The cheat commands against the key chain: held-key combinations and what each one does in
// one frame.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cheat_keys.h"
#include "level/level.h"
#include "rules/rules.h"
#include "scenario_file.h"
#include "shell/shell.h"
#include "wait_script.h"

namespace {

using Fields = std::map<std::string, std::string>;

// The frame when nothing acts: the player stays at (10, 10) facing south, one 80 ms wait.
Fields nothing(int cheat, int lvl = 5) {
    return {{"player", "10 10 s"},
            {"statues", "none"},
            {"switch_pressed", "0"},
            {"level_done", "0"},
            {"player_died", "0"},
            {"ended", "none"},
            {"frames", "1"},
            {"level", std::to_string(lvl)},
            {"cheat_mode", std::to_string(cheat)},
            {"blood_immunity", "0"},
            {"waits", "80"}};
}
// A frame whose keys end the room, how they end it, and the level after the level end, whose
// 200 ms flash is then the only wait.
Fields ends(int cheat, const char* how, int level_after) {
    Fields f = nothing(cheat, level_after);
    f["ended"] = how;
    f["waits"] = "200";
    return f;
}
Fields with(Fields f, const std::string& field, const std::string& value) {
    f[field] = value;
    return f;
}

// The room afterwards: the frame has cleared the start cell, and nothing else changes.
std::vector<std::string> map_after() {
    std::vector<std::string> rows = cheat_room_rows();
    rows[10][10] = '0';
    return rows;
}

// One frame of the cheat room at lvl with cheat_mode set and keys held, as a scenario.
Scenario chain_case(const std::string& name, int cheat, int lvl, const std::string& keys,
                    const Fields& expected) {
    Scenario s;
    s.name = name;
    s.where = "key chain case " + name;
    s.level = lvl;
    s.cheat_mode = cheat;
    s.keys = keys;
    s.room_rows = cheat_room_rows();
    s.extra_fields = {"cheat_mode", "blood_immunity", "waits"};
    s.expected = expected_text(expected, map_after());
    return s;
}

const char* const commands[] = {"0", "N", "Q", "B", "G", "P"};

std::vector<Scenario> chain_cases() {
    std::vector<Scenario> cases;
    const std::string chord = chord_token();
    // Without cheat mode every TAB command is passed over, alone or all at once.
    for (const char* c : commands)
        cases.push_back(
            chain_case(std::string("off_tab_") + c, 0, 5, std::string("TAB+") + c, nothing(0)));
    cases.push_back(chain_case("off_all_commands", 0, 5, "TAB+0+N+Q+B+G+P", nothing(0)));
    // An arrow or ESC beats every command.
    struct First {
        const char* key;
        const char* player;
    };
    const First firsts[] = {{"UP", "10 9 n"},
                            {"DOWN", "10 11 s"},
                            {"LEFT", "9 10 w"},
                            {"RIGHT", "11 10 e"},
                            {"ESC", "10 10 s"}};
    for (const First& f : firsts) {
        std::vector<std::string> held;
        for (const char* c : commands) held.push_back(std::string("TAB+") + c);
        held.push_back("TAB+0+N+Q+B+G+P");
        for (const std::string& h : held) {
            Fields r = with(nothing(1), "player", f.player);
            if (std::string(f.key) == "ESC") r["waits"] = "200 30 80";
            std::string name = std::string(f.key) + "_beats_" + h;
            for (char& ch : name)
                if (ch == '+') ch = '_';
            cases.push_back(chain_case(name, 1, 5, std::string(f.key) + "+" + h, r));
        }
    }
    // The chord, and the restart before it.
    cases.push_back(chain_case("chord_turns_cheat_mode_on", 0, 5, chord, nothing(1)));
    cases.push_back(chain_case("chord_with_tab_commands_while_off", 0, 5, chord + "+TAB+0+N+B+G+P",
                               nothing(1)));
    cases.push_back(chain_case("lcontrol_with_chord_restarts_and_cheat_stays_off", 0, 5,
                               "LCONTROL+" + chord, ends(0, "restart", 5)));
    // The commands in cheat mode, and the ones that win when two are held.
    cases.push_back(chain_case("group_picture", 1, 5, "TAB+0",
                               with(nothing(1), "waits", "2500 group 80 group")));
    cases.push_back(chain_case("group_picture_beats_skip", 1, 5, "TAB+0+N",
                               with(nothing(1), "waits", "2500 group 80 group")));
    cases.push_back(chain_case("skip_ends_the_room", 1, 5, "TAB+N", ends(1, "skip", 6)));
    cases.push_back(chain_case("skip_beats_restart", 1, 5, "TAB+N+LCONTROL", ends(1, "skip", 6)));
    cases.push_back(
        chain_case("restart_beats_quit", 1, 5, "TAB+Q+LCONTROL", ends(1, "restart", 5)));
    cases.push_back(chain_case("switch", 1, 5, "TAB+B", with(nothing(1), "switch_pressed", "1")));
    cases.push_back(chain_case("switch_beats_immunity", 1, 5, "TAB+B+G",
                               with(nothing(1), "switch_pressed", "1")));
    cases.push_back(chain_case("immunity", 1, 5, "TAB+G", with(nothing(1), "blood_immunity", "1")));
    cases.push_back(chain_case("immunity_beats_back", 1, 5, "TAB+G+P",
                               with(nothing(1), "blood_immunity", "1")));
    cases.push_back(chain_case("back_takes_two_off", 1, 5, "TAB+P", ends(1, "back", 4)));
    cases.push_back(chain_case("back_on_level_2", 1, 2, "TAB+P", ends(1, "back", 1)));
    cases.push_back(chain_case("back_on_level_1_does_nothing", 1, 1, "TAB+P", nothing(1, 1)));
    cases.push_back(chain_case("letters_without_tab_do_nothing", 1, 5, "0+N+Q+B+G+P", nothing(1)));
    return cases;
}

class KeyChain : public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override {
        start_test_game();
        arm_exit_guard();
        ASSERT_FALSE(shows_picture(screen, group_image));
    }
    void TearDown() override { disarm_exit_guard(); }
};

TEST_P(KeyChain, OneFrame) {
    const Scenario& c = GetParam();
    EXPECT_EQ(c.expected, play_scenario(c)) << "keys " << c.keys;
}

INSTANTIATE_TEST_SUITE_P(Held, KeyChain, ::testing::ValuesIn(chain_cases()),
                         [](const auto& info) { return info.param.name; });

// Quit ends the process at once with status 0, whatever else is held after it in the chain.
class Quit : public ::testing::TestWithParam<const char*> {};

TEST_P(Quit, ExitsWithStatusZeroAtOnce) {
    start_test_game();
    const std::string room = write_fixture("quit_room.map", room_text(cheat_room_rows()));
    command_line_room = room.c_str();
    level = 5;
    set_up_room();
    cheat_mode = 1;
    EXPECT_EXIT(
        {
            on_rest = [](unsigned long) {
                fprintf(stderr, "the frame went on to a wait\n");
                _exit(3);
            };
            atexit([] {
                if (switch_pressed != 0 || blood_immunity != 0) _exit(4);
            });
            hold_keys(parse_script_or_fail(GetParam()).at(0));
            run_frame();
            _exit(5);
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Held, Quit, ::testing::Values("TAB+Q", "TAB+Q+B", "TAB+Q+B+G+P"));

}  // namespace
