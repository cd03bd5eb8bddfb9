/*
 * Keeps a way's pushes as records linked backwards, and orders two ways by rebuilding both chains
 * first push first and comparing them label by label.
 */
#include "push_order.h"

#include <algorithm>

// With m from 0 to 3 labels stay distinct: cell 41, arrow 2 gives 166.
uint32_t push_label(int cell, int m) {
    return static_cast<uint32_t>(cell) * 4 + static_cast<uint32_t>(m);
}

uint32_t add_push(PushRecords* r, uint32_t before, uint32_t label) {
    r->records.push_back({label, before});
    return static_cast<uint32_t>(r->records.size() - 1);
}

static std::vector<uint32_t> labels_of(const PushRecords& r, uint32_t last) {
    std::vector<uint32_t> labels;
    for (uint32_t k = last; k != NO_PUSHES; k = r.records[k].second)
        labels.push_back(r.records[k].first);
    std::reverse(labels.begin(), labels.end());
    return labels;
}

bool pushes_before(const PushRecords& r, uint32_t a, uint32_t b) {
    if (a == b) return false;
    return labels_of(r, a) < labels_of(r, b);
}
