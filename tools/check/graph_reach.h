// Which nodes of a graph can still reach a goal, for both of the checker's graphs (single moves
// and pushes): a flood backwards from the goals over the arcs turned round.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// 1 for each node 0..n-1 from which some goal node can be reached. each_arc(f) calls f(from, to)
// for every arc between nodes (twice over, in the same order both times); each_goal(g) calls
// g(node) for every node that has a step to the goal.
template <class EachArc, class EachGoal>
std::vector<uint8_t> nodes_reaching_goal(size_t n, EachArc each_arc, EachGoal each_goal) {
    std::vector<uint32_t> first(n + 1, 0);
    each_arc([&](uint32_t, uint32_t to) { ++first[to + 1]; });
    for (size_t i = 0; i < n; ++i) first[i + 1] += first[i];
    std::vector<uint32_t> from(first[n]);
    std::vector<uint32_t> fill(first.begin(), first.end() - 1);
    each_arc([&](uint32_t at, uint32_t to) { from[fill[to]++] = at; });
    std::vector<uint8_t> alive(n, 0);
    std::vector<uint32_t> queue;
    each_goal([&](uint32_t i) {
        if (alive[i]) return;
        alive[i] = 1;
        queue.push_back(i);
    });
    for (size_t k = 0; k < queue.size(); ++k)
        for (uint32_t e = first[queue[k]]; e < first[queue[k] + 1]; ++e)
            if (!alive[from[e]]) {
                alive[from[e]] = 1;
                queue.push_back(from[e]);
            }
    return alive;
}
