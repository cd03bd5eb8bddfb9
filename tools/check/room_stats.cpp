#include "room_stats.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <queue>
#include <set>
#include <tuple>

#include "graph_reach.h"
#include "level/level.h"
#include "lone_statue.h"
#include "push_order.h"
#include "room_play.h"
#include "rules/rules.h"

const std::array<Mechanic, 7> mechanics = {{
    {USE_PLAYER_WRAP, "player wrap", "player_wrap"},
    {USE_STATUE_WRAP, "statue wrap", "statue_wrap"},
    {USE_STATUE_LEAVES, "statue leaves", "statue_leaves"},
    {USE_CUBE_FINISH, "cube finish", "cube_finish"},
    {USE_CUBE_WALKED, "cube walked away", "cube_walked_away"},
    {USE_EDGE_RULE, "edge rule", "edge_rule"},
    {USE_BLOOD_STOP, "blood stops statue", "blood_stops_statue"},
}};

uint64_t way_cost(bool by_pushes, int walk, bool push) {
    const uint64_t moves = static_cast<uint64_t>(walk) + 1;
    if (by_pushes) return (push ? uint64_t{1} << 32 : 0) + moves;
    return (moves << 32) + (push ? 1 : 0);
}

double dead_share(const RoomStats& s) {
    return s.positions ? static_cast<double>(s.dead) / static_cast<double>(s.positions) : 0.0;
}

static bool is_position(uint32_t to) {
    return to < MOVE_FINISHES;
}

// Positions from which a finishing move can still be reached.
static std::vector<uint8_t> alive_positions(const RoomGraph& g) {
    auto each_move = [&](auto f) {
        for (size_t e = 0; e < g.next.size(); ++e) f(static_cast<uint32_t>(e / 4), g.next[e]);
    };
    return nodes_reaching_goal(
        position_count(g.store),
        [&](auto f) {
            each_move([&](uint32_t at, uint32_t to) {
                if (is_position(to)) f(at, to);
            });
        },
        [&](auto f) {
            each_move([&](uint32_t at, uint32_t to) {
                if (to == MOVE_FINISHES) f(at);
            });
        });
}

// Positions reachable from `from` by moves that use none of the bits in `banned`.
static std::vector<uint32_t> closure(const RoomGraph& g, uint32_t from, uint8_t banned,
                                     std::vector<uint8_t>* seen) {
    std::vector<uint32_t> reached{from};
    (*seen)[from] = 1;
    for (size_t k = 0; k < reached.size(); ++k)
        for (int m = 0; m < ARROW_MOVES; ++m) {
            const size_t e = 4 * static_cast<size_t>(reached[k]) + m;
            const uint32_t to = g.next[e];
            if (is_position(to) && !(g.uses[e] & banned) && !(*seen)[to]) {
                (*seen)[to] = 1;
                reached.push_back(to);
            }
        }
    return reached;
}

static bool finishes_without(const RoomGraph& g, uint8_t banned) {
    std::vector<uint8_t> seen(position_count(g.store), 0);
    for (uint32_t i : closure(g, 0, banned, &seen))
        for (int m = 0; m < ARROW_MOVES; ++m)
            if (g.next[4 * static_cast<size_t>(i) + m] == MOVE_FINISHES &&
                !(g.uses[4 * static_cast<size_t>(i) + m] & banned))
                return true;
    return false;
}

// A way from the start as positions and moves; the last move finishes the room.
struct Way {
    std::vector<uint32_t> positions;  // positions[k] is where move k is made
    std::vector<int> moves;
};

static long pushes_on(const RoomGraph& g, const Way& w) {
    long pushes = 0;
    for (size_t k = 0; k < w.moves.size(); ++k)
        if (g.uses[4 * static_cast<size_t>(w.positions[k]) + w.moves[k]] & USE_PUSH) ++pushes;
    return pushes;
}

static std::vector<KeyFrame> keys_of(const Way& w) {
    std::vector<KeyFrame> keys;
    for (int m : w.moves) keys.push_back(move_keys[m]);
    return keys;
}

static Way way_to(const std::vector<uint32_t>& parent, const std::vector<uint8_t>& move,
                  uint32_t last, int last_move) {
    Way w;
    for (uint32_t i = last; i != 0; i = parent[i]) {
        w.positions.push_back(parent[i]);
        w.moves.push_back(move[i]);
    }
    std::reverse(w.positions.begin(), w.positions.end());
    std::reverse(w.moves.begin(), w.moves.end());
    w.positions.push_back(last);
    w.moves.push_back(last_move);
    return w;
}

