// Every picture and sound of the game, in loading order, as X(handle, path): the handle the
// game draws with and the file, relative to the data folder, that it is loaded from. The game's
// catalogue, the asset maker (which draws each picture with draw_<handle>) and the build (which
// reads the quoted paths from this file) all take them from here, so a new picture is one line.
#pragma once

// Both lists generate code: a user passes a macro as X, and it is expanded once per entry.
// assets.h makes the extern handles from them and counts entries by adding 1 for each;
// asset_catalogue.cpp makes the null handles and the rows of path and handle address. load_assets
// walks those rows in this order and exits at the first file it cannot load, so the order decides
// which of several bad files is named. A handle must be a unique identifier. Each entry but the
// last needs its trailing backslash, and a line comment between entries would swallow the rest,
// because the lines are joined first.
#define PLINTH_PICTURES(X)                                                            \
    X(cheating_image, "gfx/cheating_image.bmp")                                       \
    X(flash_image, "gfx/flash_image.bmp")                                             \
    X(flash_red_image, "gfx/flash_red_image.bmp")                                     \
    X(menu_image, "gfx/menu_image.bmp")                                               \
    X(menu_image_alt, "gfx/menu_image_alt.bmp")                                       \
    X(slime_image, "gfx/slime_image.bmp")                                             \
    X(wall_east_image, "gfx/wall_east_image.bmp")                                     \
    X(wall_west_image, "gfx/wall_west_image.bmp")                                     \
    X(wall_south_image, "gfx/wall_south_image.bmp")                                   \
    X(wall_north_image, "gfx/wall_north_image.bmp")                                   \
    X(wall_top_right_image, "gfx/wall_top_right_image.bmp")                           \
    X(wall_bottom_right_image, "gfx/wall_bottom_right_image.bmp")                     \
    X(wall_top_left_image, "gfx/wall_top_left_image.bmp")                             \
    X(wall_bottom_left_image, "gfx/wall_bottom_left_image.bmp")                       \
    X(wall_corner_top_left_image, "gfx/wall_corner_top_left_image.bmp")               \
    X(wall_corner_top_right_image, "gfx/wall_corner_top_right_image.bmp")             \
    X(wall_corner_bottom_left_image, "gfx/wall_corner_bottom_left_image.bmp")         \
    X(wall_corner_bottom_right_image, "gfx/wall_corner_bottom_right_image.bmp")       \
    X(wall_fill_image, "gfx/wall_fill_image.bmp")                                     \
    X(floor_tile_image, "gfx/floor_tile_image.bmp")                                   \
    X(teleport_tile_image, "gfx/teleport_tile_image.bmp")                             \
    X(button_image, "gfx/button_image.bmp")                                           \
    X(button_pressed_image, "gfx/button_pressed_image.bmp")                           \
    X(core_north_image, "gfx/core/core_north_image.bmp")                              \
    X(core_south_image, "gfx/core/core_south_image.bmp")                              \
    X(core_east_image, "gfx/core/core_east_image.bmp")                                \
    X(core_west_image, "gfx/core/core_west_image.bmp")                                \
    X(arrow_up_image, "gfx/arrow_up_image.bmp")                                       \
    X(arrow_down_image, "gfx/arrow_down_image.bmp")                                   \
    X(arrow_right_image, "gfx/arrow_right_image.bmp")                                 \
    X(title_screen_image, "gfx/title_screen_image.bmp")                               \
    X(last_image, "gfx/last_image.bmp")                                               \
    X(last_image2, "gfx/last_image2.bmp")                                             \
    X(companion_cube_bottom_left_image, "gfx/companion_cube_bottom_left_image.bmp")   \
    X(companion_cube_bottom_right_image, "gfx/companion_cube_bottom_right_image.bmp") \
    X(companion_cube_top_left_image, "gfx/companion_cube_top_left_image.bmp")         \
    X(companion_cube_top_right_image, "gfx/companion_cube_top_right_image.bmp")       \
    X(scene_image_1, "gfx/end_scene/scene_image_1.bmp")                               \
    X(scene_image_2, "gfx/end_scene/scene_image_2.bmp")                               \
    X(group_image, "gfx/group.bmp")                                                   \
    X(storage_cube_image, "gfx/storage_cube_image.bmp")                               \
    X(cache_image, "gfx/cache.bmp")                                                   \
    X(splash_image, "gfx/wendle_splash_image.bmp")

// Sounds are listed apart from pictures because their handles are SAMPLE pointers filled by
// load_wav, while picture handles are BITMAP pointers filled by load_bitmap. The counts follow the
// lists by themselves: these two entries expand to 0 +1 +1, so SAMPLE_COUNT is 2 and
// sample_catalogue has two rows. load_assets reaches this list only after the whole picture list
// has loaded, so a missing sound is reported only when no picture failed. Until then both handles
// are null, which is why start_music and end_level, which play them, have to come after start_up.
#define PLINTH_SOUNDS(X)               \
    X(music_sample, "sfx/bgmusic.wav") \
    X(teleport_sound, "sfx/teleport.wav")
