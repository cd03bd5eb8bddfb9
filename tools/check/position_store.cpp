#include "position_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <sys/mman.h>

uint32_t hash_code(const uint8_t* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t k = 0; k < n; ++k) h = (h ^ p[k]) * 1099511628211ull;
    return static_cast<uint32_t>(h ^ (h >> 32));
}

size_t position_count(const PositionStore& s) {
    return s.parent.size();
}

// Each code in the pool is preceded by its position's index (4 bytes) and its size (2 bytes), so
// that a table slot can point straight at a code and a probe reads only the slot and the pool.
constexpr size_t PREFIX_BYTES = 6;
constexpr size_t LARGEST_CODE = 65535;

static uint32_t read_u32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

static size_t size_at(const uint8_t* code) {
    return code[-2] | (code[-1] << 8);
}

const uint8_t* code_of(const PositionStore& s, uint32_t i) {
    return s.pool.data() + s.start[i];
}

size_t code_size(const PositionStore& s, uint32_t i) {
    return size_at(code_of(s, i));
}

const char* pool_full_message() {
    return "the stored positions fill the checker's 4 GiB pool; the search stops here";
}

// A zeroed table of `size` slots. Its lookups land anywhere in it, so it asks for huge pages
// before the first touch: with 4 KiB pages nearly every probe of a large table also misses the
// TLB.
static std::unique_ptr<uint64_t[]> new_table(size_t size) {
    std::unique_ptr<uint64_t[]> table(new uint64_t[size]);
    constexpr uintptr_t HUGE_PAGE = 2 << 20;
    const uintptr_t begin =
        (reinterpret_cast<uintptr_t>(table.get()) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(table.get() + size)) & ~(HUGE_PAGE - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    std::fill(table.get(), table.get() + size, 0);
    return table;
}

// Puts a slot's entry into a table of size mask + 1 at the first free slot from its hash.
static void put_entry(uint64_t* table, size_t mask, uint64_t entry) {
    size_t slot = (entry >> 32) & mask;
    while (table[slot]) slot = (slot + 1) & mask;
    table[slot] = entry;
}

// Doubles a table of *size slots (a first one has 1 << 16), keeping its entries.
static void grow(std::unique_ptr<uint64_t[]>* table, size_t* size) {
    const size_t old_size = *size;
    std::unique_ptr<uint64_t[]> old = new_table(old_size ? old_size * 2 : 1 << 16);
    old.swap(*table);
    *size = old_size ? old_size * 2 : 1 << 16;
    for (size_t k = 0; k < old_size; ++k)
        if (old[k]) put_entry(table->get(), *size - 1, old[k]);
}

static void grow_table(PositionStore* s) {
    grow(&s->table, &s->table_size);
    s->mask = s->table_size - 1;
}

void hold_table_writes(PositionStore* s) {
    s->held_count = 0;
    s->held_size = 0;
    grow(&s->held, &s->held_size);
}

void write_back_table(PositionStore* s) {
    while ((position_count(*s) + 1) * 2 > s->table_size) grow_table(s);
    for (size_t k = 0; k < s->held_size; ++k)
        if (s->held[k]) put_entry(s->table.get(), s->mask, s->held[k]);
    s->held.reset();
    s->held_size = s->held_count = 0;
}

void prefetch_slot(const PositionStore& s, uint32_t hash) {
    if (s.table_size) __builtin_prefetch(&s.table[hash & s.mask]);
}

Added add_position(PositionStore* s, const uint8_t* code, size_t size, uint32_t parent,
                   uint8_t move, bool room_left, uint32_t* index) {
    return add_hashed_position(s, code, size, hash_code(code, size), parent, move, room_left,
                               index);
}

// Probes a table of mask + 1 slots for the code: true with *index where it is stored, else false
// with *slot the free slot where it would go.
static bool probe(const PositionStore& s, const uint64_t* table, size_t mask, const uint8_t* code,
                  size_t size, uint32_t h, uint32_t* index, size_t* slot) {
    for (*slot = h & mask; table[*slot]; *slot = (*slot + 1) & mask) {
        if (table[*slot] >> 32 != h) continue;
        const uint8_t* known = s.pool.data() + (table[*slot] & UINT32_MAX);
        if (size_at(known) == size && std::equal(code, code + size, known)) {
            *index = read_u32(known - PREFIX_BYTES);
            return true;
        }
    }
    return false;
}

bool find_position(const PositionStore& s, const uint8_t* code, size_t size, uint32_t* index) {
    size_t slot = 0;
    const uint32_t h = hash_code(code, size);
    if (s.table_size && probe(s, s.table.get(), s.mask, code, size, h, index, &slot)) return true;
    return s.held_size && probe(s, s.held.get(), s.held_size - 1, code, size, h, index, &slot);
}

Added add_hashed_position(PositionStore* s, const uint8_t* code, size_t size, uint32_t h,
                          uint32_t parent, uint8_t move, bool room_left, uint32_t* index) {
    size_t slot = 0;
    if (s->held_size) {
        if (s->table_size && probe(*s, s->table.get(), s->mask, code, size, h, index, &slot))
            return Added::known;
        if ((s->held_count + 1) * 2 > s->held_size) grow(&s->held, &s->held_size);
        if (probe(*s, s->held.get(), s->held_size - 1, code, size, h, index, &slot))
            return Added::known;
    } else {
        if ((position_count(*s) + 1) * 2 > s->table_size) grow_table(s);
        if (probe(*s, s->table.get(), s->mask, code, size, h, index, &slot)) return Added::known;
    }
    if (!room_left) return Added::no_room;
    if (size > LARGEST_CODE) {
        // A room has 1200 cells and at most 2000 statues: no code of a real room comes near.
        fprintf(stderr, "plinth-check: a position code of %zu bytes is too long\n", size);
        abort();
    }
    // Checked before the pool grows, so that no offset can ever wrap.
    const uint64_t limit = s->pool_limit < POOL_LIMIT ? s->pool_limit : POOL_LIMIT;
    if (static_cast<uint64_t>(s->pool.size()) + PREFIX_BYTES + size > limit)
        return Added::pool_full;
    *index = static_cast<uint32_t>(position_count(*s));
    const uint8_t prefix[PREFIX_BYTES] = {
        static_cast<uint8_t>(*index),       static_cast<uint8_t>(*index >> 8),
        static_cast<uint8_t>(*index >> 16), static_cast<uint8_t>(*index >> 24),
        static_cast<uint8_t>(size & 0xff),  static_cast<uint8_t>(size >> 8)};
    s->pool.insert(s->pool.end(), prefix, prefix + PREFIX_BYTES);
    const uint32_t offset = static_cast<uint32_t>(s->pool.size());
    s->pool.insert(s->pool.end(), code, code + size);
    if (s->held_size) {
        s->held[slot] = (uint64_t{h} << 32) | offset;
        ++s->held_count;
    } else {
        s->table[slot] = (uint64_t{h} << 32) | offset;
    }
    s->start.push_back(offset);
    s->parent.push_back(parent);
    s->move.push_back(move);
    return Added::added;
}
