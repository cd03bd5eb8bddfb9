// The tile drawing table: which images a cell of each tile code is painted with.
#include "level/level.h"
#include "render/render.h"
#include "shell/assets.h"

// Turns a tile code into one or two sprites on the target bitmap. paint_tile asks image_alone
// first, and a nullptr from there means that image_over_floor is asked next. The choice depends on
// level state as well as on the code, so a cell painted earlier does not change by itself when the
// switch is pressed.
static bool exits_open() {
    return has_switch == 0 || switch_pressed == 1;
}

// The single image of a code that paints alone, or nullptr.
static BITMAP* image_alone(int32_t code) {
    switch (code) {
        case TILE_FLOOR:
            return floor_tile_image;
        case TILE_WALL_WEST:
            return wall_west_image;
        case TILE_WALL_EAST:
            return wall_east_image;
        case TILE_WALL_NORTH:
            return wall_north_image;
        case TILE_WALL_SOUTH:
            return wall_south_image;
        case TILE_WALL_TOP_LEFT:
            return wall_top_left_image;
        case TILE_WALL_TOP_RIGHT:
            return wall_top_right_image;
        case TILE_WALL_BOTTOM_LEFT:
            return wall_bottom_left_image;
        case TILE_WALL_BOTTOM_RIGHT:
            return wall_bottom_right_image;
        case TILE_PLAYER:
            // The player's code has no picture of its own here; the figure comes from draw_player.
            return level == 3 ? teleport_tile_image : floor_tile_image;
        case TILE_EXIT:
            // A closed exit looks just like floor. As the tile layer is not repainted each frame,
            // redraw_open_exits has to show the change once the switch is pressed.
            return exits_open() ? teleport_tile_image : floor_tile_image;
        case TILE_CORNER_TOP_LEFT:
            return wall_corner_top_left_image;
        case TILE_CORNER_TOP_RIGHT:
            return wall_corner_top_right_image;
        case TILE_CORNER_BOTTOM_LEFT:
            return wall_corner_bottom_left_image;
        case TILE_CORNER_BOTTOM_RIGHT:
            return wall_corner_bottom_right_image;
        case TILE_WALL_FILL:
            return wall_fill_image;
        case TILE_BLOOD:
            return slime_image;
        default:
            return nullptr;
    }
}

// The image painted over floor for a code that has floor under it, or nullptr.
static BITMAP* image_over_floor(int32_t code) {
    switch (code) {
        case TILE_CUBE_TOP_LEFT:
            return companion_cube_top_left_image;
        case TILE_CUBE_TOP_RIGHT:
            return companion_cube_top_right_image;
        case TILE_CUBE_BOTTOM_LEFT:
            return companion_cube_bottom_left_image;
        case TILE_CUBE_BOTTOM_RIGHT:
            return companion_cube_bottom_right_image;
        case TILE_STATUE:
            // The same image that render_frame draws at each listed statue position, so a statue
            // looks alike in both passes.
            return storage_cube_image;
        case TILE_SWITCH:
            // The pressed state is read at the moment of painting; render_frame draws the button
            // again each frame and so keeps it current.
            return switch_pressed == 1 ? button_pressed_image : button_image;
        default:
            return nullptr;
    }
}

void paint_tile(BITMAP* target, int32_t code, int col, int row) {
    const int x = col * TILE_SIZE, y = row * TILE_SIZE;
    // For TILE_STATUE, image_alone gives nullptr and image_over_floor gives the cube, so floor and
    // cube are drawn. A code unknown to both leaves the old pixels in place.
    if (BITMAP* alone = image_alone(code)) {
        draw_sprite(target, alone, x, y);
    } else if (BITMAP* over = image_over_floor(code)) {
        // Floor has to go first: draw_sprite skips pixels in the mask colour, and whatever was
        // there before would show through them.
        draw_sprite(target, floor_tile_image, x, y);
        draw_sprite(target, over, x, y);
    }
}
