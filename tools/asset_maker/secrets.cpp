// The pictures that only the curious see: the team picture of the cheat mode, the hidden cache
// of room 3, and the cheat badge.
#include "art.h"

// Paints three separate pictures in memory, each in a function that makes its own bitmap, draws
// from back to front so that later calls cover earlier ones, and returns the bitmap for the caller
// to destroy. Colours are picked by one-letter keys, both in the drawing calls and in the chest's
// grid. The functions share no changing state, so they can be called in any order.
struct TeamMember {
    const char* role;
    Rgb body;
    int plinth_height;
    char facing;
};

BITMAP* draw_group_image() {
    BITMAP* bmp = new_image(640, 480);
    fill_vertical_gradient(bmp, 0, 0, 639, 479, rgb_of_key('M'), rgb_of_key('j'));
    draw_starfield(bmp, 200, 33);
    draw_big_text_shadowed(bmp, "the plinth team", 320, 36, 4, rgb_of_key('Y'), rgb_of_key('k'));
    const TeamMember team[] = {
        {"rooms", rgb_of_key('o'), 90, 'e'}, {"rules", rgb_of_key('N'), 120, 's'},
        {"lead", rgb_of_key('C'), 160, 's'}, {"art", rgb_of_key('P'), 120, 's'},
        {"sound", rgb_of_key('y'), 90, 'w'},
    };
    const int ground = 400;
    rectfill(bmp, 0, ground, 639, 479, colour_of_key('K'));
    hline(bmp, 0, ground, 639, colour_of_key('k'));
    // The bound must match the number of rows in team. The centres run 80, 200, 320, 440, 560, so
    // the third member stands in the middle of the picture.
    for (int i = 0; i < 5; ++i) {
        const int cx = 80 + i * 120;
        const TeamMember& m = team[i];
        // Plinth and figure share the same top: a height of 160 puts it at y = 400 - 160 = 240,
        // with the foot on the ground line.
        draw_plinth(bmp, cx, ground - m.plinth_height, 70, m.plinth_height);
        draw_core_standing(bmp, cx, ground - m.plinth_height, 4, m.facing, m.body);
        draw_big_text_centre(bmp, m.role, cx, ground + 20, 2, rgb_of_key('h'));
    }
    draw_big_text_centre(bmp, "made with care, one cell at a time", 320, 450, 1, rgb_of_key('h'));
    return bmp;
}

// The cache: an open chest heaped with candy and gold, 32x24 cells drawn 7 pixels each.
static const Grid chest_grid = {
    "................................", "...kkkkkkkkkkkkkkkkkkkkkkkkkk...",
    "..kYyyyyyyyyyyyyyyyyyyyyyyyyyk..", "..kyqqqqqqqqqqqqqqqqqqqqqqqqyk..",
    "..kyqqKKKKKKKKKKKKKKKKKKKKqqyk..", "..kyqqKKKKKKKKKKKKKKKKKKKKqqyk..",
    "..kyqqKKKKKYYyPHHoooyKKKKKqqyk..", "..kyqqKKyPHooooypPpyyHYyKKqqyk..",
    "..kyqqooooypPHyyyYHoPpyyYyqqyk..", "..kykypPpyyyYyoPpyyYyyYpyYykyk..",
    "..kyyyyYyoPpyyYyyYpyYyYYYyPPyk..", ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.",
    ".kyyyyyyyyyyyyyyyyyyyyyyyyyyyyk.", ".kooooooooooooooooooooooooooook.",
    ".kQQQyoQQQQQQkkkkkkQQQQQQyoQQQk.", ".kqqqyoqqqqqqkYYyykqqqqqqyoqqqk.",
    ".kQQQyoQQQQQQkykkykQQQQQQyoQQQk.", ".kQQQyoQQQQQQkykkykQQQQQQyoQQQk.",
    ".kQQQyoQQQQQQkykyykQQQQQQyoQQQk.", ".kqqqyoqqqqqqkooookqqqqqqyoqqqk.",
    ".kQQQyoQQQQQQkkkkkkQQQQQQyoQQQk.", ".kQQQyoQQQQQQQQQQQQQQQQQQyoQQQk.",
    ".kqqqyoqqqqqqqqqqqqqqqqqqyoqqqk.", ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.",
};

// An open chest in a dark vault, lighting the stones round it.
BITMAP* draw_cache_image() {
    BITMAP* bmp = new_image(640, 480);
    BITMAP* fill = draw_wall_piece_image('?');
    // One 16-pixel piece repeated 40 by 30 times covers 640x480 exactly; it can be destroyed once
    // the loop ends, since its pixels are copied.
    for (int y = 0; y < 480; y += 16)
        for (int x = 0; x < 640; x += 16) draw_sprite(bmp, fill, x, y);
    destroy_bitmap(fill);
    // Each pixel is read back and mixed 0.55 of the way to 'k', so this must come before the glow
    // and the chest, or they would be darkened too.
    for (int y = 0; y < 480; ++y)  // the vault is dim away from the chest
        for (int x = 0; x < 640; ++x) {
            const int c = getpixel(bmp, x, y);
            putpixel(bmp, x, y,
                     colour(mix({getr32(c), getg32(c), getb32(c)}, rgb_of_key('k'), 0.55)));
        }
    add_glow(bmp, 320, 250, 300, rgb_of_key('y'), 0.75);
    ellipsefill(bmp, 320, 334, 132, 10, colour(mix(rgb_of_key('k'), rgb_of_key('o'), 0.25)));
    // Centred on (320, 250) like the glow: 224x168 pixels from (208, 166), so the last row is y =
    // 333 and the chest covers the upper half of the shadow drawn at 334.
    paint_grid_scaled(bmp, chest_grid, 320 - 16 * 7, 250 - 12 * 7, 7);
    const int glints[][3] = {{180, 150, 6}, {470, 170, 8}, {250, 110, 4}, {420, 120, 5},
                             {150, 260, 4}, {500, 280, 5}, {320, 96, 7}};
    for (const auto& g : glints) draw_sparkle(bmp, g[0], g[1], g[2], rgb_of_key('Y'));
    draw_big_text_shadowed(bmp, "You found the hidden cache!", 320, 28, 2, rgb_of_key('Y'),
                           rgb_of_key('k'));
    draw_big_text_shadowed(bmp, "four statues, four secret places", 320, 440, 2, rgb_of_key('h'),
                           rgb_of_key('k'));
    return bmp;
}

// A round red seal reading CHEAT, for the bottom right corner of the room.
BITMAP* draw_cheating_image() {
    BITMAP* bmp = new_image(37, 37);
    // Radius 18 about pixel 18 spans 0 to 36, the full 37 pixels; the corners keep the new image's
    // background.
    circlefill(bmp, 18, 18, 18, colour_of_key('k'));
    circlefill(bmp, 18, 18, 16, colour_of_key('b'));
    circle(bmp, 18, 18, 13, colour_of_key('B'));
    rectfill(bmp, 3, 14, 33, 22, colour_of_key('k'));
    draw_tiny_text(bmp, "CHEAT", 9, 16, 1, rgb_of_key('Y'));
    return bmp;
}
