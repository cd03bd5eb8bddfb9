// The figures of room_stats over the graph at the level of pushes (push_graph.h): the same as the
// move-level ones, with every walk inside a region found again where a way needs it.
#include <algorithm>
#include <chrono>
#include <queue>
#include <set>
#include <tuple>
#include <unordered_map>

#include "find_effort.h"
#include "graph_reach.h"
#include "lone_statue.h"
#include "push_graph.h"
#include "push_order.h"
#include "room_play.h"
#include "room_stats.h"
#include "rules/rules.h"

static bool is_node(uint32_t to) {
    return to != EDGE_FINISHES;
}

// Nodes from which a finishing edge can still be reached.
static std::vector<uint8_t> alive_nodes(const PushGraph& g) {
    const size_t n = position_count(g.store);
    auto each_edge = [&](bool finishing, auto f) {
        for (uint32_t i = 0; i < n; ++i)
            for (uint64_t k = g.first_edge[i]; k < g.first_edge[i + 1]; ++k)
                if (is_node(g.edges[k].to) != finishing) f(i, g.edges[k].to);
    };
    return nodes_reaching_goal(
        n, [&](auto f) { each_edge(false, f); },
        [&](auto f) { each_edge(true, [&](uint32_t i, uint32_t) { f(i); }); });
}

// Nodes reachable from `from` by edges that use none of the bits in `banned`.
static std::vector<uint32_t> node_closure(const PushGraph& g, uint32_t from, uint8_t banned,
                                          std::vector<uint8_t>* seen) {
    std::vector<uint32_t> reached{from};
    (*seen)[from] = 1;
    for (size_t k = 0; k < reached.size(); ++k)
        for (uint64_t e = g.first_edge[reached[k]]; e < g.first_edge[reached[k] + 1]; ++e) {
            const PushEdge& edge = g.edges[e];
            if (is_node(edge.to) && !(edge.uses & banned) && !(*seen)[edge.to]) {
                (*seen)[edge.to] = 1;
                reached.push_back(edge.to);
            }
        }
    return reached;
}

static bool finishes_without(const PushGraph& g, uint8_t banned) {
    std::vector<uint8_t> seen(position_count(g.store), 0);
    for (uint32_t i : node_closure(g, 0, banned, &seen))
        for (uint64_t e = g.first_edge[i]; e < g.first_edge[i + 1]; ++e)
            if (!is_node(g.edges[e].to) && !(g.edges[e].uses & banned)) return true;
    return false;
}

// A way from the start: the edges taken, each after a walk inside its node's region from where
// the edge before left the player.
struct PushWay {
    std::vector<uint64_t> edges;
    std::vector<uint32_t> nodes;  // nodes[k] is where edges[k] is taken
    long moves = 0, pushes = 0;
};

