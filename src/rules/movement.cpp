// Player movement: one cell per arrow key, judged by the target's tile class, wrapping at the
// room's edges, with room 10's rule on the right edge.
#include "level/level.h"
#include "rules/rules.h"

const std::array<Step, 4> steps = {{{0, -1, 'n'}, {0, 1, 's'}, {-1, 0, 'w'}, {1, 0, 'e'}}};

const Step& step_of(Direction direction) {
    return steps[static_cast<int>(direction)];
}

Direction direction_of_facing(char f) {
    for (int d = 0; d < static_cast<int>(steps.size()); ++d)
        if (steps[d].facing == f) return static_cast<Direction>(d);
    return Direction::down;
}

constexpr int WRAP_RULE_LEVEL = 10;
constexpr int WRAP_RULE_LAST_ROW = 24;
constexpr int WRAP_RULE_COL = 20;

enum class PlayerClass { floor, exit, statue, blood, blocking };

static PlayerClass player_class(int32_t code) {
    switch (code) {
        case TILE_FLOOR:
            return PlayerClass::floor;
        case TILE_EXIT:
        case TILE_CUBE_TOP_LEFT:
        case TILE_CUBE_TOP_RIGHT:
        case TILE_CUBE_BOTTOM_LEFT:
        case TILE_CUBE_BOTTOM_RIGHT:
            return PlayerClass::exit;
        case TILE_STATUE:
            return PlayerClass::statue;
        case TILE_BLOOD:
            return PlayerClass::blood;
        default:
            return PlayerClass::blocking;
    }
}

// A move across an edge onto a statue: a statue on the cell beyond cancels the move; a statue
// on the switch presses it. The whole list is always scanned.
static bool wrap_scan_lets_player_in(int beyond_col, int beyond_row) {
    bool cancelled = false;
    for (int i = 0; i < statue_count; ++i) {
        if (statue_cols[i] == beyond_col && statue_rows[i] == beyond_row)
            cancelled = true;
        else if (has_switch == 1 && statue_cols[i] == switch_col && statue_rows[i] == switch_row)
            switch_pressed = 1;
    }
    return !cancelled;
}

FrameOutcome die_in_blood() {
    level = level - 1;
    player_died = 1;
    return FrameOutcome::room_ends_now;
}

FrameOutcome move_player(Direction direction) {
    const Step step = step_of(direction);
    facing = step.facing;
    int col = player_col + step.dcol, row = player_row + step.drow;
    const bool across_edge = !inside_room(col, row);
    if (across_edge) {
        col = wrap_col(col);
        row = wrap_row(row);
    }
    // The statue check beyond a wrapped target looks one step on from the opposite edge, also
    // where room 10 moves the target itself.
    const int beyond_col = col + step.dcol, beyond_row = row + step.drow;
    if (across_edge && direction == Direction::right && level == WRAP_RULE_LEVEL &&
        player_row <= WRAP_RULE_LAST_ROW)
        col = WRAP_RULE_COL;

    switch (player_class(tile_map[row][col])) {
        case PlayerClass::floor:
            break;
        case PlayerClass::exit:
            if (has_switch == 0 || switch_pressed == 1) level_done = 1;
            break;
        case PlayerClass::statue:
            if (across_edge && !wrap_scan_lets_player_in(beyond_col, beyond_row))
                return FrameOutcome::frame_goes_on;
            break;
        case PlayerClass::blood:
            if (blood_immunity == 1) break;
            player_col = col;
            player_row = row;
            return die_in_blood();
        case PlayerClass::blocking:
            return FrameOutcome::frame_goes_on;
    }
    player_col = col;
    player_row = row;
    return FrameOutcome::frame_goes_on;
}
