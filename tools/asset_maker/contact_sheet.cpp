// The review sheet: every cell image at 4x, wall shapes built from the pieces, a sample room, and
// every full-screen picture at its size (magenta shown as a checkerboard).
#include "art.h"
#include "wall_pieces.h"

constexpr int SHEET_W = 1960;
constexpr int SHEET_H = 3080;

static void draw_checker(BITMAP* dst, int x, int y, int w, int h) {
    for (int yy = 0; yy < h; yy += 8)
        for (int xx = 0; xx < w; xx += 8)
            rectfill(dst, x + xx, y + yy, x + std::min(xx + 7, w - 1), y + std::min(yy + 7, h - 1),
                     ((xx + yy) / 8) % 2 ? makecol32(150, 150, 150) : makecol32(110, 110, 110));
}

// A picture over a checkerboard, so that its transparent parts show.
static void place(BITMAP* sheet, BITMAP* pic, int x, int y, int scale) {
    draw_checker(sheet, x, y, pic->w * scale, pic->h * scale);
    if (scale == 1)
        draw_sprite(sheet, pic, x, y);
    else
        masked_stretch_blit(pic, sheet, 0, 0, pic->w, pic->h, x, y, pic->w * scale, pic->h * scale);
}

// A room in the game's tile characters, '#' for wall (each wall cell takes the piece that fits),
// painted the way the game paints it: floor under the pieces that stand on it.
static const std::vector<std::string> sample_room = {
    "######################", "#....................#", "#.9...###......:..G..#",
    "#.....###............#", "#..G......s..CD..r...#", "#............EF......#",
    "######################",
};

static BITMAP* (*const cube_quarters[4])() = {
    draw_companion_cube_top_left_image, draw_companion_cube_top_right_image,
    draw_companion_cube_bottom_left_image, draw_companion_cube_bottom_right_image};

// The image painted alone at a cell, and the one painted over floor there (either may be null).
static void cell_images(const std::vector<std::string>& room, int col, int row, BITMAP** alone,
                        BITMAP** over) {
    const char c = room[row][col];
    *alone = *over = nullptr;
    if (c == '#') *alone = draw_wall_piece_image(wall_piece_for(wall_neighbours(room, col, row)));
    if (c == ':') *alone = draw_teleport_tile_image();
    if (c == 's') *alone = draw_slime_image();
    if (c == 'G') *over = draw_storage_cube_image();
    if (c == 'r') *over = draw_button_image();
    if (c == '9') *over = draw_core_east_image();
    if (c >= 'C' && c <= 'F') *over = cube_quarters[c - 'C']();
}

static void draw_sample_room(BITMAP* dst, int x0, int y0, int scale) {
    const int rows = static_cast<int>(sample_room.size());
    const int cols = static_cast<int>(sample_room[0].size());
    BITMAP* room = new_image(cols * 16, rows * 16);
    BITMAP* floor = draw_floor_tile_image();
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            BITMAP *alone, *over;
            cell_images(sample_room, col, row, &alone, &over);
            draw_sprite(room, alone ? alone : floor, col * 16, row * 16);
            if (over) draw_sprite(room, over, col * 16, row * 16);
            if (alone) destroy_bitmap(alone);
            if (over) destroy_bitmap(over);
        }
    destroy_bitmap(floor);
    place(dst, room, x0, y0, scale);
    destroy_bitmap(room);
}

// Wall shapes laid out from the pieces that the rooms' wall rule picks.
static void draw_piece_shapes(BITMAP* dst, int x0, int y0, int scale) {
    const std::vector<std::string> shape = {
        "....................", ".####.....#######...", ".####.....#######...",
        ".##########...###...", ".##########...###...", "......####....###...",
        "......####..........", "....................",
    };
    BITMAP* pic = new_image(20 * 16, 8 * 16);
    BITMAP* floor = draw_floor_tile_image();
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 20; ++col) {
            const char code =
                shape[row][col] == '#' ? wall_piece_for(wall_neighbours(shape, col, row)) : 0;
            BITMAP* b = code ? draw_wall_piece_image(code) : nullptr;
            draw_sprite(pic, b ? b : floor, col * 16, row * 16);
            if (b) destroy_bitmap(b);
        }
    destroy_bitmap(floor);
    place(dst, pic, x0, y0, scale);
    destroy_bitmap(pic);
}

BITMAP* draw_contact_sheet() {
    BITMAP* sheet = create_bitmap_ex(32, SHEET_W, SHEET_H);
    clear_to_color(sheet, makecol32(24, 24, 24));
    int x = 8, y = 8;
    std::vector<const Picture*> big;
    for (const Picture& p : pictures) {
        BITMAP* pic = p.draw();
        if (pic->w <= 37) {
            place(sheet, pic, x, y, 4);
            x += pic->w * 4 + 8;
            if (x > SHEET_W - 160) {
                x = 8;
                y += 160;
            }
        } else {
            big.push_back(&p);
        }
        destroy_bitmap(pic);
    }
    y += 170;
    draw_sample_room(sheet, 8, y, 3);
    draw_sample_room(sheet, 22 * 16 * 3 + 24, y, 1);
    y += 7 * 16 * 3 + 16;
    draw_piece_shapes(sheet, 8, y, 3);
    y += 8 * 16 * 3 + 16;
    x = 8;
    for (const Picture* p : big) {
        BITMAP* pic = p->draw();
        place(sheet, pic, x, y, 1);
        textout_ex(sheet, font, p->path, x, y + 481, makecol32(220, 220, 220), -1);
        destroy_bitmap(pic);
        x += 648;
        if (x > SHEET_W - 640) {
            x = 8;
            y += 496;
        }
    }
    return sheet;
}
