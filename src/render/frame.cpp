// One frame's painting and its present, the player, and the exits that open during a room.
#include "level/level.h"
#include "render/render.h"
#include "rules/rules.h"
#include "shell/assets.h"

// Composes each frame in backbuffer and copies it to the screen. The picture is kept between
// frames, so render_frame paints the tile layer only on request, draws the moving things over it,
// and wipes the player's old cell once the frame is shown. redraw_open_exits covers the one change
// to the tile layer that comes from pressing the switch.
const std::array<TutorialLine, TUTORIAL_LINE_COUNT> tutorial_lines = {{
    {1, "Use the arrow keys to move. Walk into the candy to exit the room.", 21, 21},
    {1, "Press left control to restart level.", 21, 41},
    {2, "Try walking into an edge of the room...", 5, 5},
    {3, "These are statues. Practice pushing them around.", 5, 5},
    {4, "A switch requires a statue to be place on top of it for the candy to appear.", 5, 5},
    {5, "Don't step into blood!", 21, 21},
}};

static void paint_tile_layer() {
    for (int row = 0; row < ROOM_ROWS; ++row)
        for (int col = 0; col < ROOM_COLS; ++col)
            paint_tile(backbuffer, tile_map[row][col], col, row);
}

static void paint_tutorial_text() {
    // Lines are picked by level number alone, so a command-line room would otherwise show the text
    // of whatever level is set.
    if (map_from_command_line == 1) return;
    for (const TutorialLine& line : tutorial_lines) {
        // The loop goes on after a match because level 1 has two lines. Background -1 keeps the
        // picture visible behind the letters.
        if (line.level == level)
            textout_ex(backbuffer, font, line.text, line.x, line.y, makecol(255, 255, 255), -1);
    }
}

void draw_player() {
    const int x = player_col * TILE_SIZE, y = player_row * TILE_SIZE;
    draw_sprite(backbuffer, floor_tile_image, x, y);
    // South is also the fallback: 's' has no case of its own below.
    BITMAP* core = core_south_image;
    switch (facing) {
        case 'n':
            core = core_north_image;
            break;
        case 'e':
            core = core_east_image;
            break;
        case 'w':
            core = core_west_image;
            break;
        default:
            break;
    }
    draw_sprite(backbuffer, core, x, y);
}

void render_frame() {
    if (tile_layer_pending) {
        paint_tile_layer();
        tile_layer_pending = 0;
    }
    // Drawn before the player and the statues, so that either one covers the button when it stands
    // there.
    draw_sprite(backbuffer, switch_pressed == 1 ? button_pressed_image : button_image, switch_x,
                switch_y);
    draw_player();
    for (int i = 0; i < statue_count && i < MAX_PAINTED_STATUES; ++i)
        draw_sprite(backbuffer, storage_cube_image, statue_cols[i] * TILE_SIZE,
                    statue_rows[i] * TILE_SIZE);
    acquire_screen();
    paint_tutorial_text();
    if (cheat_mode == 1) draw_sprite(backbuffer, cheating_image, CHEAT_OVERLAY_X, CHEAT_OVERLAY_Y);
    draw_sprite(screen, backbuffer, 0, 0);
    release_screen();
    // The screen already has its copy, so the player stays visible there. In tile_map the cell
    // becomes floor for the key step, until stamp_player_and_exits writes the player's code again.
    tile_map[player_row][player_col] = TILE_FLOOR;
    draw_sprite(backbuffer, floor_tile_image, player_col * TILE_SIZE, player_row * TILE_SIZE);
}

void redraw_open_exits() {
    // Without a switch, paint_tile has already painted the exits open.
    if (has_switch == 0 || switch_pressed == 0) return;
    for (int row = 0; row < ROOM_ROWS; ++row)
        for (int col = 0; col < ROOM_COLS; ++col)
            if (tile_map[row][col] == TILE_EXIT)
                draw_sprite(backbuffer, teleport_tile_image, col * TILE_SIZE, row * TILE_SIZE);
}
