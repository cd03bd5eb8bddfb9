// The ending: the core leaves the last room, finds its pedestal at dawn, and "THE END" blinks
// over the night.
#include "art.h"

// The last room's door stands open on the dawn; the core walks into the light.
BITMAP* draw_scene_image_1() {
    BITMAP* bmp = new_image(640, 480);
    BITMAP* fill = draw_wall_piece_image('?');
    BITMAP* face = draw_wall_piece_image('4');
    BITMAP* floor = draw_floor_tile_image();
    for (int y = 0; y < 480; y += 16)
        for (int x = 0; x < 640; x += 16)
            draw_sprite(bmp, y < 304 ? fill : y == 304 ? face : floor, x, y);
    // the doorway, full of morning light
    rectfill(bmp, 236, 90, 404, 320, colour_of_key('k'));
    set_clip_rect(bmp, 242, 96, 398, 319);
    fill_vertical_gradient(bmp, 242, 96, 398, 290, rgb_of_key('P'), rgb_of_key('Y'));
    circlefill(bmp, 320, 290, 36, colour_of_key('H'));
    ellipsefill(bmp, 300, 330, 150, 44, colour(mix(rgb_of_key('Y'), rgb_of_key('n'), 0.5)));
    set_clip_rect(bmp, 0, 0, 639, 479);
    // light spilling onto the floor, and the room beyond it in shadow
    for (int y = 321; y < 480; ++y) {
        const double t = (y - 321) / 158.0;
        for (int x = static_cast<int>(242 - 122 * t); x <= static_cast<int>(398 + 122 * t); ++x) {
            const int c = getpixel(bmp, x, y);
            putpixel(bmp, x, y,
                     colour(mix({getr32(c), getg32(c), getb32(c)}, rgb_of_key('Y'), 0.3)));
        }
    }
    add_glow(bmp, 320, 330, 160, rgb_of_key('Y'), 0.35);
    BITMAP* statue = draw_storage_cube_image();
    BITMAP* pressed = draw_button_pressed_image();
    stretch_sprite(bmp, statue, 64, 360, 48, 48);
    stretch_sprite(bmp, statue, 540, 400, 48, 48);
    stretch_sprite(bmp, pressed, 120, 420, 48, 48);
    stretch_sprite(bmp, statue, 120, 412, 48, 48);
    draw_core_standing(bmp, 320, 420, 4, 'n', rgb_of_key('C'));
    destroy_bitmap(statue);
    destroy_bitmap(pressed);
    destroy_bitmap(fill);
    destroy_bitmap(face);
    destroy_bitmap(floor);
    return bmp;
}

// Outside at dawn: the core stands on its own plinth on a hill.
BITMAP* draw_scene_image_2() {
    BITMAP* bmp = new_image(640, 480);
    fill_vertical_gradient(bmp, 0, 0, 639, 300, rgb_of_key('J'), rgb_of_key('o'));
    fill_vertical_gradient(bmp, 0, 300, 639, 479, rgb_of_key('o'), rgb_of_key('Y'));
    circlefill(bmp, 470, 330, 60, colour_of_key('Y'));
    circlefill(bmp, 470, 330, 48, colour_of_key('H'));
    ellipsefill(bmp, 160, 470, 420, 160, colour(mix(rgb_of_key('n'), rgb_of_key('k'), 0.5)));
    ellipsefill(bmp, 560, 480, 300, 140, colour(mix(rgb_of_key('n'), rgb_of_key('k'), 0.3)));
    ellipsefill(bmp, 320, 520, 360, 150, colour_of_key('n'));
    draw_plinth(bmp, 300, 270, 90, 120);
    draw_core_standing(bmp, 300, 270, 5, 's', rgb_of_key('C'));
    draw_big_text_shadowed(bmp, "Home at last.", 320, 420, 3, rgb_of_key('H'), rgb_of_key('k'));
    return bmp;
}

// The blink background: night over the hill, the core resting on its plinth.
BITMAP* draw_last_image2() {
    BITMAP* bmp = new_image(640, 480);
    fill_vertical_gradient(bmp, 0, 0, 639, 479, rgb_of_key('k'), rgb_of_key('J'));
    draw_starfield(bmp, 380, 21);
    ellipsefill(bmp, 320, 540, 420, 150, colour(mix(rgb_of_key('n'), rgb_of_key('k'), 0.6)));
    draw_plinth(bmp, 320, 300, 90, 120);
    draw_core_standing(bmp, 320, 300, 5, 's', rgb_of_key('C'));
    draw_big_text_centre(bmp, "thank you for playing", 320, 446, 2, rgb_of_key('h'));
    return bmp;
}

// The blinking part alone: "THE END" and the core's glow; everything else is transparent.
BITMAP* draw_last_image() {
    BITMAP* bmp = new_image(640, 480);
    draw_big_text_shadowed(bmp, "THE END", 320, 90, 9, rgb_of_key('Y'), rgb_of_key('o'));
    circle(bmp, 320, 266, 50, colour_of_key('Y'));
    circle(bmp, 320, 266, 54, colour_of_key('y'));
    const int glints[][3] = {{110, 70, 6}, {540, 60, 7},  {240, 200, 4}, {400, 210, 5},
                             {80, 300, 5}, {570, 320, 6}, {320, 190, 3}};
    for (const auto& g : glints) draw_sparkle(bmp, g[0], g[1], g[2], rgb_of_key('Y'));
    return bmp;
}
