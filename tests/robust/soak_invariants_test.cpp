// The soak's checks: a sound level state passes, and each kind of broken state is caught and
// named.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "level/level.h"
#include "soak.h"
#include "test_support.h"

// One way to spoil the state that two_statue_room leaves: apply writes straight to the game's
// globals, and named need only occur somewhere in the message.
struct Breakage {
    const char* name;
    std::function<void()> apply;
    const char* named;  // a part of the message
};

// The room's statues stand at (1, 0) and (1, 1), so entries 0 and 1 are in use and entry 2 is the
// first free one. Messages give column before row: tile_map[4][7] is reported as (7, 4).
static const Breakage breakages[] = {
    {"player right of the grid", [] { player_col = ROOM_COLS; }, "player outside the grid"},
    {"player above the grid", [] { player_row = -1; }, "player outside the grid"},
    {"statue below the grid", [] { statue_rows[1] = ROOM_ROWS; }, "statue 1 at (1, 30)"},
    {"entry past the count in use", [] { statue_cols[2] = 5; }, "statue entry 2 past the count"},
    {"no tile code in the map", [] { tile_map[4][7] = 17; }, "tile_map (7, 4) holds 17"},
    {"statue count changed, the list kept in order",
     [] {
         // Entry 1 is emptied too, or it would be caught as an entry past the count instead.
         statue_count = 1;
         statue_cols[1] = statue_rows[1] = EMPTY_ENTRY;
     },
     "statue_count went from 2 to 1"},
    {"level 0", [] { level = 0; }, "level is 0"},
    {"level 17", [] { level = 17; }, "level is 17"},
};

static RoomStart two_statue_room() {
    start_test_game();
    static std::string path;  // command_line_room points into it
    path = write_fixture("two_statues.map", room_text({"9G", "0G"}));
    command_line_room = path.c_str();
    level = 6;
    set_up_room();
    return room_start();
}

TEST(SoakChecks, ASoundStatePassesAndAStatueThatLeftStaysSound) {
    RoomStart room = two_statue_room();
    EXPECT_EQ(check_invariants(&room), "");
    // The count stays 2: a statue that left keeps its entry, with this row as its mark.
    statue_rows[0] = STATUE_GONE_ROW;
    EXPECT_EQ(check_invariants(&room), "");
}

TEST(SoakChecks, EachBrokenStateIsNamed) {
    for (const Breakage& b : breakages) {
        SCOPED_TRACE(b.name);
        RoomStart room = two_statue_room();
        b.apply();
        EXPECT_NE(check_invariants(&room).find(b.named), std::string::npos)
            << check_invariants(&room);
    }
}

TEST(SoakChecks, ThePressedSwitchMustStayPressedWithinTheRoom) {
    RoomStart room = two_statue_room();
    switch_pressed = 1;
    // This call is needed: the room start was taken before the press, so only here can the check
    // see the 1.
    EXPECT_EQ(check_invariants(&room), "");
    switch_pressed = 0;
    EXPECT_NE(check_invariants(&room).find("switch_pressed went back to 0"), std::string::npos);
}
