// The cheat commands against the key chain: held-key combinations and what each one does in
// one frame.
#include <gtest/gtest.h>

#include <sstream>

#include "cheat_keys.h"
#include "level/level.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "wait_script.h"

namespace {

// What one frame did.
struct FrameResult {
    FrameOutcome outcome;
    int level, cheat_mode, blood_immunity, switch_pressed;
    int col, row;
    char facing;
    std::vector<std::string> waits;  // each wait, "group" where the screen showed the group picture
    bool operator==(const FrameResult& o) const {
        return outcome == o.outcome && level == o.level && cheat_mode == o.cheat_mode &&
               blood_immunity == o.blood_immunity && switch_pressed == o.switch_pressed &&
               col == o.col && row == o.row && facing == o.facing && waits == o.waits;
    }
};

std::ostream& operator<<(std::ostream& out, const FrameResult& r) {
    out << (r.outcome == FrameOutcome::room_ends_now ? "room ends" : "goes on") << ", level "
        << r.level << ", cheat " << r.cheat_mode << ", immunity " << r.blood_immunity << ", switch "
        << r.switch_pressed << ", player " << r.col << "," << r.row << " '" << r.facing
        << "', waits";
    for (const std::string& w : r.waits) out << " [" << w << "]";
    return out;
}

struct ChainCase {
    std::string name;
    int cheat_mode, level;
    std::string keys;
    FrameResult expected;
};

// The frame when nothing acts, and the same frame after one change.
FrameResult nothing(int cheat, int lvl = 5) {
    return {FrameOutcome::frame_goes_on, lvl, cheat, 0, 0, 10, 10, 's', {"80"}};
}
FrameResult ends(int cheat, int lvl) {
    return {FrameOutcome::room_ends_now, lvl, cheat, 0, 0, 10, 10, 's', {}};
}
FrameResult with(FrameResult r, void (*change)(FrameResult&)) {
    change(r);
    return r;
}

const char* const commands[] = {"0", "N", "Q", "B", "G", "P"};

std::vector<ChainCase> chain_cases() {
    std::vector<ChainCase> cases;
    const std::string chord = chord_token();
    // Without cheat mode every TAB command is passed over, alone or all at once.
    for (const char* c : commands)
        cases.push_back({std::string("off_tab_") + c, 0, 5, std::string("TAB+") + c, nothing(0)});
    cases.push_back({"off_all_commands", 0, 5, "TAB+0+N+Q+B+G+P", nothing(0)});
    // An arrow or ESC beats every command.
    struct First {
        const char* key;
        int col, row;
        char facing;
    };
    const First firsts[] = {{"UP", 10, 9, 'n'},
                            {"DOWN", 10, 11, 's'},
                            {"LEFT", 9, 10, 'w'},
                            {"RIGHT", 11, 10, 'e'},
                            {"ESC", 10, 10, 's'}};
    for (const First& f : firsts) {
        std::vector<std::string> held;
        for (const char* c : commands) held.push_back(std::string("TAB+") + c);
        held.push_back("TAB+0+N+Q+B+G+P");
        for (const std::string& h : held) {
            FrameResult r = nothing(1);
            r.col = f.col;
            r.row = f.row;
            r.facing = f.facing;
            if (std::string(f.key) == "ESC") r.waits = {"200", "30", "80"};
            std::string name = std::string(f.key) + "_beats_" + h;
            for (char& ch : name)
                if (ch == '+') ch = '_';
            cases.push_back({name, 1, 5, std::string(f.key) + "+" + h, r});
        }
    }
    // The chord, and the restart before it.
    cases.push_back({"chord_turns_cheat_mode_on", 0, 5, chord, nothing(1)});
    cases.push_back(
        {"chord_with_tab_commands_while_off", 0, 5, chord + "+TAB+0+N+B+G+P", nothing(1)});
    cases.push_back({"lcontrol_with_chord_restarts_and_cheat_stays_off", 0, 5, "LCONTROL+" + chord,
                     ends(0, 4)});
    // The commands in cheat mode, and the ones that win when two are held.
    cases.push_back({"group_picture", 1, 5, "TAB+0", with(nothing(1), [](FrameResult& r) {
                         r.waits = {"2500 group", "80 group"};
                     })});
    cases.push_back(
        {"group_picture_beats_skip", 1, 5, "TAB+0+N", with(nothing(1), [](FrameResult& r) {
             r.waits = {"2500 group", "80 group"};
         })});
    cases.push_back({"skip_ends_the_room", 1, 5, "TAB+N", ends(1, 5)});
    cases.push_back({"skip_beats_restart", 1, 5, "TAB+N+LCONTROL", ends(1, 5)});
    cases.push_back({"restart_beats_quit", 1, 5, "TAB+Q+LCONTROL", ends(1, 4)});
    cases.push_back(
        {"switch", 1, 5, "TAB+B", with(nothing(1), [](FrameResult& r) { r.switch_pressed = 1; })});
    cases.push_back({"switch_beats_immunity", 1, 5, "TAB+B+G",
                     with(nothing(1), [](FrameResult& r) { r.switch_pressed = 1; })});
    cases.push_back({"immunity", 1, 5, "TAB+G",
                     with(nothing(1), [](FrameResult& r) { r.blood_immunity = 1; })});
    cases.push_back({"immunity_beats_back", 1, 5, "TAB+G+P",
                     with(nothing(1), [](FrameResult& r) { r.blood_immunity = 1; })});
    cases.push_back({"back_takes_two_off", 1, 5, "TAB+P", ends(1, 3)});
    cases.push_back({"back_on_level_2", 1, 2, "TAB+P", ends(1, 0)});
    cases.push_back({"back_on_level_1_does_nothing", 1, 1, "TAB+P", nothing(1, 1)});
    cases.push_back({"letters_without_tab_do_nothing", 1, 5, "0+N+Q+B+G+P", nothing(1)});
    return cases;
}

class KeyChain : public ::testing::TestWithParam<ChainCase> {
protected:
    void SetUp() override {
        start_test_game();
        arm_exit_guard();
        ASSERT_FALSE(shows_picture(screen, group_image));
        static std::string room;
        room = write_fixture("chain_room.map", room_text(cheat_room_rows()));
        command_line_room = room.c_str();
    }
    void TearDown() override {
        on_rest = nullptr;
        disarm_exit_guard();
    }
};

TEST_P(KeyChain, OneFrame) {
    const ChainCase& c = GetParam();
    level = c.level;
    set_up_room();
    cheat_mode = c.cheat_mode;
    std::vector<std::string> waits;
    on_rest = [&](unsigned long) {
        const bool group = shows_picture(screen, group_image);
        waits.push_back(group ? " group" : "");
        if (group && shows_picture(backbuffer, group_image)) waits.back() += " in the back buffer";
    };
    hold_keys(parse_script_or_fail(c.keys).at(0));
    const FrameOutcome outcome = run_frame();
    for (size_t i = 0; i < waits.size(); ++i) waits[i] = std::to_string(rest_calls[i]) + waits[i];
    const FrameResult got = {outcome,    level,      cheat_mode, blood_immunity, switch_pressed,
                             player_col, player_row, facing,     waits};
    EXPECT_EQ(got, c.expected) << "keys " << c.keys;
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
