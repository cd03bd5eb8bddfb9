// The positions that a search has met, in the order found (for breadth-first search that is also
// the queue): codes end to end in one pool, found again by content through a hash table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Offsets into the pool are 32 bits, so the pool must stay below 4 GiB: a store refuses any code
// that would take it past its pool_limit (tests set a small limit to see the refusal).
constexpr uint64_t POOL_LIMIT = UINT32_MAX;

struct PositionStore {
    std::vector<uint8_t> pool;
    std::vector<uint32_t> start{0};  // start[i]..start[i + 1] is position i's code
    std::vector<uint32_t> parent;
    std::vector<uint8_t> move;  // the move of the step from the parent
    std::vector<uint32_t> hash;
    std::vector<uint32_t> table;  // position index + 1, or 0 for a free slot
    size_t mask = 0;
    uint64_t pool_limit = POOL_LIMIT;
};

enum class Added {
    known,      // met before
    added,      // new, and stored as the last position
    no_room,    // new, but room_left was false
    pool_full,  // new, but its code would take the pool past pool_limit
};

// Looks the code up; stores it as a new position (with its parent and move) unless it is known,
// room_left is false or the pool is full. *index is the position's index when known or added.
Added add_position(PositionStore* s, const uint8_t* code, size_t size, uint32_t parent,
                   uint8_t move, bool room_left, uint32_t* index);
// The number of positions stored.
size_t position_count(const PositionStore& s);
// Position i's code and its size.
const uint8_t* code_of(const PositionStore& s, uint32_t i);
size_t code_size(const PositionStore& s, uint32_t i);
// The message for a search that stopped because the pool was full.
const char* pool_full_message();
