// The room set-up and the stamping at the start of every frame, on small fixture rooms.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "headless.h"
#include "level/level.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "test_support.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;  // (column, row) each

// A list as the set-up must leave it: the cells in order, EMPTY_ENTRY in every later entry.
void expect_list(const CellList& cols, const CellList& rows, int count, const Cells& cells) {
    CellList want_cols, want_rows;
    want_cols.fill(EMPTY_ENTRY);
    want_rows.fill(EMPTY_ENTRY);
    for (size_t i = 0; i < cells.size(); ++i) {
        want_cols[i] = cells[i].first;
        want_rows[i] = cells[i].second;
    }
    EXPECT_EQ(count, static_cast<int>(cells.size()));
    EXPECT_TRUE(cols == want_cols) << "column array differs";
    EXPECT_TRUE(rows == want_rows) << "row array differs";
}

struct SetUpCase {
    const char* room;
    int player_col, player_row;  // where the player starts (it was at (17, 23) before)
    Cells statues, exits;
    int has_switch, switch_col, switch_row, switch_x, switch_y;
};

void PrintTo(const SetUpCase& c, std::ostream* os) {
    *os << c.room;
}

class RoomSetUp : public ::testing::TestWithParam<SetUpCase> {
protected:
    void SetUp() override { start_test_game(); }
};

TEST_P(RoomSetUp, BuildsTheLevelStateOfTheRoom) {
    const SetUpCase& c = GetParam();
    const std::string path = fixture_path(c.room);
    command_line_room = path.c_str();
    // Left over from a previous room: the set-up must replace or keep each as it says.
    level = 7;
    facing = 'e';
    player_col = 17;
    player_row = 23;
    switch_pressed = level_done = player_died = 1;
    statue_count = exit_count = 5;
    tile_layer_pending = 0;

    set_up_room();

    EXPECT_EQ(player_col, c.player_col);
    EXPECT_EQ(player_row, c.player_row);
    expect_list(statue_cols, statue_rows, statue_count, c.statues);
    expect_list(exit_cols, exit_rows, exit_count, c.exits);
    EXPECT_EQ(has_switch, c.has_switch);
    EXPECT_EQ(switch_col, c.switch_col);
    EXPECT_EQ(switch_row, c.switch_row);
    EXPECT_EQ(switch_x, c.switch_x);
    EXPECT_EQ(switch_y, c.switch_y);
    EXPECT_EQ(switch_pressed, 0);
    EXPECT_EQ(level_done, 0);
    EXPECT_EQ(player_died, 0);
    EXPECT_EQ(tile_layer_pending, 1);
    EXPECT_EQ(map_from_command_line, 1);
    EXPECT_EQ(level, 7);
    EXPECT_EQ(facing, 'e');
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomSetUp,
    ::testing::Values(
        // Starts at (5, 3) and (2, 7): the last in reading order wins. Switches at (10, 4) and
        // (3, 20): the last wins. Statues and exits listed in reading order; cube quarters not.
        SetUpCase{"setup_lists.map",
                  2,
                  7,
                  {{7, 2}, {1, 5}, {30, 5}},
                  {{12, 9}, {33, 9}, {20, 26}},
                  1,
                  3,
                  20,
                  48,
                  320},
        // No start: the player stays where the previous room left it. No switch, no exit.
        SetUpCase{"setup_bare.map",
                  17,
                  23,
                  {},
                  {},
                  0,
                  NO_SWITCH_CELL,
                  NO_SWITCH_CELL,
                  NO_SWITCH_POS,
                  NO_SWITCH_POS}),
    [](const ::testing::TestParamInfo<SetUpCase>& info) {
        std::string name = info.param.room;
        return name.substr(0, name.find('.'));
    });

TEST(SetUpMap, TheOtherStartMarkAndTheOtherSwitchStayInTheRoom) {
    start_test_game();
    const std::string path = fixture_path("setup_lists.map");
    command_line_room = path.c_str();
    set_up_room();
    EXPECT_EQ(tile_map[3][5], TILE_PLAYER);
    EXPECT_EQ(tile_map[4][10], TILE_SWITCH);
    EXPECT_EQ(tile_map[20][3], TILE_SWITCH);
}

