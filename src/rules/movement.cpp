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
static void wrap_scan(int beyond_col, int beyond_row, StepTarget* t) {
    for (int i = 0; i < statue_count; ++i) {
        if (statue_cols[i] == beyond_col && statue_rows[i] == beyond_row)
            t->kind = StepKind::blocked;
        else if (has_switch == 1 && statue_cols[i] == switch_col && statue_rows[i] == switch_row)
            t->presses_switch = true;
    }
}

static bool statue_listed_at(int col, int row) {
    for (int i = 0; i < statue_count; ++i)
        if (statue_cols[i] == col && statue_rows[i] == row) return true;
    return false;
}

StepTarget step_target(int from_col, int from_row, Direction direction) {
    const Step step = step_of(direction);
    StepTarget t{StepKind::walk,
                 from_col + step.dcol,
                 from_row + step.drow,
                 false,
                 false,
                 false,
                 false,
                 false,
                 false};
    t.across_edge = !inside_room(t.col, t.row);
    if (t.across_edge) {
        t.col = wrap_col(t.col);
        t.row = wrap_row(t.row);
    }
    // The statue check beyond a wrapped target looks one step on from the opposite edge, also
    // where room 10 moves the target itself.
    const int beyond_col = t.col + step.dcol, beyond_row = t.row + step.drow;
    if (t.across_edge && direction == Direction::right && level == WRAP_RULE_LEVEL &&
        from_row <= WRAP_RULE_LAST_ROW) {
        t.col = WRAP_RULE_COL;
        t.edge_rule = true;
    }
    // The way back from column 39 in those rows is the rule's, not this step undone.
    t.one_way = t.across_edge && direction == Direction::left && level == WRAP_RULE_LEVEL &&
                from_row <= WRAP_RULE_LAST_ROW;
    const int32_t code = tile_map[t.row][t.col];
    switch (player_class(code)) {
        case PlayerClass::floor:
            break;
        case PlayerClass::exit:
            if (has_switch == 0 || switch_pressed == 1) t.kind = StepKind::finish;
            // The exit class's other codes are the cube quarters, floor once left.
            t.leaves_mark = code != TILE_EXIT;
            break;
        case PlayerClass::statue:
            if (t.across_edge) wrap_scan(beyond_col, beyond_row, &t);
            break;
        case PlayerClass::blood:
            if (blood_immunity == 1)
                t.leaves_mark = true;
            else
                t.kind = StepKind::death;
            break;
        case PlayerClass::blocking:
            t.kind = StepKind::blocked;
            break;
    }
    t.pushes =
        t.kind != StepKind::blocked && t.kind != StepKind::death && statue_listed_at(t.col, t.row);
    return t;
}

FrameOutcome die_in_blood() {
    level = level - 1;
    player_died = 1;
    return FrameOutcome::room_ends_now;
}

FrameOutcome move_player(Direction direction) {
    facing = step_of(direction).facing;
    const StepTarget t = step_target(player_col, player_row, direction);
    if (t.presses_switch) switch_pressed = 1;
    switch (t.kind) {
        case StepKind::blocked:
            return FrameOutcome::frame_goes_on;
        case StepKind::finish:
            level_done = 1;
            break;
        case StepKind::death:
            player_col = t.col;
            player_row = t.row;
            return die_in_blood();
        case StepKind::walk:
            break;
    }
    player_col = t.col;
    player_row = t.row;
    return FrameOutcome::frame_goes_on;
}
