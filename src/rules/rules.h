// Puzzle rules: the per-frame key chain, player movement with edge wrapping, statue pushing and
// the switch, the level-3 reward and the developer cheat mode.
#pragma once

#include <array>

// What the key step leaves for the rest of the frame. The third outcome, the end of the
// program, is an exit(0) from inside the step.
enum class FrameOutcome { frame_goes_on, room_ends_now };

enum class Direction { up, down, left, right };
struct Step {
    int dcol, drow;
    char facing;
};
// The four directions' steps and facings, in the order of Direction.
extern const std::array<Step, 4> steps;
// The step and facing of a direction.
const Step& step_of(Direction direction);
// The Direction whose facing character is f; Direction::down for anything else.
Direction direction_of_facing(char f);

// ---- Cheat mode (cheats.cpp) ----
extern int cheat_mode;      // 1 once the chord has been held; never 0 again
extern int blood_immunity;  // flipped by TAB+G in cheat mode
// Puts cheat_mode and blood_immunity back to 0, as at process start.
void reset_cheat_state();
// The five letter keys (KEY_A..KEY_Z) that switch cheat mode on, a setting of the build.
extern const std::array<int, 5> cheat_chord;
// The actions of the chord and of the TAB commands, as the key chain calls them.
FrameOutcome switch_cheat_mode_on();   // cheat_mode = 1
FrameOutcome show_group_picture();     // group_image on screen, 2500 ms
FrameOutcome skip_room();              // room ends; the level end moves on one room
FrameOutcome quit_game();              // exit(0)
FrameOutcome press_switch();           // switch_pressed = 1
FrameOutcome toggle_blood_immunity();  // blood_immunity flipped
FrameOutcome back_one_room();          // level - 2 and the room ends; nothing on level 1

// ---- The level-3 reward (reward.cpp) ----
constexpr int REWARD_LEVEL = 3;
extern int reward_slot_top_left, reward_slot_top_right, reward_slot_bottom_right,
    reward_slot_bottom_left;
extern int reward_slot_count;  // 0..4
extern int reward_shown;       // the picture has been shown this run

// The four corners of the square and the flag of each, in the order of the flags above.
struct RewardSlot {
    int col, row;
    int* flag;
};
constexpr int REWARD_SLOT_COUNT = 4;
extern const std::array<RewardSlot, REWARD_SLOT_COUNT> reward_slots;

// The reward's whole run state, for tools that explore positions and put the run back after.
struct RewardSnapshot {
    std::array<int, REWARD_SLOT_COUNT> slot_flags;  // in the order of reward_slots
    int slot_count, shown;
};
void save_reward_state(RewardSnapshot* out);
void restore_reward_state(const RewardSnapshot* in);
// Puts the flags, the count and reward_shown back to 0, as at process start.
void reset_reward_state();

// Reads the key array once per test in the chain's order and performs the first action whose
// test holds: a move, the pause menu, the restart or a cheat command.
FrameOutcome handle_keys();
// What one step of the player does, judged without changing anything: the game's move and the
// tools that walk the player through a room (the checker's flood fill) both ask this.
enum class StepKind {
    blocked,  // the player stays (a wall, or a wrap scan that found a statue beyond)
    walk,     // the player moves to the target (floor, closed exit, cube quarter, statue cell)
    finish,   // the player moves onto an open exit or cube quarter: the room is finished
    death,    // the player steps into blood without immunity
};
struct StepTarget {
    StepKind kind;
    int col, row;         // the target cell, after wrapping and room 10's rule
    bool across_edge;     // the step leaves the grid and wraps
    bool edge_rule;       // room 10's right-edge rule chose the target
    bool pushes;          // a listed statue stands on the target: the statue pass will push it
    bool leaves_mark;     // the target reads as floor once left (a cube quarter, or blood)
    bool presses_switch;  // the wrap scan found a statue on the switch
    bool one_way;         // a wrap to the left in room 10's rows, whose step back is its rule
};
// The room whose right edge has a rule of its own: a wrap to the right lands on one column.
constexpr int WRAP_RULE_LEVEL = 10;
// The step from (col, row) in a direction with the level state as it is (the player's own cell
// is read as the frame leaves it for the key step).
StepTarget step_target(int col, int row, Direction direction);
// Whether a step only moves the player: nothing else of the room changes, and the step back
// undoes it (no edge rule, no statue, no mark left behind, no end of the room). Inline, as the
// checker asks it for every cell of every region.
inline bool plain_walk(const StepTarget& t) {
    return t.kind == StepKind::walk && !t.edge_rule && !t.one_way && !t.pushes && !t.leaves_mark &&
           !t.presses_switch;
}
// One arrow-key move: sets facing, moves by the tile classes with edge wrapping and the room-10
// rule; may set level_done, switch_pressed (wrap scan) or end the room by a death.
FrameOutcome move_player(Direction direction);
// level - 1 and player_died = 1; the room ends now.
FrameOutcome die_in_blood();
// The statue pass: pushes each statue that stands on the player's cell in the facing direction,
// sends the player back from a blocked push, presses the switch; on level 3 tests the reward.
void push_statues();
// Marks the reward slot that statue i stands on, and shows cache_image once all four are marked.
void check_reward_slots(int i);
