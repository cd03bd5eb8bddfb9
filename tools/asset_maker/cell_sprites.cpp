// The 16x16 cell sprites of the rooms (and the 32x32 cube picture cut into its four quarters).
// '.' is transparent: only the pieces that the game paints over floor use it.
#include "art.h"

// One flagstone per cell, so the grid of the room reads without competing with the pieces.
const Grid floor_grid = {
    "gggggggggggggggg", "gFFFFFFFFFFFFFFf", "gFffffffffffffff", "gFfffffffffdffff",
    "gFffffffffffffff", "gFfffdffffffffff", "gFffffffffffffff", "gFfffffffffffdff",
    "gFffffffffffffff", "gFffffffffffffff", "gFffdfffffffffff", "gFfffffffffdffff",
    "gFffffffffffffff", "gFfffffdffffffff", "gFffffffffffffff", "gfffffffffffffff",
};

// The open exit: a wrapped sweet on a glowing purple pad ("the candy").
const Grid exit_grid = {
    "jjjjjjjjjjjjjjjj", "jjjjjjjjjjjjjYjj", "jjYjjjjjjjjjjjjj", "jjjjjjJJJJjjjjjj",
    "kkjjjJkkkkJjjjkk", "kYkjJkHPPpkJjkYk", "kyYkkHPPppPkkYyk", "kyyykPPppPPkyyyk",
    "kyyokPppPPpkoyyk", "kookkppPPppkkook", "kokjJkPPppkJjkok", "kkjjjJkkkkJjjjkk",
    "jjjjjjJJJJjjjjjj", "jjjjjjjjjjjjYjjj", "jjjYjjjjjjjjjjjj", "jjjjjjjjjjjjjjjj",
};

// The switch, up: a golden dome standing on a steel plate (gold, so that it never reads as blood).
const Grid button_grid = {
    "................", "................", "..kkkkkkkkkkkk..", "..kAAAkkkkAAak..",
    "..kAAkYHYykAak..", "..kAkYHYyyykak..", "..kAkYYyyyykak..", "..kAkyyyyyokak..",
    "..kAkoyyyookak..", "..kAAkooookaak..", "..kAAakkkkaaak..", "..kAAAaaaaaaak..",
    "..kaaaaaaaaaak..", "..kkkkkkkkkkkk..", "................", "................",
};

// The switch, pressed: the dome sunk flat into the plate and lit green.
const Grid button_pressed_grid = {
    "................", "................", "..kkkkkkkkkkkk..", "..kAAAAAAAAAak..",
    "..kAAAAAAAAAak..", "..kAAAkkkkAAak..", "..kAAkNNnnkAak..", "..kAkNHNnnnkak..",
    "..kAknNnnnnkak..", "..kAAknnnnkaak..", "..kAAAkkkkaaak..", "..kAAAAaaaaaak..",
    "..kaaaaaaaaaak..", "..kkkkkkkkkkkk..", "................", "................",
};

// Blood: a glossy pool with splashes, painted over the floor flagstone (the game paints it alone).
const Grid blood_grid = {
    "................", "...r.......rr...", "..rlr..rr.rRRr..", "...r..rRRrRRRr..",
    "....rrRRRRRRRRr.", "...rRRRLLRRRRRr.", ".rrRRRLlRRRRRRRr", "rlRRRRlRRRRRRRr.",
    ".rRRRRRRRRRRRRr.", "..rRRRRRRRRRRRRr", "..rRRRRRRRRRRlr.", "...rRRRRRRRRRr..",
    "..rrRRRrRRRRr...", ".rRr.rr.rrrr.r..", "..r..........rl.", "................",
};

// The statue: a sand-stone block with an engraved top and a shaded front face.
const Grid statue_grid = {
    ".kkkkkkkkkkkkkk.", "kOUUUUUUUUUUUUuk", "kUuuuuuuuuuuuuQk", "kUuuQQQQQQQQuuQk",
    "kUuuQuuuuuuUuuQk", "kUuuQuuuuuuUuuQk", "kUuuQuuuuuuUuuQk", "kUuuQuuuuuuUuuQk",
    "kUuuQUUUUUUUuuQk", "kUuuuuuuuuuuuuQk", "kQQQQQQQQQQQQQqk", "kQqQQQQQQQQQQqqk",
    "kQQQqQQQQQqQQQqk", "kqQQQQQQQQQQQQqk", "kqqqqqqqqqqqqqqk", ".kkkkkkkkkkkkkk.",
};

