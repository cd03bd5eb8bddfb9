// What the shipped rooms must measure up to, from their stats: the claims of the words file and
// the rules of difficulty, fairness and length that the README's room designers' section sets
// out. Each check returns the broken rules as lines of text, none when all hold.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "room_shape.h"
#include "room_stats.h"
#include "room_words.h"

struct MeasuredRoom {
    std::string path;
    int level;
    RoomStats stats;
    RoomShape shape;
    long moves_after_press;  // on the fewest-moves solution (see room_shape.h)
};

// The combined difficulty score: three for each deep trap and one for each other trap.
long difficulty_score(const RoomStats& s);

// Each tag of a room's words that its stats contradict: a mechanic it does not require, a
// "#lost_by_walking" where it cannot be lost by walking, an unknown tag, or a room without words.
std::vector<std::string> contradicted_claims(const std::vector<MeasuredRoom>& rooms,
                                             const std::map<int, RoomWords>& words);
// Each rule of difficulty, fairness and length that the set of rooms breaks.
std::vector<std::string> broken_rules(const std::vector<MeasuredRoom>& rooms,
                                      const std::map<int, RoomWords>& words);
