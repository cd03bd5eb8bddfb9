// The splash, the title passes and the main menu, run headless on the simulated clock.
#include <gtest/gtest.h>

#include "screen_label.h"
#include "shell/shell.h"
#include "wait_script.h"

namespace {

bool screen_is_black() {
    const int black = makecol(0, 0, 0);
    for (int y = 0; y < screen->h; ++y)
        for (int x = 0; x < screen->w; ++x)
            if (getpixel(screen, x, y) != black) return false;
    return true;
}

class TitleAndMainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_game();
        arm_exit_guard();
        assert_menu_pictures_distinct();
    }
    void TearDown() override {
        on_rest = nullptr;
        disarm_exit_guard();
    }
    std::vector<std::string> shown;  // the screen at each wait
    std::vector<int> choices;        // menu_choice at each wait
    void record_waits(const std::string& script) {
        script_keys_by_wait(script, [this](size_t) {
            shown.push_back(screen_label());
            choices.push_back(menu_choice);
        });
    }
};

// ENTER pressed at a given wait of the title sequence; one token per wait.
struct TitleCase {
    const char* name;
    const char* keys_by_wait;
    std::vector<unsigned> waits;
    std::vector<std::string> shown;
};

// The case's name in test listings, in place of its bytes.
void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.name;
}

const TitleCase title_cases[] = {
    // Held when the splash ends: no title pass at all, and the menu's first pass starts the game.
    {"enter_through_the_splash", "ENTER", {2000, 300, 30}, {"splash", "splash", "menu 1"}},
    {"enter_in_the_first_title_pass",
     "- ENTER",
     {2000, 80, 300, 30},
     {"splash", "title", "title", "menu 1"}},
    {"enter_in_the_third_title_pass",
     "- - - ENTER",
     {2000, 80, 80, 80, 300, 30},
     {"splash", "title", "title", "title", "title", "menu 1"}},
    // Let go during the 300 ms: the menu waits for ENTER again.
    {"enter_let_go_before_the_menu",
     "- ENTER - - ENTER",
     {2000, 80, 300, 30, 30, 30},
     {"splash", "title", "title", "menu 1", "menu 1", "menu 1"}},
};

class TitleSequence : public TitleAndMainMenu, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleSequence, WaitsAndPicturesUntilTheMenuReturns) {
    const TitleCase& c = GetParam();
    // Token i is pressed as wait i begins, so the splash's token is held when the splash ends.
    const std::vector<KeyFrame> frames = parse_script_or_fail(c.keys_by_wait);
    hold_keys({});
    on_rest = [this, frames](unsigned long) {
        const size_t wait = rest_calls.size();
        if (wait > 100) throw std::runtime_error("the title sequence keeps waiting");
        hold_keys(frames[std::min(wait, frames.size() - 1)]);
        shown.push_back(screen_label());
    };
    run_title_sequence();
    EXPECT_EQ(rest_calls, c.waits);
    // The picture is looked at as each wait begins, with its keys just pressed: what the
    // player sees during that wait.
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(menu_done, 1);
    EXPECT_EQ(menu_choice, 1);
}

INSTANTIATE_TEST_SUITE_P(Title, TitleSequence, ::testing::ValuesIn(title_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys by menu pass: token i is held during pass i.
struct MenuCase {
    const char* name;
    const char* keys_by_pass;
    std::vector<std::string> shown;  // the picture presented by each pass
    std::vector<int> choices;        // menu_choice at the end of each pass
};

// The case's name in test listings, in place of its bytes.
void PrintTo(const MenuCase& c, std::ostream* out) {
    *out << c.name;
}

const MenuCase menu_cases[] = {
    {"enter_on_entry_1", "ENTER", {"menu 1"}, {1}},
    // DOWN wins over UP; the picture of a pass shows the choice from before its keys.
    {"up_and_down_together_choose_entry_2",
     "UP+DOWN - UP ENTER",
     {"menu 1", "menu 2", "menu 2", "menu 1"},
     {2, 2, 1, 1}},
    {"escape_does_nothing",
     "ESC ESC ESC ESC+ENTER",
     {"menu 1", "menu 1", "menu 1", "menu 1"},
     {1, 1, 1, 1}},
    {"down_held_then_up",
     "DOWN DOWN UP UP+ENTER",
     {"menu 1", "menu 2", "menu 2", "menu 1"},
     {2, 2, 1, 1}},
};

class MainMenu : public TitleAndMainMenu, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MainMenu, CursorOfEachPassIsTheChoiceAtItsStart) {
    const MenuCase& c = GetParam();
    record_waits(c.keys_by_pass);
    run_main_menu();
    EXPECT_EQ(rest_calls, std::vector<unsigned>(c.shown.size(), 30));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(choices, c.choices);
    EXPECT_EQ(menu_done, 1);
    // The menu leaves its last picture in the back buffer for the first room to paint over.
    EXPECT_TRUE(shows_menu(backbuffer, menu_image, c.choices.back()));
}

INSTANTIATE_TEST_SUITE_P(Keys, MainMenu, ::testing::ValuesIn(menu_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// DOWN and ENTER together end the process in the first pass: no wait, no picture presented.
TEST_F(TitleAndMainMenu, DownWithEnterExitsWithStatusZeroInTheSamePass) {
    EXPECT_EXIT(
        {
            disarm_exit_guard();
            on_rest = [](unsigned long) {
                fprintf(stderr, "the pass went on to its wait\n");
                _exit(3);
            };
            atexit([] {
                if (!screen_is_black()) {
                    fprintf(stderr, "a picture was presented\n");
                    _exit(4);
                }
            });
            hold_keys({KEY_DOWN, KEY_ENTER});
            run_main_menu();
            _exit(5);
        },
        ::testing::ExitedWithCode(0), "");
}

// Entry 2 chosen after a few passes: the same exit, after the passes that came before.
TEST_F(TitleAndMainMenu, EnterOnEntryTwoExitsWithStatusZero) {
    EXPECT_EXIT(
        {
            disarm_exit_guard();
            script_keys_by_wait("DOWN - ENTER", [](size_t wait) {
                fprintf(stderr, "wait %zu shows %s\n", wait, screen_label().c_str());
            });
            run_main_menu();
            _exit(5);
        },
        ::testing::ExitedWithCode(0), "wait 0 shows menu 1\nwait 1 shows menu 2\n$");
}

}  // namespace
