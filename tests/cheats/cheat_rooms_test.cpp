// The cheat mode over several frames and rooms: held commands, the level end after skip and
// back, the ending after the last room, and the overlay.
#include <gtest/gtest.h>

#include "cheat_keys.h"
#include "level/level.h"
#include "rules/rules.h"
#include "render/render.h"
#include "replay_run.h"
#include "shell/shell.h"
#include "wait_script.h"

namespace {

class CheatRooms : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_game();
        arm_exit_guard();
        room = write_fixture("cheat_room.map", room_text(cheat_room_rows()));
    }
    void TearDown() override {
        on_rest = nullptr;
        disarm_exit_guard();
    }
    ReplayEnd play(int lvl, const std::string& script) {
        return replay_room(room, lvl, parse_script_or_fail(script));
    }
    std::string room;
};

// The immunity flips in every frame in which TAB+G is held.
TEST_F(CheatRooms, ImmunityAfterHoldingTabGForSomeFrames) {
    struct Case {
        const char* script;
        int immunity;
    };
    for (const Case& c : {Case{"TAB+G", 1}, Case{"TAB+G*2", 0}, Case{"TAB+G*3 -", 1}}) {
        blood_immunity = 0;
        cheat_mode = 1;
        play(5, c.script);
        EXPECT_EQ(blood_immunity, c.immunity) << c.script;
    }
}

// Immunity and cheat mode outlive the room: after a restart the blood is walked on.
TEST_F(CheatRooms, ImmunityAndCheatModeSurviveARestart) {
    cheat_mode = 1;
    EXPECT_STREQ(play(5, "TAB+G LCONTROL").ended, "restart");
    EXPECT_EQ(level, 5);
    const ReplayEnd end = play(level, "RIGHT RIGHT -");
    EXPECT_STREQ(end.ended, "none");
    EXPECT_EQ(player_col, 12);
    EXPECT_EQ(player_row, 10);
    EXPECT_EQ(cheat_mode, 1);
    EXPECT_EQ(blood_immunity, 1);
}

// Back goes one room down through the level end; on level 1 it does nothing, however long held.
TEST_F(CheatRooms, BackThroughTheLevelEnd) {
    struct Case {
        int from;
        const char* ended;
        int to;
        const char* path;
    };
    for (const Case& c : {Case{2, "back", 1, "maps/01.map"}, Case{12, "back", 11, "maps/11.map"},
                          Case{1, "none", 1, "maps/01.map"}}) {
        start_test_game();
        cheat_mode = 1;
        const ReplayEnd end = play(c.from, "TAB+P*3");
        EXPECT_STREQ(end.ended, c.ended) << "from " << c.from;
        EXPECT_EQ(level, c.to) << "from " << c.from;
        EXPECT_STREQ(map_path.data(), c.path) << "from " << c.from;
    }
}

// Skip on level 15: its level end, then the ending. The rooms before it are left by their exit.
TEST_F(CheatRooms, SkipOnTheLastLevelLeadsToTheEnding) {
    const std::string walk = write_fixture("walk_room.map", room_text({"", "", "0000000009:"}));
    command_line_room = walk.c_str();
    cheat_mode = 1;
    hold_keys({KEY_RIGHT});
    std::vector<std::string> shown;
    on_rest = [&](unsigned long) {
        if (rest_calls.size() > 200) throw std::runtime_error("the levels never end");
        if (level >= 14) hold_keys({KEY_TAB, KEY_N});
        shown.push_back(shows_picture(screen, scene_image_1)   ? "scene 1"
                        : shows_picture(screen, scene_image_2) ? "scene 2"
                                                               : "");
    };
    play_levels();
    EXPECT_EQ(level, 16);
    play_ending();
    std::vector<unsigned> expected;
    for (int l = 1; l <= 14; ++l) expected.insert(expected.end(), {80, 200});
    expected.push_back(200);  // level 15: skipped in its first frame
    expected.insert(expected.end(), {700, 3000});
    expected.insert(expected.end(), 19, 80);
    expected.push_back(1000);
    EXPECT_EQ(rest_calls, expected);
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown[28], "");  // the last level end shows its flash
    EXPECT_EQ(shown[29], "scene 1");
    EXPECT_EQ(shown[30], "scene 2");
}

// The overlay shows from the present after the chord, in every room after it.
TEST_F(CheatRooms, OverlayFromThePresentAfterTheChordOn) {
    ASSERT_FALSE(area_shows(floor_tile_image, 0, 0, cheating_image));
    std::vector<std::string> waits;
    on_rest = [&](unsigned long) {
        const bool overlay = area_shows(screen, CHEAT_OVERLAY_X, CHEAT_OVERLAY_Y, cheating_image);
        waits.push_back(overlay ? " overlay" : "");
    };
    // The chord, then two steps right into the blood; the same room, restarted; once more,
    // skipped; then the next level.
    EXPECT_STREQ(play(5, chord_token() + " RIGHT RIGHT").ended, "death");
    EXPECT_STREQ(play(level, "- LCONTROL").ended, "restart");
    EXPECT_STREQ(play(level, "TAB+N").ended, "skip");
    EXPECT_STREQ(play(level, "- -").ended, "none");
    EXPECT_EQ(level, 6);
    for (size_t i = 0; i < waits.size(); ++i) waits[i] = std::to_string(rest_calls[i]) + waits[i];
    const std::vector<std::string> expected = {
        "80",                 // the chord's frame was presented before the chord acted
        "80 overlay", "200",  // the death: the red flash covers the screen
        "80 overlay", "200",  // the same room, restarted
        "200",                // skipped before its first wait
        "80 overlay", "80 overlay"};
    EXPECT_EQ(waits, expected);
}

// The switch command: at the next present the switch shows pressed and the exit open.
TEST_F(CheatRooms, SwitchCommandShowsAtTheNextPresent) {
    cheat_mode = 1;
    std::vector<std::string> seen;
    on_rest = [&](unsigned long) {
        std::string s;
        s += area_shows(screen, 30 * TILE_SIZE, 20 * TILE_SIZE, button_pressed_image) ? "pressed"
             : area_shows(screen, 30 * TILE_SIZE, 20 * TILE_SIZE, button_image)       ? "up"
                                                                                      : "?";
        s += area_shows(screen, 35 * TILE_SIZE, 5 * TILE_SIZE, teleport_tile_image) ? " open"
                                                                                    : " closed";
        seen.push_back(s);
    };
    ASSERT_FALSE(area_shows(button_image, 0, 0, button_pressed_image));
    play(5, "TAB+B - -");
    EXPECT_EQ(seen, (std::vector<std::string>{"up closed", "pressed open", "pressed open"}));
}

}  // namespace
