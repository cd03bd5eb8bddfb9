// The positions that a search has met, in the order found (for breadth-first search that is also
// the queue): codes end to end in one pool, found again by content through a hash table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "huge_pages.h"

// Offsets into the pool are 32 bits, so the pool must stay below 4 GiB: a store refuses any code
// that would take it past its pool_limit (tests set a small limit to see the refusal).
constexpr uint64_t POOL_LIMIT = UINT32_MAX;

struct PositionStore {
    HugeVector<uint8_t> pool;
    HugeVector<uint32_t> start;  // offset of position i's code in the pool
    HugeVector<uint32_t> parent;
    HugeVector<uint8_t> move;  // the move of the step from the parent
    // Open addressing: each slot holds a code's hash (high half) and the offset of the code in the
    // pool (low half, never 0), or 0 when free; a probe reads the pool only where hashes agree.
    std::unique_ptr<uint64_t[]> table;
    size_t table_size = 0;
    size_t mask = 0;
    uint64_t pool_limit = POOL_LIMIT;
    // While writes are held back: the slots of the codes stored since, in a table of their own.
    std::unique_ptr<uint64_t[]> held;
    size_t held_size = 0;
    size_t held_count = 0;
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
// The same for a code whose hash_code the caller has already taken.
Added add_hashed_position(PositionStore* s, const uint8_t* code, size_t size, uint32_t hash,
                          uint32_t parent, uint8_t move, bool room_left, uint32_t* index);
// Holds back the table's writes until written_back: stored codes go to a small table of their own
// meanwhile, and the store answers as before. Forked processes share the table's pages, and a
// write to a shared page copies it: while they run, the table is only read.
void hold_table_writes(PositionStore* s);
// Writes the held-back slots into the table and ends the holding.
void write_back_table(PositionStore* s);
// Whether the code is stored, and then its index in *index; changes nothing.
bool find_position(const PositionStore& s, const uint8_t* code, size_t size, uint32_t* index);
// The hash by which the store finds a code.
uint32_t hash_code(const uint8_t* code, size_t size);
// Asks the processor to fetch the table slot where a code with this hash is looked up first, so
// that a search can play its next moves while the fetch is under way.
void prefetch_slot(const PositionStore& s, uint32_t hash);
// The number of positions stored.
size_t position_count(const PositionStore& s);
// Position i's code and its size.
const uint8_t* code_of(const PositionStore& s, uint32_t i);
size_t code_size(const PositionStore& s, uint32_t i);
// The message for a search that stopped because the pool was full.
const char* pool_full_message();