// Runs set_up_room (without a command-line room) in a fresh working directory, which holds
// room_file as maps/01.map when room_file is given, and no maps/ at all otherwise.
void set_up_in_fresh_folder(const std::string& room_file) {
    char here[PATH_MAX];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    char pattern[] = "/tmp/plinth-level-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    if (!room_file.empty()) {
        ASSERT_EQ(mkdir((dir + "/maps").c_str(), 0755), 0);
        FILE* from = fopen(room_file.c_str(), "rb");
        FILE* to = fopen((dir + "/maps/01.map").c_str(), "wb");
        ASSERT_TRUE(from && to);
        for (int c = fgetc(from); c != EOF; c = fgetc(from)) fputc(c, to);
        fclose(from);
        fclose(to);
    }
    ASSERT_EQ(chdir(dir.c_str()), 0);
    command_line_room = nullptr;
    set_up_room();
    ASSERT_EQ(chdir(here), 0);
}

TEST(SetUpMap, ACommandLineRoomIsReadOverTheOldMapALevelRoomOverAClearedOne) {
    start_test_game();
    const std::string path = fixture_path("setup_outside_char.map");
    for (TileRow& row : tile_map) row.fill(TILE_WALL_FILL);

    command_line_room = path.c_str();
    set_up_room();
    // The '@' cell keeps the old code; every cell that the file sets has its code.
    EXPECT_EQ(tile_map[3][3], TILE_WALL_FILL);
    EXPECT_EQ(tile_map[3][4], TILE_FLOOR);
    EXPECT_EQ(tile_map[6][6], TILE_PLAYER);
    EXPECT_EQ(map_from_command_line, 1);

    start_test_game();
    for (TileRow& row : tile_map) row.fill(TILE_WALL_FILL);
    set_up_in_fresh_folder(path);
    EXPECT_EQ(tile_map[3][3], TILE_FLOOR);
    EXPECT_EQ(tile_map[6][6], TILE_PLAYER);
    EXPECT_EQ(exit_count, 1);
    EXPECT_EQ(map_from_command_line, 0);
}

TEST(SetUpMap, AMissingLevelRoomLeavesAnAllFloorRoomAndThePlayerWhereItWas) {
    start_test_game();
    for (TileRow& row : tile_map) row.fill(TILE_STATUE);
    player_col = 11;
    player_row = 12;
    set_up_in_fresh_folder("");

    const std::vector<std::string> floor(ROOM_ROWS, std::string(ROOM_COLS, '0'));
    EXPECT_EQ(tile_map_rows(), floor);
    EXPECT_EQ(statue_count, 0);
    EXPECT_EQ(exit_count, 0);
    EXPECT_EQ(has_switch, 0);
    EXPECT_EQ(player_col, 11);
    EXPECT_EQ(player_row, 12);
}

TEST(SetUpMap, ARestartInTheMiddleOfARoomGivesTheFreshRoom) {
    start_test_game();
    const std::string path = fixture_path("setup_push.map");
    command_line_room = path.c_str();
    level = 1;
    set_up_room();
    LevelSnapshot fresh{};
    save_level_state(&fresh);

    // Three steps right push the statue onto the switch.
    key[KEY_RIGHT] = 1;
    for (int frame = 0; frame < 3; ++frame) run_frame();
    key[KEY_RIGHT] = 0;
    ASSERT_EQ(switch_pressed, 1);
    ASSERT_EQ(statue_cols[0], 9);

    restart_room();
    end_level();
    set_up_room();
    LevelSnapshot again{};
    save_level_state(&again);
    EXPECT_EQ(memcmp(&fresh, &again, sizeof fresh), 0) << "the restarted room differs";
    EXPECT_EQ(player_col, 5);
    EXPECT_EQ(statue_cols[0], 7);
    EXPECT_EQ(switch_pressed, 0);
}

