// The window that shows the picture carries the game's name, so that docks and task switchers
// match it to the menu entry's StartupWMClass: WM_CLASS "plinth", "plinth", WM_NAME "plinth" and
// the game's _NET_WM_PID, read with xprop from the largest viewable window, in both modes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "xwindow.h"

namespace {

struct Mode {
    const char* name;
    std::vector<std::string> args;
    int w, h;  // the private screen
    int scale;
};

const Mode modes[] = {
    {"fullscreen_option", {"-fullscreen"}, 1920, 1080, 2},
    {"default_mode", {}, 640, 480, 1},
};

void PrintTo(const Mode& mode, std::ostream* out) {
    *out << mode.name;
}

// The id of the largest viewable child of the root window, 0 when there is none.
std::string largest_viewable_window(WindowGame& game) {
    std::string children;
    if (game.run_x_tool({"xwininfo", "-root", "-children"}, &children) != 0) return "";
    std::istringstream lines(children);
    std::string best;
    long best_area = 0;
    for (std::string line; std::getline(lines, line);) {
        // The children's lines start with their id; the root window's own line does not.
        const size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos || line.compare(at, 2, "0x") != 0) continue;
        const std::string id = line.substr(at, line.find(' ', at) - at);
        std::string info;
        game.run_x_tool({"xwininfo", "-id", id}, &info);
        if (info.find("Map State: IsViewable") == std::string::npos) continue;
        const size_t w = info.find("Width:"), h = info.find("Height:");
        if (w == std::string::npos || h == std::string::npos) continue;
        const long area = std::atol(info.c_str() + w + 6) * std::atol(info.c_str() + h + 7);
        if (area > best_area) {
            best_area = area;
            best = id;
        }
    }
    return best;
}

class WindowName : public testing::TestWithParam<Mode> {};

TEST_P(WindowName, TheVisibleWindowCarriesTheGamesClassNameAndPid) {
    const Mode& mode = GetParam();
    WindowGame game;
    game.screen_w = mode.w;
    game.screen_h = mode.h;
    game.picture_scale = mode.scale;
    ASSERT_TRUE(game.start(mode.args)) << game.game_stderr();
    BITMAP* shot = game.screenshot("window");
    ASSERT_NE(shot, nullptr);
    destroy_bitmap(shot);

    const std::string id = largest_viewable_window(game);
    ASSERT_FALSE(id.empty()) << "no viewable window";
    std::string size;
    game.run_x_tool({"xwininfo", "-id", id}, &size);
    EXPECT_NE(size.find("Width: " + std::to_string(mode.w)), std::string::npos) << size;
    EXPECT_NE(size.find("Height: " + std::to_string(mode.h)), std::string::npos) << size;

    // The game names the window as soon as the library has mapped it.
    std::string props;
    for (int waited = 0; waited < 3000; waited += 100) {
        ASSERT_EQ(
            game.run_x_tool({"xprop", "-id", id, "WM_CLASS", "WM_NAME", "_NET_WM_PID"}, &props), 0);
        if (props.find("_NET_WM_PID(") != std::string::npos) break;
        sleep_ms(100);
    }
    EXPECT_NE(props.find("WM_CLASS(STRING) = \"plinth\", \"plinth\"\n"), std::string::npos)
        << props;
    EXPECT_NE(props.find("WM_NAME(STRING) = \"plinth\"\n"), std::string::npos) << props;
    EXPECT_NE(props.find("_NET_WM_PID(CARDINAL) = " + std::to_string(game.game_pid) + "\n"),
              std::string::npos)
        << props;
    game.stop();
}

INSTANTIATE_TEST_SUITE_P(Modes, WindowName, testing::ValuesIn(modes),
                         [](const testing::TestParamInfo<Mode>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
