// The player: a round teal core with a dark visor and two glowing eyes on the side it faces.
// The body is lit from the top left whatever the facing; only the visor turns.
#include "art.h"

const char CORE_EYE_KEY = 'E';

static const Grid core_body_grid = {
    "................", ".....kkkkkk.....", "...kkxxCCCCkk...", "..kxxCCCCCCCck..",
    "..kxCCCCCCCCck..", ".kxCCCCCCCCCCck.", ".kxCCCCCCCCCCck.", ".kCCCCCCCCCCCck.",
    ".kCCCCCCCCCCCck.", ".kCCCCCCCCCCcck.", ".kcCCCCCCCCCcck.", "..kcCCCCCCCcck..",
    "..kccCCCCCccck..", "...kkcccccckk...", ".....kkkkkk.....", "................",
};

// The visor as it sits when the core looks south (down the screen).
static const Grid core_visor_south_grid = {
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "...kkkkkkkkkk...", "..kkEEkkkkEEkk..", "..kkEHkkkkEHkk..",
    "...kkkkkkkkkk...", "................", "................", "................",
};

// Quarter turns clockwise that carry the south visor to each facing.
struct FacingTurn {
    char facing;
    int quarter_turns;
};
static const FacingTurn facing_turns[] = {{'s', 0}, {'w', 1}, {'n', 2}, {'e', 3}};

Grid core_grid(char facing) {
    Grid grid = core_body_grid;
    for (const FacingTurn& f : facing_turns) {
        if (f.facing != facing) continue;
        const Grid visor = turn_clockwise(core_visor_south_grid, f.quarter_turns);
        for (size_t y = 0; y < grid.size(); ++y)
            for (size_t x = 0; x < grid[y].size(); ++x)
                if (visor[y][x] != '.') grid[y][x] = visor[y][x];
    }
    return grid;
}

BITMAP* draw_core_north_image() {
    return image_of_grid(core_grid('n'));
}
BITMAP* draw_core_south_image() {
    return image_of_grid(core_grid('s'));
}
BITMAP* draw_core_east_image() {
    return image_of_grid(core_grid('e'));
}
BITMAP* draw_core_west_image() {
    return image_of_grid(core_grid('w'));
}
