#include "find_effort.h"

#include <algorithm>
#include <cstdlib>
#include <random>

// The distance that a player sees between a cell and the switch: rows and columns apart, each
// the shorter way round the room.
static int seen_distance(int col, int row) {
    const int dc = std::abs(col - switch_col), dr = std::abs(row - switch_row);
    return std::min(dc, ROOM_COLS - dc) + std::min(dr, ROOM_ROWS - dr);
}

static bool finishes_from(const PushGraph& g, uint32_t i) {
    for (uint64_t k = g.first_edge[i]; k < g.first_edge[i + 1]; ++k)
        if (g.edges[k].to == EDGE_FINISHES) return true;
    return false;
}

// How much more the player likes a push than another: a push that brings its statue nearer the
// switch, while the switch is up, is the natural one.
static int liking(const PushGraph& g, uint32_t from, uint32_t to) {
    const uint8_t* a = code_of(g.store, from);
    const uint8_t* b = code_of(g.store, to);
    if (has_switch == 0 || switch_of_code(a)) return 1;
    if (switch_of_code(b)) return 8;
    int in_a = 0, in_b = 0;
    if (moved_statue(g.base, a, b, &in_a, &in_b) == 0) return 1;
    int ca, ra, cb, rb;
    statue_of_code(a, in_a, &ca, &ra);
    statue_of_code(b, in_b, &cb, &rb);
    if (rb == STATUE_GONE_ROW) return 1;
    return seen_distance(cb, rb) < seen_distance(ca, ra) ? 4 : 1;
}

double find_effort(const PushGraph& g, const std::vector<uint8_t>& alive, long fewest_pushes) {
    const size_t n = position_count(g.store);
    if (n == 0 || !alive[0]) return 0;
    // What the players weigh at a node, worked out the first time one of them stands there (they
    // see a small part of a large graph): each edge's liking, and whether the node has a way out.
    std::vector<uint8_t> likes(g.edges.size(), 0), way_out(n, 0), weighed(n, 0);
    auto weigh = [&](uint32_t i) {
        if (weighed[i]) return;
        weighed[i] = 1;
        way_out[i] = finishes_from(g, i);
        for (uint64_t k = g.first_edge[i]; k < g.first_edge[i + 1]; ++k) {
            const uint32_t to = g.edges[k].to;
            if (to != EDGE_FINISHES && to != i) likes[k] = static_cast<uint8_t>(liking(g, i, to));
        }
    };
    constexpr int PLAYERS = 200, ATTEMPTS = 2000;
    const long steps_per_attempt = 3 * std::max(1L, fewest_pushes) + 10;
    std::mt19937 random(12345);
    std::vector<uint32_t> visited_in(n, UINT32_MAX);
    uint32_t attempt_id = 0;
    std::vector<uint32_t> choices;
    std::vector<int> weights;
    double total = 0;
    for (int p = 0; p < PLAYERS; ++p) {
        long pushes = 0;
        bool done = false;
        for (int a = 0; a < ATTEMPTS && !done; ++a) {
            ++attempt_id;
            uint32_t i = 0;
            visited_in[i] = attempt_id;
            for (long step = 0; step < steps_per_attempt; ++step) {
                weigh(i);
                if (way_out[i]) {
                    done = true;
                    break;
                }
                choices.clear();
                weights.clear();
                for (uint64_t k = g.first_edge[i]; k < g.first_edge[i + 1]; ++k) {
                    if (likes[k] == 0 || visited_in[g.edges[k].to] == attempt_id) continue;
                    choices.push_back(g.edges[k].to);
                    weights.push_back(likes[k]);
                }
                if (choices.empty()) break;
                std::discrete_distribution<int> pick(weights.begin(), weights.end());
                i = choices[pick(random)];
                visited_in[i] = attempt_id;
                ++pushes;
                if (!alive[i]) break;  // the player sees the loss and starts again
            }
        }
        total += pushes;
    }
    return total / PLAYERS / std::max(1L, fewest_pushes);
}
