// The real program plays to its end: a one-step room from the command line with Right held
// is finished fifteen times, the ending plays, and the process exits with status 0.
#include <gtest/gtest.h>

#include <chrono>

#include "test_support.h"
#include "xwindow.h"

namespace {

TEST(WholeGame, FifteenRoomsAndTheEndingThenExitStatus0) {
    WindowGame game;
    ASSERT_TRUE(game.start({fixture_path("one_step.map")})) << game.game_stderr();
    game.pass_title_and_menu();
    const auto started = std::chrono::steady_clock::now();
    game.key_down("Right");
    const int status = game.wait_for_exit(40000);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(status, 0) << game.game_stderr();
    // Fifteen frames of 80 ms and level ends of 200 ms, then 700 + 3000 + 19 x 80 + 1000 ms.
    EXPECT_GE(seconds, 15 * 0.28 + 6.2);
    EXPECT_EQ(game.game_stdout(), "");
}

}  // namespace
