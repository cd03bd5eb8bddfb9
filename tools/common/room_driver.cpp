#include "room_driver.h"

#include <allegro.h>

#include "level/level.h"
#include "shell/shell.h"

const char* room_end_name(RoomEnd end) {
    switch (end) {
        case RoomEnd::exit:
            return "exit";
        case RoomEnd::death:
            return "death";
        case RoomEnd::restart:
            return "restart";
        case RoomEnd::skip:
            return "skip";
        case RoomEnd::back:
            return "back";
        default:
            return "none";
    }
}

void set_up_room_file(const std::string& room_path, int room_level) {
    static std::string kept_path;  // command_line_room points into it until the next call
    kept_path = room_path;
    command_line_room = kept_path.c_str();
    level = room_level;
    set_up_room();
}

void set_up_shipped_room(int room_level) {
    command_line_room = nullptr;
    level = room_level;
    map_path[5] = static_cast<char>('0' + level / 10);
    map_path[6] = static_cast<char>('0' + level % 10);
    set_up_room();
}

static bool presenting_on = false;

void set_presenting(bool on) {
    presenting_on = on;
}

bool presenting() {
    return presenting_on;
}

// Points screen at the stand-in while presenting is off, and back when it goes out of scope.
class ScreenChoice {
public:
    ScreenChoice() : real_(screen) {
        static BITMAP* stand_in = create_bitmap(1, 1);
        if (!presenting_on) screen = stand_in;
    }
    ~ScreenChoice() { screen = real_; }

private:
    BITMAP* real_;
};

// How the key step ended the room, told by what it did to level: the restart takes one off,
// the skip nothing and the step back two, before the level end adds one.
static RoomEnd how_room_ended(FrameOutcome outcome, int level_before) {
    if (level_done == 1) return RoomEnd::exit;
    if (outcome != FrameOutcome::room_ends_now) return RoomEnd::goes_on;
    if (player_died == 1) return RoomEnd::death;
    switch (level_before - level) {
        case 1:
            return RoomEnd::restart;
        case 0:
            return RoomEnd::skip;
        case 2:
            return RoomEnd::back;
        default:
            return RoomEnd::other;
    }
}

RoomEnd play_frame(const KeyFrame& keys) {
    hold_keys(keys);
    const int level_before = level;
    const ScreenChoice choice;
    return how_room_ended(run_frame(), level_before);
}

void end_room() {
    hold_keys({});
    const ScreenChoice choice;
    end_level();
}

int next_level() {
    return level > LAST_LEVEL ? 1 : level;
}