// The cube picture, 32x32: a candy box tied with a golden ribbon. The rooms lay its quarters out
// as top-left, top-right over bottom-left, bottom-right.
const Grid cube_grid = {
    "................................", ".........kkkk......kkkk.........",
    "........kYYyyk....kyyYYk........", ".......kYykkyyk..kyykkyYk.......",
    ".......kyk..kyykkyyk..kyk.......", ".......kyykkyyoYYoyykkyok.......",
    "........kooookyyyykooook........", ".kkkkkkkkkkkkkoyyokkkkkkkkkkkkk.",
    ".kHPPPPPPPPPPPyYyoPPPPPPPPPPPPk.", ".kPPPPPPPPPPPPyYyoPPPPPPPPPPPpk.",
    ".kppppppppppppyyyoppppppppppppk.", ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.",
    "..kPppppppppppyYyoppppppppppJk..", "..kPppppppppppyYyoppppppppppJk..",
    "..kPppPpppPpppyYyoppppPpppPpJk..", "..kPppppppppppyYyoppppppppppJk..",
    "..kPppppppppppyYyoppppppppppJk..", "..kPppppPpppppyYyopppppPppppJk..",
    "..kPppppppppppyYyoppppppppppJk..", "..kPppppppppppyYyoppppppppppJk..",
    "..kPppPpppPpppyYyoppppPpppPpJk..", "..kPppppppppppyYyoppppppppppJk..",
    "..kPppppppppppyYyoppppppppppJk..", "..kPppppPpppppyYyopppppPppppJk..",
    "..kPppppppppppyYyoppppppppppJk..", "..kPppppppppppyYyoppppppppppJk..",
    "..kPppPpppPpppyYyoppppPpppPpJk..", "..kPppppppppppyYyoppppppppppJk..",
    "..kPppppppppppyYyoppppppppppJk..", "..kJJJJJJJJJJJooooJJJJJJJJJJJk..",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkk..", "................................",
};

// The menu cursor; the two unused arrows are the same arrow turned.
const Grid arrow_right_grid = {
    "................", "................", "......kk........", "......kYk.......",
    "......kyYk......", "kkkkkkkyyYk.....", "kYYYYYYyyyYk....", "kyyyyyyyyyyYk...",
    "kyyyyyyyyyyok...", "koooooooyyok....", "kkkkkkkyyok.....", "......kyok......",
    "......kok.......", "......kk........", "................", "................",
};

BITMAP* draw_floor_tile_image() {
    return image_of_grid(floor_grid);
}
BITMAP* draw_teleport_tile_image() {
    return image_of_grid(exit_grid);
}
BITMAP* draw_button_image() {
    return image_of_grid(button_grid);
}
BITMAP* draw_button_pressed_image() {
    return image_of_grid(button_pressed_grid);
}
BITMAP* draw_storage_cube_image() {
    return image_of_grid(statue_grid);
}

BITMAP* draw_slime_image() {
    BITMAP* bmp = image_of_grid(floor_grid);
    paint_grid(bmp, blood_grid, 0, 0);
    return bmp;
}

BITMAP* draw_companion_cube_top_left_image() {
    return image_of_grid(cut_grid(cube_grid, 0, 0, 16, 16));
}
BITMAP* draw_companion_cube_top_right_image() {
    return image_of_grid(cut_grid(cube_grid, 16, 0, 16, 16));
}
BITMAP* draw_companion_cube_bottom_left_image() {
    return image_of_grid(cut_grid(cube_grid, 0, 16, 16, 16));
}
BITMAP* draw_companion_cube_bottom_right_image() {
    return image_of_grid(cut_grid(cube_grid, 16, 16, 16, 16));
}

BITMAP* draw_arrow_right_image() {
    return image_of_grid(arrow_right_grid);
}
BITMAP* draw_arrow_down_image() {
    return image_of_grid(turn_clockwise(arrow_right_grid, 1));
}
BITMAP* draw_arrow_up_image() {
    return image_of_grid(turn_clockwise(arrow_right_grid, 3));
}