// The cheapest way to finish (way_cost), and among the cheapest the one whose pushes come first
// (push_order.h): Dijkstra over the node and the player's cell in it, lazily, each walk found
// when its state is taken. With `lone` (from lone_pushes_anywhere) the way is sought best first:
// a state is taken by its cost and the pushes that its node still needs at least, each a move
// too. That bound never falls by more than the cost of a step's pushes, so a state is still taken
// only after every state of less cost that leads to it, and the way and its ties come out as
// without it.
static bool cheapest_way(const PushGraph& g, bool by_pushes, PushWay* way,
                         const std::vector<uint8_t>* lone = nullptr) {
    struct Seen {
        uint64_t cost;
        uint64_t parent;  // the state before, or UINT64_MAX at the start
        uint64_t edge;
        uint32_t record;  // the way's pushes
    };
    std::unordered_map<uint64_t, Seen> seen;
    PushRecords records;
    // The pushes that node i still needs at least, in units of cost; UINT64_MAX where it can
    // never finish.
    auto bound = [&](uint32_t i) -> uint64_t {
        if (!lone) return 0;
        const uint8_t h = pushes_estimate(g.base, *lone, code_of(g.store, i));
        // A push with no walk before it: one move and one push in units of cost.
        return h == LONE_NEVER ? UINT64_MAX : way_cost(by_pushes, 0, true) * h;
    };
    // (cost and bound, state): taken in that order.
    using Entry = std::pair<uint64_t, uint64_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    const uint64_t start = static_cast<uint64_t>(g.start_cell);
    seen[start] = {0, UINT64_MAX, 0, NO_PUSHES};
    if (bound(0) != UINT64_MAX) queue.push({bound(0), start});
    uint64_t best = UINT64_MAX, best_state = 0, best_edge = 0;
    uint32_t best_record = NO_PUSHES;
    RegionWalk walk;
    while (!queue.empty()) {
        const auto [key, state] = queue.top();
        queue.pop();
        // A state of the best cost can still bring a tie whose pushes come first where it has a
        // bound; without one its steps cost more.
        if (key > best || (!lone && key == best)) break;
        const Seen here = seen[state];
        const uint32_t i = static_cast<uint32_t>(state / ROOM_CELLS);
        const uint64_t h = bound(i);
        if (key != here.cost + h) continue;
        const uint64_t c = here.cost;
        walk_to_edges(g, i, static_cast<int>(state % ROOM_CELLS), &walk);
        for (uint64_t k = g.first_edge[i]; k < g.first_edge[i + 1]; ++k) {
            const PushEdge& e = g.edges[k];
            if (walk.dist[e.from_cell] < 0) continue;
            const bool push = e.uses & USE_PUSH;
            const uint64_t to_cost = c + way_cost(by_pushes, walk.dist[e.from_cell], push);
            if (to_cost > best) continue;
            const uint64_t to_bound = is_node(e.to) ? bound(e.to) : 0;
            if (to_bound == UINT64_MAX || to_cost + to_bound > best) continue;
            const uint64_t to = uint64_t{e.to} * ROOM_CELLS + e.to_cell;
            auto found = is_node(e.to) ? seen.find(to) : seen.end();
            if (found != seen.end() && found->second.cost < to_cost) continue;
            const uint32_t to_record =
                push ? add_push(&records, here.record, push_label(e.from_cell, e.move))
                     : here.record;
            if (!is_node(e.to)) {
                if (to_cost < best || pushes_before(records, to_record, best_record)) {
                    best = to_cost;
                    best_state = state;
                    best_edge = k;
                    best_record = to_record;
                }
                continue;
            }
            if (found == seen.end() || to_cost < found->second.cost) {
                seen[to] = {to_cost, state, k, to_record};
                queue.push({to_cost + to_bound, to});
            } else if (pushes_before(records, to_record, found->second.record)) {
                found->second = {to_cost, state, k, to_record};
            }
        }
    }
    if (best == UINT64_MAX) return false;
    *way = PushWay{};
    way->edges.push_back(best_edge);
    way->nodes.push_back(static_cast<uint32_t>(best_state / ROOM_CELLS));
    for (uint64_t s = best_state; seen[s].parent != UINT64_MAX; s = seen[s].parent) {
        way->edges.push_back(seen[s].edge);
        way->nodes.push_back(static_cast<uint32_t>(seen[s].parent / ROOM_CELLS));
    }
    std::reverse(way->edges.begin(), way->edges.end());
    std::reverse(way->nodes.begin(), way->nodes.end());
    return true;
}

// The keys of a way, its moves and pushes.
static std::vector<KeyFrame> play_out(const PushGraph& g, PushWay* way) {
    std::vector<KeyFrame> keys;
    RegionWalk walk;
    int cell = g.start_cell;
    for (size_t k = 0; k < way->edges.size(); ++k) {
        const PushEdge& e = g.edges[way->edges[k]];
        walk_region(g, way->nodes[k], cell, &walk);
        for (int m : walk_arrows(walk, e.from_cell)) keys.push_back(move_keys[m]);
        keys.push_back(move_keys[e.move]);
        if (e.uses & USE_PUSH) ++way->pushes;
        cell = e.to_cell;
    }
    way->moves = static_cast<long>(keys.size());
    return keys;
}

// As the move-level find_traps: beside each push of the way, every push from a node that the
// player reaches without pushing since the push before, not yet dead, into a dead node.
static void find_traps(const PushGraph& g, const PushWay& w, const std::vector<uint8_t>& alive,
                       RoomStats* s) {
    LoneStatueCache cache;
    std::set<std::tuple<int, int, int, int>> met;
    uint32_t walk_from = 0;
    int push = 0;
    // Each entry's statue as the room's list names it, followed along the way: the nodes met
    // between two pushes hold the statues of walk_from.
    std::vector<int> who(static_cast<size_t>(g.base.statue_count));
    for (size_t k = 0; k < who.size(); ++k) who[k] = static_cast<int>(k);
    for (size_t k = 0; k < w.edges.size(); ++k) {
        const PushEdge& solution_edge = g.edges[w.edges[k]];
        if (!(solution_edge.uses & USE_PUSH)) continue;
        ++push;
        std::vector<uint8_t> seen(position_count(g.store), 0);
        for (uint32_t x : node_closure(g, walk_from, USE_PUSH, &seen)) {
            if (!alive[x]) continue;
            for (uint64_t e = g.first_edge[x]; e < g.first_edge[x + 1]; ++e) {
                const PushEdge& edge = g.edges[e];
                const uint32_t z = edge.to;
                if (!is_node(z) || !(edge.uses & USE_PUSH) || alive[z]) continue;
                int in_x = 0, in_z = 0;
                moved_statue(g.base, code_of(g.store, x), code_of(g.store, z), &in_x, &in_z);
                const int i = who[in_x];
                int col, row;
                statue_of_code(code_of(g.store, x), in_x, &col, &row);
                if (!met.insert({i, col, row, edge.move}).second) continue;
                const bool open = has_switch == 0 || switch_of_code(code_of(g.store, z));
                bool deep = open;
                if (!deep) {
                    restore_position(g.base, code_of(g.store, z), code_size(g.store, z));
                    deep = lone_statue_reaches_switch_here(g.base, g.player_cells, in_z, &cache);
                }
                s->traps.push_back({push, i, col, row, steps[edge.move].facing, deep});
                if (deep) ++s->deep_traps;
            }
        }
        if (is_node(solution_edge.to)) {
            follow_statues(g.base, code_of(g.store, walk_from), code_of(g.store, solution_edge.to),
                           &who);
            walk_from = solution_edge.to;
        }
    }
}