// The cheapest way to finish by the cost of each move (see way_cost), and among the cheapest the
// one whose pushes come first (push_order.h): Dijkstra over the positions.
static bool cheapest_way(const RoomGraph& g, bool by_pushes, Way* w) {
    const size_t n = position_count(g.store);
    constexpr uint64_t UNSEEN = UINT64_MAX;
    std::vector<uint64_t> cost(n, UNSEEN);
    std::vector<uint32_t> parent(n, 0), record(n, NO_PUSHES);
    std::vector<uint8_t> move(n, 0);
    PushRecords records;
    using Entry = std::pair<uint64_t, uint32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    cost[0] = 0;
    queue.push({0, 0});
    uint64_t best = UNSEEN;
    uint32_t best_at = 0, best_record = NO_PUSHES;
    int best_move = 0;
    while (!queue.empty()) {
        const auto [c, i] = queue.top();
        queue.pop();
        if (c != cost[i] || c >= best) continue;
        int col, row;
        player_of_code(code_of(g.store, i), &col, &row);
        for (int m = 0; m < ARROW_MOVES; ++m) {
            const size_t e = 4 * static_cast<size_t>(i) + m;
            const uint32_t to = g.next[e];
            if (!is_position(to) && to != MOVE_FINISHES) continue;
            const bool push = g.uses[e] & USE_PUSH;
            const uint64_t to_cost = c + way_cost(by_pushes, 0, push);
            if (to_cost > best || (is_position(to) && to_cost > cost[to])) continue;
            const uint32_t to_record =
                push ? add_push(&records, record[i], push_label(row * ROOM_COLS + col, m))
                     : record[i];
            if (to == MOVE_FINISHES) {
                if (to_cost < best || pushes_before(records, to_record, best_record)) {
                    best = to_cost;
                    best_at = i;
                    best_move = m;
                    best_record = to_record;
                }
            } else if (to_cost < cost[to] || pushes_before(records, to_record, record[to])) {
                if (to_cost < cost[to]) queue.push({to_cost, to});
                cost[to] = to_cost;
                parent[to] = i;
                move[to] = static_cast<uint8_t>(m);
                record[to] = to_record;
            }
        }
    }
    if (best == UNSEEN) return false;
    *w = way_to(parent, move, best_at, best_move);
    return true;
}

// Beside each push of the way: every push that could be made instead, from wherever the player
// can walk since the push before without having lost already, that leaves a dead position. Each
// wrong push (statue, cell and direction) is counted once, where it is met first.
static void find_traps(const RoomGraph& g, const Way& w, const std::vector<uint8_t>& alive,
                       RoomStats* s) {
    LoneStatueCache cache;
    std::set<std::tuple<int, int, int, int>> met;
    uint32_t walk_from = 0;
    int push = 0;
    // Each entry's statue as the room's list names it, followed along the way: the positions met
    // between two pushes hold the statues of walk_from.
    std::vector<int> who(static_cast<size_t>(g.base.statue_count));
    for (size_t k = 0; k < who.size(); ++k) who[k] = static_cast<int>(k);
    for (size_t k = 0; k < w.moves.size(); ++k) {
        const size_t solution_edge = 4 * static_cast<size_t>(w.positions[k]) + w.moves[k];
        if (!(g.uses[solution_edge] & USE_PUSH)) continue;
        ++push;
        std::vector<uint8_t> seen(position_count(g.store), 0);
        for (uint32_t x : closure(g, walk_from, USE_PUSH, &seen))
            for (int m = 0; m < ARROW_MOVES && alive[x]; ++m) {
                const size_t e = 4 * static_cast<size_t>(x) + m;
                const uint32_t z = g.next[e];
                if (!is_position(z) || !(g.uses[e] & USE_PUSH) || alive[z]) continue;
                int in_x = 0, in_z = 0;
                moved_statue(g.base, code_of(g.store, x), code_of(g.store, z), &in_x, &in_z);
                const int i = who[in_x];
                int col, row;
                statue_of_code(code_of(g.store, x), in_x, &col, &row);
                if (!met.insert({i, col, row, m}).second) continue;
                // Once the switch is pressed (or where there is none) no statue has to reach it:
                // the loss comes from something else.
                const bool open = has_switch == 0 || switch_of_code(code_of(g.store, z));
                const bool deep = open || lone_statue_reaches_switch(g, z, in_z, &cache);
                s->traps.push_back({push, i, col, row, steps[m].facing, deep});
                if (deep) ++s->deep_traps;
            }
        if (k + 1 < w.positions.size()) {
            follow_statues(g.base, code_of(g.store, walk_from),
                           code_of(g.store, w.positions[k + 1]), &who);
            walk_from = w.positions[k + 1];
        }
    }
}

