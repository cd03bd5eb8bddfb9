// The pause menu over a room, run headless on the simulated clock.
#include <gtest/gtest.h>

#include "level/level.h"
#include "rules/rules.h"
#include "render/render.h"
#include "screen_label.h"
#include "shell/shell.h"
#include "wait_script.h"

namespace {

// A walled room with the player in the middle: the picture shows through the menu.
const std::vector<std::string> room_rows = {
    "5333333333333333333333333333333333333336", "1000000000000000000000000000000000000002",
    "1000000000000000000000000000000000000002", "1000G00000000000000000000000000000000002",
    "1000000000000000000000000000000000000002", "1000000000000000000000000000000000000002",
    "1000000000090000000000000000000000000002", "1000000000000000000000000000000000:00002",
    "7444444444444444444444444444444444444448",
};

class PauseMenu : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_game();
        arm_exit_guard();
        assert_menu_pictures_distinct();
        // The menu picture with a band left transparent across both cursor places, so that
        // a cursor left over from an earlier pass would show.
        // Made once: the pictures are told apart by their handles.
        static BITMAP* see_through = nullptr;
        if (!see_through) {
            see_through = copy_of(menu_image_alt);
            rectfill(see_through, 0, 380, 639, 440, makecol(255, 0, 255));
        }
        original_menu = menu_image_alt;
        menu_image_alt = see_through;
        room_path = write_fixture("pause_room.map", room_text(room_rows));
        command_line_room = room_path.c_str();
        level = 6;
        set_up_room();
    }
    void TearDown() override {
        on_rest = nullptr;
        disarm_exit_guard();
        for (BITMAP* b : kept) destroy_bitmap(b);
        menu_image_alt = original_menu;
    }
    // The frame up to the key step: stamped, painted, presented, the player's cell erased.
    void paint_first_frame() {
        stamp_player_and_exits();
        render_frame();
    }
    // The frame kept, with the pause menu and its cursor at entry drawn over it.
    BITMAP* frame_under_menu(BITMAP* frame, int entry) {
        BITMAP* b = copy_of(frame);
        draw_sprite(b, menu_image_alt, 0, 0);
        draw_sprite(b, arrow_right_image, CURSOR_X, CURSOR_Y[entry]);
        kept.push_back(b);
        return b;
    }
    BITMAP* keep(BITMAP* b) {
        kept.push_back(copy_of(b));
        return kept.back();
    }
    std::string room_path;
    std::vector<BITMAP*> kept;
    BITMAP* original_menu = nullptr;
};

// Token 0 is held when the menu opens, token i + 1 during pass i.
struct PauseCase {
    const char* name;
    const char* keys;
    std::vector<unsigned> waits;
    std::vector<std::string> shown;  // screen at each wait: the room while the menu opens
    int last_choice;
};

// The case's name in test listings, in place of its bytes.
void PrintTo(const PauseCase& c, std::ostream* out) {
    *out << c.name;
}

const PauseCase pause_cases[] = {
    {"escape_held_through_the_wait_closes_after_one_pass",
     "ESC ESC",
     {200, 30},
     {"other", "pause 1"},
     1},
    // The arrow wins over ENTER in the chain: the cursor moves and nothing else happens.
    {"down_with_enter_only_moves_the_cursor",
     "ESC DOWN+ENTER UP ENTER",
     {200, 30, 30, 30},
     {"other", "pause 1", "pause 2", "pause 1"},
     1},
    {"escape_on_entry_2_resumes",
     "ESC DOWN ESC",
     {200, 30, 30},
     {"other", "pause 1", "pause 2"},
     2},
    {"up_beats_escape",
     "ESC DOWN UP+ESC ESC",
     {200, 30, 30, 30},
     {"other", "pause 1", "pause 2", "pause 1"},
     1},
    {"no_key_keeps_the_menu_open",
     "- - - - ENTER",
     {200, 30, 30, 30, 30},
     {"other", "pause 1", "pause 1", "pause 1", "pause 1"},
     1},
};

class PauseKeys : public PauseMenu, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseKeys, PassesPicturesAndTheKeptFrame) {
    const PauseCase& c = GetParam();
    paint_first_frame();
    BITMAP* before = keep(backbuffer);
    std::vector<std::string> shown;
    std::vector<int> mismatched_passes;
    script_keys_by_wait(c.keys, [&](size_t wait) {
        shown.push_back(screen_label());
        if (wait == 0) return;
        // The room shows through the menu's transparent parts, with only this pass's cursor.
        const int entry = screen_label() == "pause 2" ? 2 : 1;
        if (!same_pixels(screen, frame_under_menu(before, entry)))
            mismatched_passes.push_back(static_cast<int>(wait));
    });
    run_pause_menu();
    EXPECT_EQ(rest_calls, c.waits);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(mismatched_passes, std::vector<int>{});
    EXPECT_EQ(menu_choice, c.last_choice);
    EXPECT_EQ(menu_done, 1);
    EXPECT_TRUE(same_pixels(backbuffer, before)) << "the back buffer is not the frame from before";
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseKeys, ::testing::ValuesIn(pause_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// ESC held on: every frame opens the menu again, so one frame and one pass alternate, and the
// room is never disturbed.
TEST_F(PauseMenu, EscapeHeldOnAlternatesFramesAndMenuPasses) {
    const std::vector<std::string> rows_before = tile_map_rows();
    const int col = player_col, row = player_row;
    std::vector<std::string> shown;
    std::vector<BITMAP*> presented;  // the screen as each menu opens: that frame's present
    script_keys_by_wait("ESC", [&](size_t) {
        shown.push_back(screen_label());
        if (rest_calls.size() % 3 == 0) presented.push_back(keep(screen));
    });
    for (int frame = 0; frame < 3; ++frame) ASSERT_EQ(run_frame(), FrameOutcome::frame_goes_on);
    const std::vector<unsigned> one_round = {200, 30, 80};
    std::vector<unsigned> waits;
    std::vector<std::string> pictures;
    for (int frame = 0; frame < 3; ++frame) {
        waits.insert(waits.end(), one_round.begin(), one_round.end());
        // The frame's 80 ms wait still shows the menu pass: the room returns at the next present.
        for (const char* p : {"other", "pause 1", "pause 1"}) pictures.push_back(p);
    }
    EXPECT_EQ(rest_calls, waits);
    EXPECT_EQ(shown, pictures);
    ASSERT_EQ(presented.size(), 3u);
    EXPECT_TRUE(cell_shows_over_floor(presented[0], col, row, core_south_image));
    for (size_t i = 1; i < presented.size(); ++i)
        EXPECT_TRUE(same_pixels(presented[i], presented[0])) << "frame " << i << " differs";
    EXPECT_EQ(player_col, col);
    EXPECT_EQ(player_row, row);
    EXPECT_EQ(level, 6);
    stamp_player_and_exits();
    EXPECT_EQ(tile_map_rows(), rows_before);
}

// Entry 2 ends the process with status 0, but only once the arrow key is let go.
TEST_F(PauseMenu, EnterOnEntryTwoExitsWithStatusZero) {
    paint_first_frame();
    EXPECT_EXIT(
        {
            disarm_exit_guard();
            script_keys_by_wait("ESC DOWN+ENTER ENTER", [](size_t wait) {
                if (wait > 0)
                    fprintf(stderr, "pass %zu shows %s, choice %d\n", wait - 1,
                            screen_label().c_str(), menu_choice);
            });
            run_pause_menu();
            _exit(5);
        },
        ::testing::ExitedWithCode(0), "^pass 0 shows pause 1, choice 2\n$");
}

}  // namespace