SearchResult push_level_search(const std::string& room_path, int room_level, long max_positions) {
    const auto began = std::chrono::steady_clock::now();
    SearchResult r{SearchVerdict::undecided, 0, 0, 0, 0, {}, false};
    PushGraph g;
    explore_push_graph(room_path, room_level, max_positions, &g);
    r.positions = static_cast<long>(position_count(g.store));
    r.pool_full = g.pool_full;
    if (g.complete) {
        const SavedRun saved = enter_search();
        set_up_checked_room(room_path, room_level);
        const std::vector<uint8_t> lone = lone_pushes_anywhere(g.base);
        set_up_checked_room(room_path, room_level);
        PushWay way;
        if (cheapest_way(g, false, &way, &lone)) {
            r.verdict = SearchVerdict::found;
            r.solution = play_out(g, &way);
            r.moves = way.moves;
            r.pushes = way.pushes;
        } else {
            r.verdict = SearchVerdict::impossible;
        }
        set_up_checked_room(room_path, room_level);
        leave_search(saved);
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return r;
}

RoomStats room_stats(const std::string& room_path, int room_level, long max_positions,
                     uint64_t pool_limit, int workers) {
    const auto began = std::chrono::steady_clock::now();
    RoomStats s{};
    PushGraph g;
    explore_push_graph(room_path, room_level, max_positions, &g, 0, Explore::whole_graph,
                       pool_limit, workers);
    s.complete = g.complete;
    s.pool_full = g.pool_full;
    s.positions = static_cast<long>(position_count(g.store));
    for (uint8_t b : g.edge_blood) s.edge_deaths += b;
    if (g.complete) {
        const SavedRun saved = enter_search();
        set_up_checked_room(room_path, room_level);
        const std::vector<uint8_t> alive = alive_nodes(g);
        for (uint8_t a : alive) s.dead += a ? 0 : 1;
        std::vector<uint8_t> seen(alive.size(), 0);
        for (uint32_t i : node_closure(g, 0, USE_PUSH, &seen))
            s.lost_by_walking += alive[i] ? 0 : 1;
        PushWay by_moves, by_pushes;
        const std::vector<uint8_t> lone = lone_pushes_anywhere(g.base);
        set_up_checked_room(room_path, room_level);
        s.solvable = cheapest_way(g, false, &by_moves, &lone);
        if (s.solvable) {
            set_up_checked_room(room_path, room_level);
            cheapest_way(g, true, &by_pushes, &lone);
            s.fewest_moves_solution = play_out(g, &by_moves);
            s.fewest_moves = by_moves.moves;
            s.pushes_of_fewest_moves = by_moves.pushes;
            s.fewest_pushes_solution = play_out(g, &by_pushes);
            s.fewest_pushes = by_pushes.pushes;
            s.moves_of_fewest_pushes = by_pushes.moves;
            find_traps(g, by_pushes, alive, &s);
            s.find_effort = find_effort(g, alive, s.fewest_pushes);
            // A mechanic that no step uses is not required: leaving it out leaves the graph whole.
            uint8_t used = 0;
            for (size_t k = 0; k < g.edges.size(); ++k) used |= g.edges[k].uses;
            for (const Mechanic& mech : mechanics) {
                if (mech.use == USE_PLAYER_WRAP) {
                    // Walks across an edge lie inside regions: the room is explored again
                    // without them, unless no step of the graph crossed an edge at all.
                    if (!g.wraps_walked && !(used & mech.use)) continue;
                    PushGraph without;
                    explore_push_graph(room_path, room_level, max_positions, &without,
                                       USE_PLAYER_WRAP, Explore::first_finish, pool_limit, workers);
                    if (!push_graph_finishes(without)) s.required |= mech.use;
                    continue;
                }
                if ((used & mech.use) && !finishes_without(g, mech.use)) s.required |= mech.use;
            }
        }
        set_up_checked_room(room_path, room_level);
        leave_search(saved);
    }
    set_up_checked_room(room_path, room_level);
    s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return s;
}
