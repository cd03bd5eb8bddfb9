#include "position_store.h"

#include <algorithm>

static uint32_t hash_code(const uint8_t* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t k = 0; k < n; ++k) h = (h ^ p[k]) * 1099511628211ull;
    return static_cast<uint32_t>(h ^ (h >> 32));
}

size_t position_count(const PositionStore& s) {
    return s.hash.size();
}

const uint8_t* code_of(const PositionStore& s, uint32_t i) {
    return s.pool.data() + s.start[i];
}

size_t code_size(const PositionStore& s, uint32_t i) {
    return s.start[i + 1] - s.start[i];
}

const char* pool_full_message() {
    return "the stored positions fill the checker's 4 GiB pool; the search stops here";
}

static void grow_table(PositionStore* s) {
    const size_t size = s->table.empty() ? 1 << 16 : s->table.size() * 2;
    s->table.assign(size, 0);
    s->mask = size - 1;
    for (uint32_t i = 0; i < s->hash.size(); ++i) {
        size_t slot = s->hash[i] & s->mask;
        while (s->table[slot]) slot = (slot + 1) & s->mask;
        s->table[slot] = i + 1;
    }
}

Added add_position(PositionStore* s, const uint8_t* code, size_t size, uint32_t parent,
                   uint8_t move, bool room_left, uint32_t* index) {
    if ((s->hash.size() + 1) * 2 > s->table.size()) grow_table(s);
    const uint32_t h = hash_code(code, size);
    size_t slot = h & s->mask;
    for (; s->table[slot]; slot = (slot + 1) & s->mask) {
        const uint32_t i = s->table[slot] - 1;
        if (s->hash[i] == h && code_size(*s, i) == size &&
            std::equal(code, code + size, s->pool.begin() + s->start[i])) {
            *index = i;
            return Added::known;
        }
    }
    if (!room_left) return Added::no_room;
    // Checked before the pool grows, so that no offset can ever wrap.
    const uint64_t limit = s->pool_limit < POOL_LIMIT ? s->pool_limit : POOL_LIMIT;
    if (static_cast<uint64_t>(s->pool.size()) + size > limit) return Added::pool_full;
    *index = static_cast<uint32_t>(s->hash.size());
    s->table[slot] = *index + 1;
    s->pool.insert(s->pool.end(), code, code + size);
    s->start.push_back(static_cast<uint32_t>(s->pool.size()));
    s->parent.push_back(parent);
    s->move.push_back(move);
    s->hash.push_back(h);
    return Added::added;
}
