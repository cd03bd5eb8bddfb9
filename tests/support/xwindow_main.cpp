// main() of a real-window test program: skipped without the X tools; Allegro comes up headless
// in this process so that screenshots and the game's images load at the game's colour depth.
#include <gtest/gtest.h>

#include <cstdio>

#include "test_support.h"
#include "xwindow.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!window_tools_present()) {
        fprintf(stderr, "skipped: Xvfb, xdpyinfo, xwininfo, xdotool and import are needed\n");
        return WINDOW_TEST_SKIP;
    }
    start_test_game();
    return RUN_ALL_TESTS();
}