// The arrow whose step goes the other way.
static int opposite(int m) {
    for (int k = 0; k < ARROW_MOVES; ++k)
        if (steps[k].dcol == -steps[m].dcol && steps[k].drow == -steps[m].drow) return k;
    return m;
}

// Whether move e only walked the player: nothing else changed, and the step back undoes it (a
// player on an open exit cannot step back onto it, and in room 10 a wrap to the left is undone
// by no step: the right edge leads elsewhere).
static bool walk_only(const RoomGraph& g, size_t e) {
    constexpr uint8_t CHANGES = USE_PUSH | USE_CUBE_WALKED | USE_EDGE_RULE | USE_BLOOD_STOP;
    const uint32_t from = static_cast<uint32_t>(e / 4), to = g.next[e];
    if (!is_position(to) || (g.uses[e] & CHANGES)) return false;
    if (g.next[size_t{to} * 4 + opposite(static_cast<int>(e % 4))] != from) return false;
    const uint8_t* x = code_of(g.store, from);
    const uint8_t* y = code_of(g.store, to);
    if (x[2] != y[2] || !same_statues(g.base, x, y)) return false;
    int col, row;
    player_of_code(x, &col, &row);
    const bool open = has_switch == 0 || switch_of_code(x);
    return !(open && g.base.stamped_map[row][col] == TILE_EXIT);
}

// The position at the level of pushes that each position belongs to: the positions joined by
// walks, numbered from 0 in the order of their first position.
static std::vector<uint32_t> push_level_positions(const RoomGraph& g, long* count) {
    const size_t n = position_count(g.store);
    std::vector<uint32_t> root(n);
    for (size_t i = 0; i < n; ++i) root[i] = static_cast<uint32_t>(i);
    auto find = [&](uint32_t i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    for (size_t e = 0; e < g.next.size(); ++e)
        if (walk_only(g, e)) {
            const uint32_t a = find(static_cast<uint32_t>(e / 4)), b = find(g.next[e]);
            if (a != b) root[std::max(a, b)] = std::min(a, b);
        }
    std::vector<uint32_t> number(n);
    *count = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t r = find(static_cast<uint32_t>(i));
        number[i] = r == i ? static_cast<uint32_t>((*count)++) : number[r];
    }
    return number;
}

RoomStats exact_move_stats(const std::string& room_path, int room_level, long max_positions,
                           uint64_t pool_limit) {
    const auto began = std::chrono::steady_clock::now();
    RoomStats s{};
    RoomGraph g;
    explore_room(room_path, room_level, max_positions, &g, pool_limit);
    s.complete = g.complete;
    s.pool_full = g.pool_full;
    s.positions = s.move_positions = static_cast<long>(position_count(g.store));
    for (uint8_t b : g.edge_blood) s.edge_deaths += b;
    if (g.complete) {
        const std::vector<uint32_t> number = push_level_positions(g, &s.positions);
        const std::vector<uint8_t> alive = alive_positions(g);
        std::vector<uint8_t> counted(static_cast<size_t>(s.positions), 0);
        for (size_t i = 0; i < alive.size(); ++i)
            if (!alive[i] && !counted[number[i]]) {
                counted[number[i]] = 1;
                ++s.dead;
            }
        std::vector<uint8_t> seen(alive.size(), 0);
        std::fill(counted.begin(), counted.end(), 0);
        for (uint32_t i : closure(g, 0, USE_PUSH, &seen))
            if (!alive[i] && !counted[number[i]]) {
                counted[number[i]] = 1;
                ++s.lost_by_walking;
            }
        Way by_moves, by_pushes;
        s.solvable = cheapest_way(g, false, &by_moves);
        if (s.solvable) {
            cheapest_way(g, true, &by_pushes);
            s.fewest_moves = static_cast<long>(by_moves.moves.size());
            s.pushes_of_fewest_moves = pushes_on(g, by_moves);
            s.fewest_moves_solution = keys_of(by_moves);
            s.fewest_pushes = pushes_on(g, by_pushes);
            s.moves_of_fewest_pushes = static_cast<long>(by_pushes.moves.size());
            s.fewest_pushes_solution = keys_of(by_pushes);
            const SavedRun saved = enter_search();
            find_traps(g, by_pushes, alive, &s);
            leave_search(saved);
            for (const Mechanic& mech : mechanics)
                if (!finishes_without(g, mech.use)) s.required |= mech.use;
        }
    }
    set_up_checked_room(room_path, room_level);
    s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return s;
}
