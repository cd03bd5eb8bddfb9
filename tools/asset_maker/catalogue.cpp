// Every picture of the game with the path the game loads it from, by the game's own table.
#include <filesystem>

#include "art.h"
#include "shell/asset_table.h"

// Binds each wall picture to its tile character through a function without arguments, the form
// that the picture table stores. The table is built from the game's own list, and
// write_all_pictures walks it, drawing, saving and freeing one image at a time.
static BITMAP* draw_wall_east_image() {
    return draw_wall_piece_image('2');
}
static BITMAP* draw_wall_west_image() {
    return draw_wall_piece_image('1');
}
static BITMAP* draw_wall_south_image() {
    return draw_wall_piece_image('4');
}
static BITMAP* draw_wall_north_image() {
    return draw_wall_piece_image('3');
}
static BITMAP* draw_wall_top_right_image() {
    return draw_wall_piece_image('6');
}
static BITMAP* draw_wall_bottom_right_image() {
    return draw_wall_piece_image('8');
}
static BITMAP* draw_wall_top_left_image() {
    return draw_wall_piece_image('5');
}
static BITMAP* draw_wall_bottom_left_image() {
    return draw_wall_piece_image('7');
}
static BITMAP* draw_wall_corner_top_left_image() {
    return draw_wall_piece_image(';');
}
static BITMAP* draw_wall_corner_top_right_image() {
    return draw_wall_piece_image('<');
}
static BITMAP* draw_wall_corner_bottom_left_image() {
    return draw_wall_piece_image('=');
}
static BITMAP* draw_wall_corner_bottom_right_image() {
    return draw_wall_piece_image('>');
}
static BITMAP* draw_wall_fill_image() {
    return draw_wall_piece_image('?');
}

// Pastes draw_ before the handle, so a handle floor_tile_image would pick draw_floor_tile_image. A
// listed handle with no such function fails to compile.
#define PICTURE_ENTRY(handle, path) {path, draw_##handle},
const std::vector<Picture> pictures = {PLINTH_PICTURES(PICTURE_ENTRY)};
#undef PICTURE_ENTRY

bool write_all_pictures(const std::string& out_dir) {
    bool ok = true;
    for (const Picture& p : pictures) {
        const std::filesystem::path path = std::filesystem::path(out_dir) / p.path;
        std::error_code ec;
        // The error code overload keeps this from throwing; a folder that could not be made shows
        // up when save_bmp fails.
        std::filesystem::create_directories(path.parent_path(), ec);
        BITMAP* bmp = p.draw();
        // A failure is remembered but does not stop the loop, so the remaining pictures are still
        // written.
        if (save_bmp(path.string().c_str(), bmp, nullptr) != 0) ok = false;
        destroy_bitmap(bmp);
    }
    return ok;
}
