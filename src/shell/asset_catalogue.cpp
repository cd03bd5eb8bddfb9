// The asset catalogue: every picture and sound of the game, loaded once at start-up.
#include "shell/shell.h"

BITMAP* backbuffer = nullptr;
BITMAP* pause_buffer = nullptr;

BITMAP* cheating_image = nullptr;
BITMAP* flash_image = nullptr;
BITMAP* flash_red_image = nullptr;
BITMAP* menu_image = nullptr;
BITMAP* menu_image_alt = nullptr;
BITMAP* slime_image = nullptr;
BITMAP* wall_east_image = nullptr;
BITMAP* wall_west_image = nullptr;
BITMAP* wall_south_image = nullptr;
BITMAP* wall_north_image = nullptr;
BITMAP* wall_top_right_image = nullptr;
BITMAP* wall_bottom_right_image = nullptr;
BITMAP* wall_top_left_image = nullptr;
BITMAP* wall_bottom_left_image = nullptr;
BITMAP* wall_corner_top_left_image = nullptr;
BITMAP* wall_corner_top_right_image = nullptr;
BITMAP* wall_corner_bottom_left_image = nullptr;
BITMAP* wall_corner_bottom_right_image = nullptr;
BITMAP* wall_fill_image = nullptr;
BITMAP* floor_tile_image = nullptr;
BITMAP* teleport_tile_image = nullptr;
BITMAP* button_image = nullptr;
BITMAP* button_pressed_image = nullptr;
BITMAP* core_north_image = nullptr;
BITMAP* core_south_image = nullptr;
BITMAP* core_east_image = nullptr;
BITMAP* core_west_image = nullptr;
BITMAP* arrow_up_image = nullptr;
BITMAP* arrow_down_image = nullptr;
BITMAP* arrow_right_image = nullptr;
BITMAP* title_screen_image = nullptr;
BITMAP* last_image = nullptr;
BITMAP* last_image2 = nullptr;
BITMAP* companion_cube_bottom_left_image = nullptr;
BITMAP* companion_cube_bottom_right_image = nullptr;
BITMAP* companion_cube_top_left_image = nullptr;
BITMAP* companion_cube_top_right_image = nullptr;
BITMAP* scene_image_1 = nullptr;
BITMAP* scene_image_2 = nullptr;
BITMAP* group_image = nullptr;
BITMAP* storage_cube_image = nullptr;
BITMAP* cache_image = nullptr;
BITMAP* splash_image = nullptr;
SAMPLE* music_sample = nullptr;
SAMPLE* teleport_sound = nullptr;

const std::array<ImageEntry, IMAGE_COUNT> image_catalogue = {{
    {"gfx/cheating_image.bmp", &cheating_image},
    {"gfx/flash_image.bmp", &flash_image},
    {"gfx/flash_red_image.bmp", &flash_red_image},
    {"gfx/menu_image.bmp", &menu_image},
    {"gfx/menu_image_alt.bmp", &menu_image_alt},
    {"gfx/slime_image.bmp", &slime_image},
    {"gfx/wall_east_image.bmp", &wall_east_image},
    {"gfx/wall_west_image.bmp", &wall_west_image},
    {"gfx/wall_south_image.bmp", &wall_south_image},
    {"gfx/wall_north_image.bmp", &wall_north_image},
    {"gfx/wall_top_right_image.bmp", &wall_top_right_image},
    {"gfx/wall_bottom_right_image.bmp", &wall_bottom_right_image},
    {"gfx/wall_top_left_image.bmp", &wall_top_left_image},
    {"gfx/wall_bottom_left_image.bmp", &wall_bottom_left_image},
    {"gfx/wall_corner_top_left_image.bmp", &wall_corner_top_left_image},
    {"gfx/wall_corner_top_right_image.bmp", &wall_corner_top_right_image},
    {"gfx/wall_corner_bottom_left_image.bmp", &wall_corner_bottom_left_image},
    {"gfx/wall_corner_bottom_right_image.bmp", &wall_corner_bottom_right_image},
    {"gfx/wall_fill_image.bmp", &wall_fill_image},
    {"gfx/floor_tile_image.bmp", &floor_tile_image},
    {"gfx/teleport_tile_image.bmp", &teleport_tile_image},
    {"gfx/button_image.bmp", &button_image},
    {"gfx/button_pressed_image.bmp", &button_pressed_image},
    {"gfx/core/core_north_image.bmp", &core_north_image},
    {"gfx/core/core_south_image.bmp", &core_south_image},
    {"gfx/core/core_east_image.bmp", &core_east_image},
    {"gfx/core/core_west_image.bmp", &core_west_image},
    {"gfx/arrow_up_image.bmp", &arrow_up_image},
    {"gfx/arrow_down_image.bmp", &arrow_down_image},
    {"gfx/arrow_right_image.bmp", &arrow_right_image},
    {"gfx/title_screen_image.bmp", &title_screen_image},
    {"gfx/last_image.bmp", &last_image},
    {"gfx/last_image2.bmp", &last_image2},
    {"gfx/companion_cube_bottom_left_image.bmp", &companion_cube_bottom_left_image},
    {"gfx/companion_cube_bottom_right_image.bmp", &companion_cube_bottom_right_image},
    {"gfx/companion_cube_top_left_image.bmp", &companion_cube_top_left_image},
    {"gfx/companion_cube_top_right_image.bmp", &companion_cube_top_right_image},
    {"gfx/end_scene/scene_image_1.bmp", &scene_image_1},
    {"gfx/end_scene/scene_image_2.bmp", &scene_image_2},
    {"gfx/group.bmp", &group_image},
    {"gfx/storage_cube_image.bmp", &storage_cube_image},
    {"gfx/cache.bmp", &cache_image},
    {"gfx/wendle_splash_image.bmp", &splash_image},
}};

const std::array<SampleEntry, SAMPLE_COUNT> sample_catalogue = {{
    {"sfx/bgmusic.wav", &music_sample},
    {"sfx/teleport.wav", &teleport_sound},
}};
