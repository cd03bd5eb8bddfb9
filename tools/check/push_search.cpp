/*
 * Finds a way out of a room with the fewest pushes, or reports that there is none or that a limit
 * stopped the search. Nodes are expanded one at a time, in order of the pushes made plus an
 * estimate of those still needed. From the best finishing edge, parent links lead back to the
 * start, and the walks between steps are worked out again to give the keys. All of this works on
 * the one shared level state, which is put back to the room's start before the search is left.
 */
#include "push_search.h"

#include <algorithm>
#include <chrono>

#include "level/level.h"
#include "lone_statue.h"
#include "push_graph.h"
#include "room_play.h"
#include "rules/rules.h"

constexpr uint16_t UNREACHED = UINT16_MAX;

PushSearchResult search_fewest_pushes(const std::string& room_path, int room_level,
                                      long max_positions, uint64_t pool_limit) {
    const auto began = std::chrono::steady_clock::now();
    const SavedRun saved = enter_search();
    reset_reward_state();
    set_up_checked_room(room_path, room_level);
    PushGraph g;
    take_room_base(&g.base, false);
    g.store.pool_limit = pool_limit;
    g.start_cell = player_row * ROOM_COLS + player_col;
    // The expander marks cells in both arrays as it goes, so they must have their full size first.
    g.player_cells.assign(ROOM_CELLS, 0);
    g.edge_blood.assign(ROOM_CELLS, 0);
    g.banned = 0;
    g.wraps_walked = false;

    const std::vector<uint8_t> lone = lone_pushes_anywhere(g.base);
    // The start node is taken from the level state, so that must be the room's start again here.
    set_up_checked_room(room_path, room_level);

    NodeExpander expander;
    start_expander(g.base, room_level, 0, &g, &expander);
    add_start_node(&expander, &g.store);

    PushSearchResult result{SearchVerdict::impossible, 0, 0, 0, 0, 0.0, {}, false};
    // Per node: pushes so far, the edge that brought it there (node, cells, arrow), expanded.
    std::vector<uint16_t> pushes{0};
    std::vector<uint32_t> parent{0};
    std::vector<PushEdge> via{PushEdge{}};
    std::vector<uint8_t> done{0};
    // Buckets by pushes + estimate; each entry is a node and its pushes when queued.
    std::vector<std::vector<std::pair<uint32_t, uint16_t>>> buckets;
    // A node with 2 pushes and an estimate of 3 goes into bucket 5. The estimate must not exceed
    // the pushes really needed, nor drop by more than a step adds, or a node could land in a
    // bucket already passed.
    auto queue_node = [&](uint32_t i, uint16_t p, uint8_t h) {
        const size_t f = static_cast<size_t>(p) + h;
        if (buckets.size() <= f) buckets.resize(f + 1);
        buckets[f].push_back({i, p});
    };
    const uint8_t start_h = pushes_estimate(g.base, lone, code_of(g.store, 0));
    if (start_h == LONE_NEVER)
        result.pruned = 1;
    else
        queue_node(0, 0, start_h);

    uint32_t best_node = 0;
    PushEdge best_edge{};
    long best = -1;
    std::vector<PushEdge> edges;
    for (size_t f = 0; f < buckets.size(); ++f) {
        if (best >= 0 && static_cast<long>(f) >= best) break;
        while (!buckets[f].empty()) {
            const auto [i, p] = buckets[f].back();
            buckets[f].pop_back();
            // A node is queued again when a cheaper way to it turns up; an entry queued at 5
            // pushes is stale once the node stands at 4.
            if (done[i] || p != pushes[i]) continue;
            done[i] = 1;
            edges.clear();
            const Added added = expand_node(&expander, &g.store, i, max_positions, &edges);
            // A refused node leaves edges missing, so even a finish already found is not proven
            // the fewest and the verdict stays open.
            if (added == Added::no_room || added == Added::pool_full) {
                result.verdict = SearchVerdict::undecided;
                result.pool_full = added == Added::pool_full;
                break;
            }
            for (const PushEdge& e : edges) {
                const uint16_t to_pushes = static_cast<uint16_t>(p + ((e.uses & USE_PUSH) ? 1 : 0));
                // This must come before the indexing below: EDGE_FINISHES + 1 wraps to 0 and would
                // empty the arrays.
                if (e.to == EDGE_FINISHES) {
                    if (best < 0 || to_pushes < best) {
                        best = to_pushes;
                        best_node = i;
                        best_edge = e;
                    }
                    continue;
                }
                if (e.to >= pushes.size()) {
                    pushes.resize(e.to + 1, UNREACHED);
                    parent.resize(e.to + 1, 0);
                    via.resize(e.to + 1);
                    done.resize(e.to + 1, 0);
                    const uint8_t h = pushes_estimate(g.base, lone, code_of(g.store, e.to));
                    if (h == LONE_NEVER) {
                        // Dead: no statue can reach the switch any more.
                        ++result.pruned;
                        // Marked done without being queued, so later edges into it are skipped
                        // too.
                        done[e.to] = 1;
                        continue;
                    }
                }
                if (done[e.to] || to_pushes >= pushes[e.to]) continue;
                pushes[e.to] = to_pushes;
                parent[e.to] = i;
                via[e.to] = e;
                queue_node(e.to, to_pushes, pushes_estimate(g.base, lone, code_of(g.store, e.to)));
            }
            // A finish at f pushes beats every node still queued at f or more.
            if (best >= 0 && best <= static_cast<long>(f)) break;
        }
        if (result.verdict == SearchVerdict::undecided) break;
    }
    result.positions = static_cast<long>(position_count(g.store));
    if (result.verdict != SearchVerdict::undecided && best >= 0) {
        result.verdict = SearchVerdict::found;
        result.pushes = best;
        std::vector<std::pair<uint32_t, PushEdge>> way{{best_node, best_edge}};
        // Each entry pairs a node with the edge taken out of it; node 0 has no edge leading in, so
        // the chain ends there.
        for (uint32_t i = best_node; i != 0; i = parent[i]) way.push_back({parent[i], via[i]});
        std::reverse(way.begin(), way.end());
        RegionWalk walk;
        int cell = g.start_cell;
        for (const auto& [node, e] : way) {
            // The whole region is walked because g.edges stays empty here, leaving walk_to_edges
            // no cells to aim for.
            walk_region(g, node, cell, &walk);
            for (int m : walk_arrows(walk, e.from_cell)) result.solution.push_back(move_keys[m]);
            result.solution.push_back(move_keys[e.move]);
            cell = e.to_cell;
        }
        // Counts walking steps as well; only the pushes are minimal, not this total.
        result.moves = static_cast<long>(result.solution.size());
    }
    set_up_checked_room(room_path, room_level);
    leave_search(saved);
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return result;
}
