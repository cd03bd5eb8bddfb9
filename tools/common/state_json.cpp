/*
 * Turns the level's global state into one line of JSON text. Small lambdas append each field to a
 * growing string, nested arrays are built apart and added whole, and nothing in the level state is
 * changed.
 */
#include "state_json.h"

#include "level/level.h"

std::string level_state_json(long frames, const char* ended) {
    std::string j = "{";
    // The value goes in as given, so text must arrive already quoted. While j is still "{" its
    // size is 1, and the first field gets no comma.
    auto field = [&j](const char* name, const std::string& value) {
        if (j.size() > 1) j += ", ";
        j += "\"" + std::string(name) + "\": " + value;
    };
    auto num = [](long v) { return std::to_string(v); };
    field("level", num(level));
    field("player_col", num(player_col));
    field("player_row", num(player_row));
    field("facing", std::string("\"") + facing + "\"");
    field("switch_pressed", num(switch_pressed));
    field("has_switch", num(has_switch));
    field("level_done", num(level_done));
    field("player_died", num(player_died));
    field("statue_count", num(statue_count));
    std::string statues = "[";
    // Two statues at (3, 4) and (5, 6) give [[3, 4], [5, 6]], and none gives [].
    for (int i = 0; i < statue_count; ++i)
        statues += (i ? ", [" : "[") + num(statue_cols[i]) + ", " + num(statue_rows[i]) + "]";
    field("statues", statues + "]");
    field("frames", num(frames));
    field("ended", std::string("\"") + ended + "\"");
    std::string rows = "[";
    for (int r = 0; r < ROOM_ROWS; ++r) {
        std::string line;
        for (int c = 0; c < ROOM_COLS; ++c) {
            const char ch = char_of_tile_code(tile_map[r][c]);
            // A code without a character shows as '.', which keeps the row ROOM_COLS characters
            // long.
            line += ch ? ch : '.';
        }
        rows += (r ? ", \"" : "\"") + line + "\"";
    }
    field("tile_map", rows + "]");
    return j + "}";
}
