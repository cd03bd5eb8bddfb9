// The process-wide level state, and whole-state copies for tests.
#include <cstring>

#include "level/level.h"

// Expands one list, LEVEL_STATE_VARIABLES, into the definitions, a save and a reset, so a variable
// added to the list joins all three. map_path and command_line_room stand outside the list: saving
// skips them, and the reset sets them by hand.
#define LEVEL_STATE_DEFINITION(type, name, start) type name = start;
LEVEL_STATE_VARIABLES(LEVEL_STATE_DEFINITION)
#undef LEVEL_STATE_DEFINITION

std::array<char, 12> map_path = {'m', 'a', 'p', 's', '/', '0', '1', '.', 'm', 'a', 'p', '\0'};
const char* command_line_room = nullptr;

// n has to lie in 0 to 99, as only two digits are replaced: 7 gives maps/07.map.
void set_map_path_level(int n) {
    map_path[5] = static_cast<char>('0' + n / 10);
    map_path[6] = static_cast<char>('0' + n % 10);
}

void save_level_state(LevelSnapshot* out) {
#define LEVEL_STATE_SAVE(type, name, start) out->name = name;
    LEVEL_STATE_VARIABLES(LEVEL_STATE_SAVE)
#undef LEVEL_STATE_SAVE
}

void reset_level_state() {
    static const char start_path[] = "maps/01.map";
#define LEVEL_STATE_RESET(type, name, start) name = type start;
    LEVEL_STATE_VARIABLES(LEVEL_STATE_RESET)
#undef LEVEL_STATE_RESET
    std::memcpy(map_path.data(), start_path, sizeof start_path);
    command_line_room = nullptr;
}
