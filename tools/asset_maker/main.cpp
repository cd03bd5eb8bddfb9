// plinth-asset-maker OUT_DIR [--contact-sheet FILE.png|FILE.bmp]
// Draws every picture of the game into OUT_DIR at the paths the game loads, the program icons
// into OUT_DIR/icons, and the window icon source into OUT_DIR/generated/window_icon.cpp.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "art.h"

static const int icon_sizes[] = {256, 128, 48, 32, 16};
constexpr int WINDOW_ICON_SIZE = 48;

static bool write_icons(const std::string& out_dir) {
    bool ok = true;
    for (int size : icon_sizes) {
        const std::string folder = out_dir + "/icons/hicolor/" + std::to_string(size) + "x" +
                                   std::to_string(size) + "/apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        BITMAP* icon = draw_icon_image(size);
        ok = write_png(folder + "/plinth.png", icon) && ok;
        destroy_bitmap(icon);
    }
    std::error_code ec;
    std::filesystem::create_directories(out_dir + "/generated", ec);
    return write_window_icon_source(out_dir + "/generated/window_icon.cpp", WINDOW_ICON_SIZE) && ok;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s OUT_DIR [--contact-sheet FILE.png|FILE.bmp]\n", argv[0]);
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        fprintf(stderr, "plinth-asset-maker: cannot start Allegro\n");
        return 1;
    }
    set_color_depth(32);
    const std::string out_dir = argv[1];
    bool ok = write_all_pictures(out_dir) && write_icons(out_dir);
    if (argc >= 4 && std::strcmp(argv[2], "--contact-sheet") == 0) {
        BITMAP* sheet = draw_contact_sheet();
        const std::string path = argv[3];
        const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
        ok = (png ? write_png(path, sheet) : save_bmp(path.c_str(), sheet, nullptr) == 0) && ok;
        destroy_bitmap(sheet);
    }
    if (!ok) fprintf(stderr, "plinth-asset-maker: could not write every file below %s\n", argv[1]);
    return ok ? 0 : 1;
}