// Each module's reset, called by reset_run_state between a tool's runs: after a room has been
// played with cheats, the reward and a menu, every variable is at its value at process start.
TEST(RunState, AResetAfterPlayGivesEveryVariableItsStartValue) {
    start_test_game();
    const std::string path = fixture_path("setup_push.map");
    command_line_room = path.c_str();
    level = 3;
    set_up_room();
    key[KEY_RIGHT] = 1;
    for (int frame = 0; frame < 3; ++frame) run_frame();
    set_map_path_level(7);
    cheat_mode = blood_immunity = 1;
    for (const RewardSlot& slot : reward_slots) *slot.flag = 1;
    reward_slot_count = 4;
    reward_shown = 1;
    menu_choice = 2;
    menu_done = 1;
    ASSERT_EQ(switch_pressed, 1);

    reset_run_state();
    LevelSnapshot now{};
    save_level_state(&now);
    EXPECT_TRUE(now.tile_map == TileMap{});
    for (const CellList* list :
         {&now.statue_cols, &now.statue_rows, &now.exit_cols, &now.exit_rows})
        EXPECT_TRUE(*list == CellList{});
    const std::vector<int> ints = {now.map_from_command_line,
                                   now.level,
                                   now.player_col,
                                   now.player_row,
                                   now.statue_count,
                                   now.exit_count,
                                   now.has_switch,
                                   now.switch_pressed,
                                   now.switch_col,
                                   now.switch_row,
                                   now.switch_x,
                                   now.switch_y,
                                   now.level_done,
                                   now.player_died,
                                   now.tile_layer_pending};
    EXPECT_EQ(ints, std::vector<int>(ints.size(), 0));
    EXPECT_EQ(now.facing, 's');
    EXPECT_STREQ(map_path.data(), "maps/01.map");
    EXPECT_EQ(command_line_room, nullptr);
    RewardSnapshot reward{};
    save_reward_state(&reward);
    const std::vector<int> others = {
        cheat_mode,           blood_immunity,       reward.slot_flags[0],
        reward.slot_flags[1], reward.slot_flags[2], reward.slot_flags[3],
        reward.slot_count,    reward.shown,         menu_done,
        key[KEY_RIGHT]};
    EXPECT_EQ(others, std::vector<int>(others.size(), 0));
    EXPECT_EQ(menu_choice, 1);
}

TEST(Stamp, WritesThePlayerThenEveryListedExit) {
    start_test_game();
    const std::string path = fixture_path("setup_lists.map");
    command_line_room = path.c_str();
    set_up_room();
    std::vector<std::string> expected = tile_map_rows();

    // The frame before wrote over the cells: the player's floor on one exit, a statue on
    // another, floor where the player now stands.
    tile_map[9][12] = TILE_FLOOR;
    tile_map[9][33] = TILE_STATUE;
    tile_map[7][2] = TILE_FLOOR;
    player_col = 20;
    player_row = 26;  // on the third exit
    stamp_player_and_exits();

    expected[7][2] = '0';  // the start cell is not an exit, and the player has left it
    EXPECT_EQ(tile_map_rows(), expected);

    // Off the exits, the player's cell reads 9.
    player_col = 8;
    player_row = 8;
    stamp_player_and_exits();
    expected[8][8] = '9';
    EXPECT_EQ(tile_map_rows(), expected);
}

TEST(Stamp, ARoomWithoutExitsStampsOnlyThePlayer) {
    start_test_game();
    const std::string path = fixture_path("setup_bare.map");
    command_line_room = path.c_str();
    set_up_room();
    tile_map[1][1] = TILE_STATUE;
    std::vector<std::string> expected = tile_map_rows();
    player_col = 30;
    player_row = 20;
    stamp_player_and_exits();
    expected[20][30] = '9';
    EXPECT_EQ(tile_map_rows(), expected);
}

}  // namespace
