// Which of several equally short ways a measure takes: the one whose pushes, each named by the
// player's cell and arrow, come first in that order. Both graphs of a room (single moves and
// pushes) then take the same way, and so count the same traps beside it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

constexpr uint32_t NO_PUSHES = UINT32_MAX;

// The pushes of ways as shared chains: each record is one push and the record before it.
struct PushRecords {
    std::vector<std::pair<uint32_t, uint32_t>> records;  // (label, record before or NO_PUSHES)
};
// The label of a push made from cell (row * 40 + col) with arrow m.
uint32_t push_label(int cell, int m);
// A new record: the pushes of `before` and then one with this label.
uint32_t add_push(PushRecords* r, uint32_t before, uint32_t label);
// Whether the pushes ending in record a come before those ending in b (ways of as many pushes).
bool pushes_before(const PushRecords& r, uint32_t a, uint32_t b);
