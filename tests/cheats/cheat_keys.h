// The cheat chord and the rooms of the cheat tests.
#pragma once

#include <string>

#include "key_script.h"
#include "rules/rules.h"

// The chord as a key-script token, "A+B+C+D+E", read from the build's setting.
inline std::string chord_token() {
    std::string token;
    for (int k : cheat_chord) token += (token.empty() ? "" : "+") + key_name_of_code(k);
    return token;
}

// A floor room with a switch and one exit far from the player at (10,10); blood two cells to
// the right, so that one step never reaches it.
inline std::vector<std::string> cheat_room_rows() {
    std::vector<std::string> rows(30, std::string(40, '0'));
    rows[10][10] = '9';
    rows[10][12] = 's';
    rows[20][30] = 'r';
    rows[5][35] = ':';
    return rows;
}
