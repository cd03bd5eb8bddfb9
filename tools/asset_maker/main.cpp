// plinth-asset-maker OUT_DIR [--pictures | --icons] [--contact-sheet FILE.png|FILE.bmp]
// Draws every picture of the game into OUT_DIR at the paths the game loads, the program icons
// into OUT_DIR/icons, and the window icon source into OUT_DIR/generated/window_icon.cpp.
// --pictures draws only the game's pictures, --icons only the icons and the window icon source:
// the game's program needs the icons, while the pictures are data that can be made on their own.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "art.h"

static const int icon_sizes[] = {256, 128, 64, 48, 32, 16};
constexpr int WINDOW_ICON_SIZE = 48;

static bool write_icons(const std::string& out_dir) {
    bool ok = true;
    std::error_code ec;
    for (int size : icon_sizes) {
        const std::string folder = out_dir + "/icons/hicolor/" + std::to_string(size) + "x" +
                                   std::to_string(size) + "/apps";
        std::filesystem::create_directories(folder, ec);
        BITMAP* icon = draw_icon_image(size);
        ok = write_png(folder + "/plinth.png", icon) && ok;
        destroy_bitmap(icon);
    }
    const std::string scalable = out_dir + "/icons/hicolor/scalable/apps";
    std::filesystem::create_directories(scalable, ec);
    ok = write_svg_icon(scalable + "/plinth.svg") && ok;
    std::filesystem::create_directories(out_dir + "/generated", ec);
    return write_window_icon_source(out_dir + "/generated/window_icon.cpp", WINDOW_ICON_SIZE) && ok;
}

static int usage(const char* program) {
    fprintf(stderr,
            "usage: %s OUT_DIR [--pictures | --icons] [--contact-sheet FILE.png|FILE.bmp]\n",
            program);
    return 2;
}

int main(int argc, char** argv) {
    if (argc < 2) return usage(argv[0]);
    bool pictures = true, icons = true;
    const char* sheet_path = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pictures") == 0) {
            icons = false;
        } else if (std::strcmp(argv[i], "--icons") == 0) {
            pictures = false;
        } else if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc) {
            sheet_path = argv[++i];
        } else {
            return usage(argv[0]);
        }
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        fprintf(stderr, "plinth-asset-maker: cannot start Allegro\n");
        return 1;
    }
    set_color_depth(32);
    const std::string out_dir = argv[1];
    bool ok = true;
    if (pictures) ok = write_all_pictures(out_dir) && ok;
    if (icons) ok = write_icons(out_dir) && ok;
    if (sheet_path) {
        BITMAP* sheet = draw_contact_sheet();
        const std::string path = sheet_path;
        const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
        ok = (png ? write_png(path, sheet) : save_bmp(path.c_str(), sheet, nullptr) == 0) && ok;
        destroy_bitmap(sheet);
    }
    if (!ok) fprintf(stderr, "plinth-asset-maker: could not write every file below %s\n", argv[1]);
    return ok ? 0 : 1;
}
