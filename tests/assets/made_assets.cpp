/*
 * Runs the asset maker as a separate process and hands its pictures to the tests. The first
 * request for a picture makes the folder, which runs the maker; later requests find the folder
 * already named. Loaded bitmaps are kept by path and colour depth, so callers share them and must
 * not destroy them.
 */
#include "made_assets.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

// The library without a display, up before any test makes a bitmap.
static void start_allegro() {
    static bool started = false;
    if (started) return;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(32);
    started = true;
}

namespace {
struct HeadlessAllegro : testing::Environment {
    void SetUp() override { start_allegro(); }
};
const testing::Environment* const headless_allegro =
    testing::AddGlobalTestEnvironment(new HeadlessAllegro);
}  // namespace

int run_asset_maker(const std::string& out_dir) {
    const std::string command = std::string("\"") + PLINTH_ASSET_MAKER + "\" \"" + out_dir + "\"";
    const int status = std::system(command.c_str());
    // A maker ended by a signal gives -1, which no real exit status (0 to 255) equals.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string& made_folder() {
    static std::string folder;
    if (folder.empty()) {
        char name[] = "/tmp/plinth-assets-XXXXXX";
        folder = mkdtemp(name);
        // Registered after folder is constructed, so it runs before that string is destroyed.
        std::atexit([] { std::filesystem::remove_all(folder); });
        EXPECT_EQ(run_asset_maker(folder), 0);
    }
    return folder;
}

// The cache is never destroyed, so that its pictures stay reachable at exit (no leak report).
static BITMAP* load_at_depth(const std::string& relative_path, int depth) {
    static auto& loaded = *new std::map<std::pair<std::string, int>, BITMAP*>;
    BITMAP*& slot = loaded[{relative_path, depth}];
    if (!slot) {
        start_allegro();
        // load_bitmap converts to the current colour depth, so the depth is set first and put back
        // to 32 afterwards.
        set_color_depth(depth);
        slot = load_bitmap((made_folder() + "/" + relative_path).c_str(), nullptr);
        set_color_depth(32);
    }
    return slot;
}

BITMAP* made_picture(const std::string& relative_path) {
    return load_at_depth(relative_path, 32);
}
BITMAP* made_picture_16(const std::string& relative_path) {
    return load_at_depth(relative_path, 16);
}

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
