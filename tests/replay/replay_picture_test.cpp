// The replay's picture: presenting only the room's last frame, replaying the room where it
// ended before the script, leaves the very picture that presenting every frame would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level.h"
#include "replay_run.h"
#include "room_driver.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "state_json.h"
#include "test_support.h"

namespace {

// The replay tool's push room with blood at (0, 4), above the row that the player starts on.
std::string picture_room() {
    // The start mark is at (5, 5), the statue at (7, 5), the switch at (9, 5) and the exit at (20,
    // 5).
    return write_fixture("picture.map", room_text({"", "", "", "", "s", "0000090G0r0000000000:"}));
}

// The cheat keys joined with "+" into one script token, so that they are all held in the same
// frame.
std::string chord() {
    std::string token;
    for (int k : cheat_chord) token += (token.empty() ? "" : "+") + key_name_of_code(k);
    return token;
}

// One script and how its room must end. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct PictureCase {
    const char* name;
    std::string script;
    long frames;  // played
    const char* ended;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.script;
}

// A script that does not parse fails the test without stopping it, since a fatal assertion cannot
// be used in a function that returns a value.
std::vector<KeyFrame> keys_of(const std::string& script) {
    std::vector<KeyFrame> frames;
    std::string error;
    EXPECT_TRUE(parse_key_script(script, &frames, &error)) << error;
    return frames;
}

// The caller owns the copy. It is needed because later frames are drawn to the same screen bitmap.
BITMAP* copy_of_screen() {
    BITMAP* copy = create_bitmap(screen->w, screen->h);
    blit(screen, copy, 0, 0, 0, 0, screen->w, screen->h);
    return copy;
}

// The screen after the room's last frame with every frame presented, from the same start.
BITMAP* picture_presenting_every_frame(const std::string& room, const std::string& script) {
    start_test_game();
    set_up_room_file(room, 1);
    for (const KeyFrame& keys : keys_of(script))
        if (play_frame(keys) != RoomEnd::goes_on) break;
    return copy_of_screen();
}

class ReplayPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ReplayPicture, IsTheLastPictureOfTheRoom) {
    const PictureCase& c = GetParam();
    const std::string room = picture_room();
    BITMAP* expected = picture_presenting_every_frame(room, c.script);
    start_test_game();
    const ReplayEnd plain = replay_room(room, 1, keys_of(c.script));
    // Taken before the next start_test_game, which sets up the game anew: only the frame count and
    // the ending are passed in, the rest is read from the game's own state.
    const std::string plain_state = level_state_json(plain.frames, plain.ended);

    start_test_game();
    // Presenting is off beforehand so that the check below can tell a restored setting from one
    // left on after the last frame was shown.
    set_presenting(false);
    long traced = 0;
    const ReplayEnd end =
        replay_room_to_picture(room, 1, keys_of(c.script), [&](long) { ++traced; });
    EXPECT_FALSE(presenting()) << "the caller's setting is put back";
    EXPECT_EQ(end.frames, c.frames);
    EXPECT_STREQ(end.ended, c.ended);
    // A room of 17 frames gives 16 calls; the empty script gives 0, not -1.
    EXPECT_EQ(traced, c.frames > 0 ? c.frames - 1 : 0) << "after_frame is called in the first play only";
    EXPECT_EQ(level_state_json(end.frames, end.ended), plain_state);
    EXPECT_TRUE(same_pixels(screen, expected));
    destroy_bitmap(expected);
}

// Frame counts follow from one step a frame. Through the exit: 3 steps take the player from column
// 5 to 8 and the statue onto the switch, 2 frames idle, 12 steps reach column 20, so 17; the other
// 8 are not played. Into blood: 5 steps left and 1 up reach (0, 4) in frame 6.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ReplayPicture,
    ::testing::Values(PictureCase{"script_ends_first", "RIGHT*3", 3, "none"},
                      PictureCase{"through_the_exit", "RIGHT*3 -*2 RIGHT*20", 17, "exit"},
                      PictureCase{"into_blood", "LEFT*5 UP RIGHT*4", 6, "death"},
                      PictureCase{"restart_after_the_pause_menu", "RIGHT ESC LCONTROL -*5", 3,
                                  "restart"},
                      PictureCase{"pause_menu_last", "RIGHT*2 ESC", 3, "none"},
                      PictureCase{"group_picture_last", chord() + " TAB+0", 2, "none"},
                      PictureCase{"skipped", chord() + " RIGHT TAB+N -*4", 3, "skip"},
                      PictureCase{"no_frame", "", 0, "none"}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

}  // namespace
