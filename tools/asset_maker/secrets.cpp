// The pictures that only the curious see: the team picture of the cheat mode, the hidden cache
// of room 3, and the cheat badge.
#include "art.h"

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
    for (int i = 0; i < 5; ++i) {
        const int cx = 80 + i * 120;
        const TeamMember& m = team[i];
        draw_plinth(bmp, cx, ground - m.plinth_height, 70, m.plinth_height);
        draw_core_standing(bmp, cx, ground - m.plinth_height, 4, m.facing, m.body);
        draw_big_text_centre(bmp, m.role, cx, ground + 20, 2, rgb_of_key('h'));
    }
    draw_big_text_centre(bmp, "made with care, one cell at a time", 320, 450, 1, rgb_of_key('h'));
    return bmp;
}

// An open chest in a vault, heaped with candy.
BITMAP* draw_cache_image() {
    BITMAP* bmp = new_image(640, 480);
    BITMAP* fill = draw_wall_piece_image('?');
    for (int y = 0; y < 480; y += 16)
        for (int x = 0; x < 640; x += 16) draw_sprite(bmp, fill, x, y);
    destroy_bitmap(fill);
    for (int r = 200; r > 0; r -= 5)
        circlefill(bmp, 320, 270, r,
                   colour(mix(rgb_of_key('w'), rgb_of_key('y'), 0.6 * (1 - r / 200.0))));
    // the chest
    const int k = colour_of_key('k');
    rectfill(bmp, 200, 250, 440, 380, k);
    rectfill(bmp, 204, 254, 436, 376, colour_of_key('Q'));
    for (int y = 270; y < 376; y += 22) hline(bmp, 204, y, 436, colour_of_key('q'));
    rectfill(bmp, 300, 250, 340, 376, colour_of_key('y'));
    rectfill(bmp, 306, 290, 334, 320, colour_of_key('o'));
    // the lid, thrown open
    rectfill(bmp, 200, 170, 440, 230, k);
    rectfill(bmp, 204, 174, 436, 226, colour_of_key('q'));
    rectfill(bmp, 300, 170, 340, 230, colour_of_key('o'));
    // the heap of candy
    BITMAP* candy = draw_teleport_tile_image();
    BITMAP* cube[4] = {draw_companion_cube_top_left_image(), draw_companion_cube_top_right_image(),
                       draw_companion_cube_bottom_left_image(),
                       draw_companion_cube_bottom_right_image()};
    const int heap[][2] = {{214, 226}, {250, 214}, {290, 222}, {330, 210}, {370, 220},
                           {404, 228}, {232, 240}, {312, 236}, {388, 242}};
    ellipsefill(bmp, 320, 250, 118, 26, colour_of_key('y'));
    ellipsefill(bmp, 320, 246, 104, 18, colour_of_key('Y'));
    for (const auto& p : heap) {
        masked_stretch_blit(candy, bmp, 3, 4, 13, 8, p[0] - 13, p[1] - 8, 26, 16);
    }
    for (int i = 0; i < 4; ++i)
        stretch_sprite(bmp, cube[i], 288 + (i % 2) * 32, 150 + (i / 2) * 32, 32, 32);
    destroy_bitmap(candy);
    for (BITMAP* b : cube) destroy_bitmap(b);
    draw_big_text_shadowed(bmp, "You found the hidden cache!", 320, 40, 2, rgb_of_key('Y'),
                           rgb_of_key('k'));
    draw_big_text_centre(bmp, "four statues, four secret places", 320, 420, 2, rgb_of_key('h'));
    return bmp;
}

// A round red seal reading CHEAT, for the bottom right corner of the room.
BITMAP* draw_cheating_image() {
    BITMAP* bmp = new_image(37, 37);
    circlefill(bmp, 18, 18, 18, colour_of_key('k'));
    circlefill(bmp, 18, 18, 16, colour_of_key('b'));
    circle(bmp, 18, 18, 13, colour_of_key('B'));
    rectfill(bmp, 3, 14, 33, 22, colour_of_key('k'));
    draw_tiny_text(bmp, "CHEAT", 9, 16, 1, rgb_of_key('Y'));
    return bmp;
}
