// Every picture of the game with the path the game loads it from.
#include <filesystem>

#include "art.h"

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

const std::vector<Picture> pictures = {
    {"gfx/cheating_image.bmp", draw_cheating_image},
    {"gfx/flash_image.bmp", draw_flash_image},
    {"gfx/flash_red_image.bmp", draw_flash_red_image},
    {"gfx/menu_image.bmp", draw_menu_image},
    {"gfx/menu_image_alt.bmp", draw_menu_image_alt},
    {"gfx/slime_image.bmp", draw_slime_image},
    {"gfx/wall_east_image.bmp", draw_wall_east_image},
    {"gfx/wall_west_image.bmp", draw_wall_west_image},
    {"gfx/wall_south_image.bmp", draw_wall_south_image},
    {"gfx/wall_north_image.bmp", draw_wall_north_image},
    {"gfx/wall_top_right_image.bmp", draw_wall_top_right_image},
    {"gfx/wall_bottom_right_image.bmp", draw_wall_bottom_right_image},
    {"gfx/wall_top_left_image.bmp", draw_wall_top_left_image},
    {"gfx/wall_bottom_left_image.bmp", draw_wall_bottom_left_image},
    {"gfx/wall_corner_top_left_image.bmp", draw_wall_corner_top_left_image},
    {"gfx/wall_corner_top_right_image.bmp", draw_wall_corner_top_right_image},
    {"gfx/wall_corner_bottom_left_image.bmp", draw_wall_corner_bottom_left_image},
    {"gfx/wall_corner_bottom_right_image.bmp", draw_wall_corner_bottom_right_image},
    {"gfx/wall_fill_image.bmp", draw_wall_fill_image},
    {"gfx/floor_tile_image.bmp", draw_floor_tile_image},
    {"gfx/teleport_tile_image.bmp", draw_teleport_tile_image},
    {"gfx/button_image.bmp", draw_button_image},
    {"gfx/button_pressed_image.bmp", draw_button_pressed_image},
    {"gfx/core/core_north_image.bmp", draw_core_north_image},
    {"gfx/core/core_south_image.bmp", draw_core_south_image},
    {"gfx/core/core_east_image.bmp", draw_core_east_image},
    {"gfx/core/core_west_image.bmp", draw_core_west_image},
    {"gfx/arrow_up_image.bmp", draw_arrow_up_image},
    {"gfx/arrow_down_image.bmp", draw_arrow_down_image},
    {"gfx/arrow_right_image.bmp", draw_arrow_right_image},
    {"gfx/title_screen_image.bmp", draw_title_screen_image},
    {"gfx/last_image.bmp", draw_last_image},
    {"gfx/last_image2.bmp", draw_last_image2},
    {"gfx/companion_cube_bottom_left_image.bmp", draw_companion_cube_bottom_left_image},
    {"gfx/companion_cube_bottom_right_image.bmp", draw_companion_cube_bottom_right_image},
    {"gfx/companion_cube_top_left_image.bmp", draw_companion_cube_top_left_image},
    {"gfx/companion_cube_top_right_image.bmp", draw_companion_cube_top_right_image},
    {"gfx/end_scene/scene_image_1.bmp", draw_scene_image_1},
    {"gfx/end_scene/scene_image_2.bmp", draw_scene_image_2},
    {"gfx/group.bmp", draw_group_image},
    {"gfx/storage_cube_image.bmp", draw_storage_cube_image},
    {"gfx/cache.bmp", draw_cache_image},
    {"gfx/wendle_splash_image.bmp", draw_splash_image},
};

bool write_all_pictures(const std::string& out_dir) {
    bool ok = true;
    for (const Picture& p : pictures) {
        const std::filesystem::path path = std::filesystem::path(out_dir) / p.path;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        BITMAP* bmp = p.draw();
        if (save_bmp(path.string().c_str(), bmp, nullptr) != 0) ok = false;
        destroy_bitmap(bmp);
    }
    return ok;
}
