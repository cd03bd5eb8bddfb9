#include "push_graph.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "room_play.h"
#include "rules/rules.h"

// An edge of a worker's, whose node the storing process numbers.
constexpr uint32_t TO_BE_STORED = EDGE_FINISHES - 1;
// Below this many nodes to expand, forking costs more than it saves; the batch bounds a round's
// table of runs and the table writes held back until the round ends.
constexpr size_t PARALLEL_FRONTIER = 1024;
constexpr size_t PARALLEL_BATCH = 1048576;

void EdgeChunkUnmap::operator()(PushEdge* chunk) const {
    munmap(chunk, EDGE_CHUNK * sizeof(PushEdge));
}

void EdgeList::push_back(const PushEdge& e) {
    if ((count & (EDGE_CHUNK - 1)) == 0 && (count >> EDGE_CHUNK_SHIFT) == chunks.size()) {
        const size_t bytes = EDGE_CHUNK * sizeof(PushEdge);
        void* chunk =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (chunk == MAP_FAILED || madvise(chunk, bytes, MADV_DONTFORK) != 0) {
            perror("plinth-check: the edges' memory");
            exit(2);
        }
        chunks.emplace_back(static_cast<PushEdge*>(chunk));
    }
    chunks[count >> EDGE_CHUNK_SHIFT].get()[count & (EDGE_CHUNK - 1)] = e;
    ++count;
}

void EdgeList::clear() {
    chunks.clear();
    count = 0;
}

static int cell_of(int col, int row) {
    return row * ROOM_COLS + col;
}

// What the player's own cell reads as once the player has left it: an exit stays one (the frame
// stamps it back), anything else is floor (a cube quarter walked away included).
static int32_t left_code(const RoomBase& base, int cell) {
    return base.stamped_map[cell / ROOM_COLS][cell % ROOM_COLS] == TILE_EXIT ? TILE_EXIT
                                                                             : TILE_FLOOR;
}

// Moves the player of the level state to `cell`, leaving its cell as a frame would.
static void put_player(const RoomBase& base, int cell) {
    tile_map[player_row][player_col] = left_code(base, cell_of(player_col, player_row));
    player_col = cell % ROOM_COLS;
    player_row = cell / ROOM_COLS;
    tile_map[player_row][player_col] = left_code(base, cell) == TILE_EXIT ? TILE_EXIT : TILE_PLAYER;
}

// step_target, remembered for each cell and arrow. The game's step reads the target cell's tile,
// whether a statue is listed on it (and only onto a statue the cells beyond), the switch latch,
// blood immunity and the level; the target cell itself follows from the cell, the arrow and the
// level. Where no statue is listed on (nor drawn at) the target and the rest is as when it was
// remembered, the step comes out the same, so that a flood asks the game only about steps onto
// statues and onto cells changed since. A flood asks it for every cell of every region: most of the
// exploration. What is kept of each step is eight bytes, so that all of a room's fit in the
// processor's nearest cache.
enum class StepClass : uint8_t {
    plain,    // plain_walk: the step stays inside the region
    ignored,  // changes nothing: blocked, and no press of the switch
    out,      // a step out of the region: played by the frame
    death,    // into blood
};
struct StepGist {
    int32_t code;     // the target's tile when remembered
    uint16_t target;  // the target cell
    uint8_t key;      // step_context when remembered, or UNKNOWN_STEP where it holds no longer
    uint8_t how;      // StepClass, and ACROSS_STEP for the answer's across_edge
};
constexpr uint8_t UNKNOWN_STEP = 0xff;
constexpr uint8_t ACROSS_STEP = 0x80;
static std::array<std::array<StepGist, ARROW_MOVES>, ROOM_CELLS> step_gists = [] {
    std::array<std::array<StepGist, ARROW_MOVES>, ROOM_CELLS> unknown{};
    for (auto& cell : unknown)
        for (StepGist& g : cell) g.key = UNKNOWN_STEP;
    return unknown;
}();

// The rest of what the step reads, as one number below UNKNOWN_STEP.
static uint8_t step_context() {
    return static_cast<uint8_t>(level << 3 | (has_switch & 1) << 2 | (switch_pressed & 1) << 1 |
                                (blood_immunity & 1));
}

static StepClass class_of(const StepTarget& t) {
    if (plain_walk(t)) return StepClass::plain;
    if (t.kind == StepKind::death) return StepClass::death;
    if (t.kind == StepKind::blocked && !t.presses_switch) return StepClass::ignored;
    return StepClass::out;
}

// Asks the game for the step from cell c by arrow m and remembers it; returns its gist.
static const StepGist& ask_step(int c, int m, uint8_t context,
                                const std::array<uint8_t, ROOM_CELLS>& statue_at) {
    const StepTarget t = step_target(c % ROOM_COLS, c / ROOM_COLS, static_cast<Direction>(m));
    const int target = cell_of(t.col, t.row);
    const int32_t code = tile_map[t.row][t.col];
    StepGist& g = step_gists[c][m];
    const bool holds = !statue_at[target] && code != TILE_STATUE;
    g = {code, static_cast<uint16_t>(target), holds ? context : UNKNOWN_STEP,
         static_cast<uint8_t>(static_cast<uint8_t>(class_of(t)) |
                              (t.across_edge ? ACROSS_STEP : 0))};
    return g;
}

// The step from cell c by arrow m as remembered, or asked again where it may have changed.
static const StepGist& step_gist(int c, int m, uint8_t context, const int32_t* tiles,
                                 const std::array<uint8_t, ROOM_CELLS>& statue_at) {
    const StepGist& g = step_gists[c][m];
    if (g.key != context || statue_at[g.target] || tiles[g.target] != g.code)
        return ask_step(c, m, context, statue_at);
    return g;
}

// 1 for each cell where a statue of the level state stands.
static void mark_statues(std::array<uint8_t, ROOM_CELLS>* statue_at) {
    statue_at->fill(0);
    for (int i = 0; i < statue_count; ++i)
        if (statue_rows[i] != STATUE_GONE_ROW)
            (*statue_at)[cell_of(statue_cols[i], statue_rows[i])] = 1;
}

// The region of `from`: the cells reached from it by plain steps, in the order found, with the
// walk to each where `walk` is given. The player's own cell is read as once left. A player on an
// open exit cannot step back onto it without finishing, so such a cell is a region of its own.
// Where `out` is given it receives every other step from the region that changes something:
// (cell, arrow) in the order found. Where `wanted` is given (the cells of interest marked, and
// their count), the walk stops once it has reached them all.
struct Wanted {
    const std::array<uint8_t, ROOM_CELLS>* cells;
    int count;
};
static void flood(const RoomBase& base, bool across_edges, int from, std::vector<uint16_t>* cells,
                  RegionWalk* walk, bool* wrapped,
                  std::vector<std::pair<uint16_t, uint8_t>>* out = nullptr,
                  std::vector<uint16_t>* blood = nullptr, Wanted wanted = {nullptr, 0}) {
    tile_map[player_row][player_col] = left_code(base, cell_of(player_col, player_row));
    std::array<uint8_t, ROOM_CELLS> seen{};
    // The region is written in place, a cell counted only where new: a seen cell costs no branch.
    cells->resize(ROOM_CELLS + 1);  // one more for a seen cell written past a full region
    uint16_t* found = cells->data();
    size_t count = 1;
    found[0] = static_cast<uint16_t>(from);
    seen[from] = 1;
    if (walk) {
        walk->dist.fill(-1);
        walk->dist[from] = 0;
    }
    if (out) out->clear();
    if (wanted.cells && (*wanted.cells)[from] && --wanted.count == 0) {
        cells->resize(count);
        return;
    }
    const bool marks = walk || wanted.cells;
    bool walked_a_wrap = false, reached_all = false;
    // A player on an open exit has only steps out of its region.
    const bool open = has_switch == 0 || switch_pressed == 1;
    const bool exit_start = open && left_code(base, from) == TILE_EXIT;
    std::array<uint8_t, ROOM_CELLS> statue_at;
    mark_statues(&statue_at);
    const uint8_t context = step_context();
    const int32_t* tiles = &tile_map[0][0];
    for (size_t k = 0; k < count; ++k) {
        const int c = found[k];
        for (int m = 0; m < ARROW_MOVES; ++m) {
            const StepGist* g = &step_gist(c, m, context, tiles, statue_at);
            const bool across = g->how & ACROSS_STEP;
            if (across && !across_edges) continue;
            const StepClass how = static_cast<StepClass>(g->how & ~ACROSS_STEP);
            if (how != StepClass::plain || exit_start) {
                if (!out || how == StepClass::ignored) continue;
                if (how == StepClass::death) {
                    if (across && blood) blood->push_back(g->target);
                } else {
                    out->push_back({static_cast<uint16_t>(c), static_cast<uint8_t>(m)});
                }
                continue;
            }
            const int to = g->target;
            const bool fresh = !seen[to];
            seen[to] = 1;
            found[count] = static_cast<uint16_t>(to);
            count += fresh;
            walked_a_wrap = walked_a_wrap || (fresh && across);
            if (!marks || !fresh) continue;
            if (walk) {
                walk->dist[to] = static_cast<int16_t>(walk->dist[c] + 1);
                walk->via[to] = static_cast<uint8_t>(m);
            }
            if (wanted.cells && (*wanted.cells)[to] && --wanted.count == 0) reached_all = true;
            if (reached_all) break;
        }
        if (reached_all) break;
    }
    cells->resize(count);
    if (walked_a_wrap && wrapped) *wrapped = true;
}

// The code of the level state's position as a node: the player moved to the first cell of its
// region.
static void node_code(const RoomBase& base, bool across_edges, std::vector<uint16_t>* cells,
                      std::vector<uint8_t>* out, bool* wrapped, TrackedCells* tracked = nullptr) {
    flood(base, across_edges, cell_of(player_col, player_row), cells, nullptr, wrapped);
    const int first = *std::min_element(cells->begin(), cells->end());
    if (!tracked) {
        put_player(base, first);
        encode_position(base, out);
        return;
    }
    track_cell(tracked, cell_of(player_col, player_row));
    track_cell(tracked, first);
    put_player(base, first);
    encode_tracked(base, tracked, out);
}

// The first cell of the region after a push inside the grid that moved one statue from `from`
// to `to` and changed nothing else, found from the region before it (`region`, marked in
// `in_region`) without a whole flood: the new region is the old one without `to`, with `from` and
// whatever lies beyond it. Where the statue's new cell may cut the old region in two (its
// neighbours in the region do not meet around it), returns -1 and a whole flood must tell. The
// level state is the position after the push, the player on `from`.
static int first_cell_after_push(const RoomBase& base, const std::array<uint16_t, 2>& smallest,
                                 const std::array<uint8_t, ROOM_CELLS>& in_region, int from, int to,
                                 std::vector<uint16_t>* beyond_cells,
                                 std::array<uint32_t, ROOM_CELLS + 1>* seen) {
    tile_map[player_row][player_col] = left_code(base, cell_of(player_col, player_row));
    const int to_col = to % ROOM_COLS, to_row = to / ROOM_COLS;
    auto walkable = [&](int c) { return c == from || (c != to && in_region[c]); };
    if (in_region[to]) {
        if (to_col < 1 || to_col > ROOM_COLS - 2 || to_row < 1 || to_row > ROOM_ROWS - 2) return -1;
        // The ring of eight cells round the statue: its neighbours in the region must all be
        // joined by plain steps inside the ring, so that every walk through its cell has a way
        // round.
        std::array<int, 8> ring;
        int n = 0;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if (dr || dc) ring[n++] = cell_of(to_col + dc, to_row + dr);
        std::array<uint8_t, 8> reached{};
        std::array<int, 8> queue;
        int head = 0, tail = 0, first = -1;
        for (int k = 0; k < 8; ++k)
            if (walkable(ring[k]) && (k == 1 || k == 3 || k == 4 || k == 6)) first = k;
        if (first < 0) return -1;
        reached[first] = 1;
        queue[tail++] = first;
        while (head < tail) {
            const int c = ring[queue[head++]];
            for (int m = 0; m < ARROW_MOVES; ++m) {
                const StepTarget t =
                    step_target(c % ROOM_COLS, c / ROOM_COLS, static_cast<Direction>(m));
                if (!plain_walk(t) || t.across_edge) continue;
                const int t_cell = cell_of(t.col, t.row);
                for (int k = 0; k < 8; ++k)
                    if (ring[k] == t_cell && walkable(t_cell) && !reached[k]) {
                        reached[k] = 1;
                        queue[tail++] = k;
                    }
            }
        }
        for (int k : {1, 3, 4, 6})
            if (walkable(ring[k]) && !reached[k]) return -1;
    }
    int first = smallest[0] != to ? smallest[0] : smallest[1];
    if (from < first) first = from;
    // Beyond the statue's old cell: a flood that stops at the old region. seen[c] holds the
    // flood's number (kept in its last slot) where this flood has met c.
    const uint32_t mark = ++(*seen)[ROOM_CELLS];
    std::vector<uint16_t>& beyond = *beyond_cells;
    beyond.assign(1, static_cast<uint16_t>(from));
    (*seen)[from] = mark;
    for (size_t k = 0; k < beyond.size(); ++k) {
        const int c = beyond[k];
        for (int m = 0; m < ARROW_MOVES; ++m) {
            const StepTarget t =
                step_target(c % ROOM_COLS, c / ROOM_COLS, static_cast<Direction>(m));
            if (!plain_walk(t) || t.across_edge) {
                if (plain_walk(t)) return -1;  // a walk across an edge: the whole flood decides
                continue;
            }
            const int t_cell = cell_of(t.col, t.row);
            if ((*seen)[t_cell] == mark || walkable(t_cell)) continue;
            (*seen)[t_cell] = mark;
            beyond.push_back(static_cast<uint16_t>(t_cell));
            if (t_cell < first) first = t_cell;
        }
    }
    return first;
}

void restore_push_node(const PushGraph& g, uint32_t i, int cell) {
    restore_position(g.base, code_of(g.store, i), code_size(g.store, i));
    put_player(g.base, cell);
}

bool push_graph_finishes(const PushGraph& g) {
    for (size_t k = 0; k < g.edges.size(); ++k)
        if (g.edges[k].to == EDGE_FINISHES) return true;
    return false;
}

void walk_region(const PushGraph& g, uint32_t i, int from, RegionWalk* walk) {
    restore_position(g.base, code_of(g.store, i), code_size(g.store, i));
    std::vector<uint16_t> cells;
    flood(g.base, !(g.banned & USE_PLAYER_WRAP), from, &cells, walk, nullptr);
}

void walk_to_edges(const PushGraph& g, uint32_t i, int from, RegionWalk* walk) {
    restore_position(g.base, code_of(g.store, i), code_size(g.store, i));
    static std::array<uint8_t, ROOM_CELLS> wanted{};
    int count = 0;
    for (uint64_t k = g.first_edge[i]; k < g.first_edge[i + 1]; ++k)
        if (!wanted[g.edges[k].from_cell]) {
            wanted[g.edges[k].from_cell] = 1;
            ++count;
        }
    std::vector<uint16_t> cells;
    flood(g.base, !(g.banned & USE_PLAYER_WRAP), from, &cells, walk, nullptr, nullptr, nullptr,
          {&wanted, count});
    for (uint64_t k = g.first_edge[i]; k < g.first_edge[i + 1]; ++k)
        wanted[g.edges[k].from_cell] = 0;
}

std::vector<int> walk_arrows(const RegionWalk& walk, int to) {
    std::vector<int> arrows;
    for (int c = to; walk.dist[c] > 0;) {
        const int m = walk.via[c];
        arrows.push_back(m);
        c = cell_of(wrap_col(c % ROOM_COLS - steps[m].dcol),
                    wrap_row(c / ROOM_COLS - steps[m].drow));
    }
    std::reverse(arrows.begin(), arrows.end());
    return arrows;
}

void start_expander(const RoomBase& base, int room_level, uint8_t banned, PushGraph* g,
                    NodeExpander* x) {
    x->base = &base;
    x->room_level = room_level;
    x->banned = banned;
    x->player_cells = &g->player_cells;
    x->edge_blood = &g->edge_blood;
    x->wraps_walked = &g->wraps_walked;
}

void add_start_node(NodeExpander* x, PositionStore* store) {
    std::vector<uint16_t> region;
    std::vector<uint8_t> code;
    node_code(*x->base, !(x->banned & USE_PLAYER_WRAP), &region, &code, x->wraps_walked);
    uint32_t index = 0;
    add_position(store, code.data(), code.size(), 0, 0, true, &index);
}

Added expand_node(NodeExpander* xp, PositionStore* store, uint32_t head, long max_nodes,
                  std::vector<PushEdge>* edges) {
    const RoomBase& base = *xp->base;
    const bool across_edges = !(xp->banned & USE_PLAYER_WRAP);
    std::vector<uint16_t>& region = xp->region;
    std::vector<uint8_t>& here = xp->here;
    std::vector<uint8_t>& here_at = xp->here_at;
    std::vector<uint8_t>& child = xp->child;
    std::vector<uint8_t>& child_node = xp->child_node;
    std::array<uint8_t, ROOM_CELLS>& in_region = xp->in_region;
    TrackedCells& tracked = xp->tracked;
    Added result = Added::known;
    here.assign(code_of(*store, head), code_of(*store, head) + code_size(*store, head));
    restore_position(base, here.data(), here.size());
    flood(base, across_edges, cell_of(player_col, player_row), &region, nullptr, xp->wraps_walked,
          &xp->out, &xp->blood);
    for (uint16_t c : region) (*xp->player_cells)[c] = in_region[c] = 1;
    // The region's two first cells: the first of the region after a push that took one of them.
    xp->smallest = {UINT16_MAX, UINT16_MAX};
    for (uint16_t c : region)
        if (c < xp->smallest[0]) {
            xp->smallest[1] = xp->smallest[0];
            xp->smallest[0] = c;
        } else if (c < xp->smallest[1]) {
            xp->smallest[1] = c;
        }
    tracked.whole_map = true;
    for (uint16_t c : xp->blood) (*xp->edge_blood)[c] = 1;
    xp->blood.clear();

    for (const auto& [x, m] : xp->out) {
        // Only the cells that the restore and the frame touch are compared (TrackedCells).
        restore_tracked(base, here.data(), here.size(), &tracked);
        track_cell(&tracked, x);
        put_player(base, x);
        encode_tracked(base, &tracked, &here_at);
        const int x_col = x % ROOM_COLS, x_row = x / ROOM_COLS;
        const Frame frame = play_move(m, SearchGoal::finish_room);
        track_frame(base, here_at.data(), &tracked);
        if (frame.ended) continue;
        const int to_cell = cell_of(player_col, player_row);
        const bool on_quarter = is_cube_quarter(tile_map[player_row][player_col]);
        encode_tracked(base, &tracked, &child);
        uint8_t uses = 0;
        if (leaves_grid(x_col, x_row, m)) uses |= USE_PLAYER_WRAP;
        const bool edge_rule_step = xp->room_level == WRAP_RULE_LEVEL &&
                                    m == static_cast<int>(Direction::right) &&
                                    x_col == ROOM_COLS - 1;
        if (frame.reached) {
            if (on_quarter) uses |= USE_CUBE_FINISH;
            uses |= statue_uses(base, here_at.data(), child.data()) & USE_PUSH;
            if (edge_rule_step &&
                edge_rule_changed(base, here_at.data(), here_at.size(), m, true, child, &tracked))
                uses |= USE_EDGE_RULE;
            if (uses & xp->banned) continue;
            edges->push_back({EDGE_FINISHES, x, static_cast<uint16_t>(to_cell), m, uses});
            continue;
        }
        if (child == here_at) continue;
        uses |= statue_uses(base, here_at.data(), child.data());
        if (on_quarter) uses |= USE_CUBE_WALKED;
        if (blood_stopped_a_statue(base, here_at.data(), here_at.size(), m, &tracked))
            uses |= USE_BLOOD_STOP;
        if (edge_rule_step &&
            edge_rule_changed(base, here_at.data(), here_at.size(), m, false, child, &tracked))
            uses |= USE_EDGE_RULE;
        if (uses & xp->banned) continue;
        restore_tracked(base, child.data(), child.size(), &tracked);
        int first = -1;
        constexpr uint8_t ONLY_A_PUSH = USE_PLAYER_WRAP | USE_STATUE_WRAP | USE_STATUE_LEAVES |
                                        USE_CUBE_WALKED | USE_EDGE_RULE | USE_BLOOD_STOP;
        if ((uses & USE_PUSH) && !(uses & ONLY_A_PUSH) && child[2] == here_at[2]) {
            int in_here = 0, in_child = 0;
            if (moved_statue(base, here_at.data(), child.data(), &in_here, &in_child) == 1) {
                int col, row;
                statue_of_code(child.data(), in_child, &col, &row);
                first = first_cell_after_push(base, xp->smallest, in_region, to_cell,
                                              cell_of(col, row), &xp->beyond, &xp->seen);
            }
        }
        if (first >= 0) {
            track_cell(&tracked, first);
            put_player(base, first);
            encode_tracked(base, &tracked, &child_node);
        } else {
            node_code(base, across_edges, &xp->child_region, &child_node, xp->wraps_walked,
                      &tracked);
        }
        if (xp->child_codes) {
            // A worker of a parallel exploration: a node stored before the round has its number
            // already; any other code goes to the process that stores.
            uint32_t index = 0;
            if (find_position(*store, child_node.data(), child_node.size(), &index)) {
                edges->push_back({index, x, static_cast<uint16_t>(to_cell), m, uses});
                continue;
            }
            const uint16_t size = static_cast<uint16_t>(child_node.size());
            xp->child_codes->push_back(static_cast<uint8_t>(size & 0xff));
            xp->child_codes->push_back(static_cast<uint8_t>(size >> 8));
            xp->child_codes->insert(xp->child_codes->end(), child_node.begin(), child_node.end());
            edges->push_back({TO_BE_STORED, x, static_cast<uint16_t>(to_cell), m, uses});
            continue;
        }
        uint32_t index = 0;
        const Added added =
            add_position(store, child_node.data(), child_node.size(), head, 0,
                         static_cast<long>(position_count(*store)) < max_nodes, &index);
        if (added == Added::no_room || added == Added::pool_full) {
            result = added;
            break;
        }
        if (added == Added::added) result = Added::added;
        edges->push_back({index, x, static_cast<uint16_t>(to_cell), m, uses});
    }
    for (uint16_t c : region) in_region[c] = 0;
    return result;
}

// How the nodes of a parallel round are shared out: in runs of `run` nodes, each taken by the
// first worker free (a worker slower than the rest, on a busy core, takes fewer), in memory that
// the workers and the storing process share. owner[r] is 1 + the worker that took run r, or 0
// while no worker has.
struct RoundShare {
    uint32_t next_run;
    uint32_t run;
    uint16_t owner[];
};

// A worker of a parallel exploration: for each node of each run it takes, the edge count, the
// edges and the new codes, then the cells that it marked.
static bool run_worker(NodeExpander* x, PushGraph* g, uint32_t first, uint32_t count, int w,
                       long max_nodes, RoundShare* share, int write_end) {
    FILE* out = fdopen(write_end, "w");
    if (!out) return false;
    setvbuf(out, nullptr, _IOFBF, 1 << 16);
    std::vector<uint8_t> codes;
    std::vector<PushEdge> edges;
    x->child_codes = &codes;
    const uint32_t runs = (count + share->run - 1) / share->run;
    for (;;) {
        const uint32_t r = __atomic_fetch_add(&share->next_run, 1, __ATOMIC_RELAXED);
        if (r >= runs) break;
        __atomic_store_n(&share->owner[r], static_cast<uint16_t>(w + 1), __ATOMIC_RELEASE);
        const uint32_t end = std::min(count, (r + 1) * share->run);
        for (uint32_t i = first + r * share->run; i < first + end; ++i) {
            edges.clear();
            codes.clear();
            expand_node(x, &g->store, i, max_nodes, &edges);
            const uint32_t n = static_cast<uint32_t>(edges.size());
            const uint32_t bytes = static_cast<uint32_t>(codes.size());
            fwrite(&n, sizeof n, 1, out);
            if (n) fwrite(edges.data(), sizeof(PushEdge), n, out);
            fwrite(&bytes, sizeof bytes, 1, out);
            if (bytes) fwrite(codes.data(), 1, bytes, out);
        }
        // The storing process takes the runs in order: this one may be the run it waits for.
        fflush(out);
    }
    fwrite(g->player_cells.data(), 1, ROOM_CELLS, out);
    fwrite(g->edge_blood.data(), 1, ROOM_CELLS, out);
    const uint8_t wrapped = g->wraps_walked ? 1 : 0;
    fwrite(&wrapped, 1, 1, out);
    return fclose(out) == 0;
}

// Starts workers lo to hi - 1 from this process, which becomes worker lo; exits with status 0
// when it and the workers it started succeeded. A process started this way halves its share and
// starts a process for the other half, so that the workers are up after a few forks one after
// another, not one fork per worker: each fork copies the page tables of a large store.
[[noreturn]] static void start_workers(NodeExpander* x, PushGraph* g, uint32_t first,
                                       uint32_t count, int workers, long max_nodes,
                                       RoundShare* share,
                                       const std::vector<std::array<int, 2>>& pipes, int lo,
                                       int hi) {
    std::vector<pid_t> started;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        const pid_t pid = fork();
        if (pid < 0) _exit(1);
        if (pid == 0) {
            started.clear();
            lo = mid;
        } else {
            started.push_back(pid);
            hi = mid;
        }
    }
    for (int v = 0; v < workers; ++v) {
        close(pipes[v][0]);
        if (v != lo) close(pipes[v][1]);
    }
    bool ok = run_worker(x, g, first, count, lo, max_nodes, share, pipes[lo][1]);
    for (pid_t pid : started) {
        int status = 0;
        ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    _exit(ok ? 0 : 1);
}

// Expands the `count` nodes from `first` on in `workers` processes of their own (the game's state
// is the process's), each taking runs of nodes as it is free, and stores their children here in
// node order as they come, while the workers go on: the nodes are numbered as one process would
// number them.
static Added expand_in_parallel(NodeExpander* x, PushGraph* g, uint32_t first, uint32_t count,
                                int workers, long max_nodes) {
    std::vector<std::array<int, 2>> pipes(static_cast<size_t>(workers));
    for (auto& ends : pipes) {
        if (pipe(ends.data()) != 0) {
            perror("plinth-check: pipe");
            exit(2);
        }
        // A worker runs ahead of the storing by as much as its pipe holds.
        fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
    }
    // Runs small enough to share the round out evenly, large enough to be few.
    const uint32_t run = std::max<uint32_t>(16, count / (static_cast<uint32_t>(workers) * 64));
    const uint32_t runs = (count + run - 1) / run;
    const size_t share_bytes = sizeof(RoundShare) + runs * sizeof(uint16_t);
    void* shared =
        mmap(nullptr, share_bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        perror("plinth-check: the workers' shared memory");
        exit(2);
    }
    RoundShare* share = static_cast<RoundShare*>(shared);
    share->next_run = 0;
    share->run = run;
    fflush(nullptr);
    // The workers are one process group, so that a search that stops early stops them all.
    const pid_t group = fork();
    if (group < 0) {
        perror("plinth-check: fork");
        exit(2);
    }
    if (group == 0) {
        setpgid(0, 0);
        start_workers(x, g, first, count, workers, max_nodes, share, pipes, 0, workers);
    }
    setpgid(group, group);
    std::vector<FILE*> files(static_cast<size_t>(workers));
    for (int w = 0; w < workers; ++w) {
        close(pipes[w][1]);
        files[w] = fdopen(pipes[w][0], "r");
        if (!files[w]) {
            perror("plinth-check: fdopen");
            exit(2);
        }
        setvbuf(files[w], nullptr, _IOFBF, 1 << 16);
    }
    auto read_all = [](FILE* f, void* to, size_t size) {
        if (size && fread(to, 1, size, f) != size) {
            fprintf(stderr, "plinth-check: a worker's results are cut short\n");
            exit(2);
        }
    };
    Added result = Added::known;
    std::vector<PushEdge> edges;
    std::vector<uint8_t> codes;
    hold_table_writes(&g->store);
    FILE* f = nullptr;
    for (uint32_t k = 0; k < count && result != Added::no_room && result != Added::pool_full; ++k) {
        if (k % run == 0) {
            // The run's worker has taken it, or is about to: every run before it is done.
            uint16_t owner = 0;
            while ((owner = __atomic_load_n(&share->owner[k / run], __ATOMIC_ACQUIRE)) == 0) {
                // Every worker is busy with a run of its own; a moment's sleep leaves them the
                // cores. Workers that are all gone with the run untaken have failed.
                int status = 0;
                if (waitpid(group, &status, WNOHANG) == group) {
                    fprintf(stderr, "plinth-check: a worker of the exploration failed\n");
                    exit(2);
                }
                usleep(20);
            }
            f = files[owner - 1];
        }
        uint32_t n = 0, bytes = 0;
        read_all(f, &n, sizeof n);
        edges.resize(n);
        read_all(f, edges.data(), n * sizeof(PushEdge));
        read_all(f, &bytes, sizeof bytes);
        codes.resize(bytes);
        read_all(f, codes.data(), bytes);
        const uint8_t* code = codes.data();
        for (PushEdge& e : edges) {
            if (e.to == TO_BE_STORED) {
                const size_t size = code[0] | (code[1] << 8);
                uint32_t index = 0;
                const Added added =
                    add_position(&g->store, code + 2, size, first + k, 0,
                                 static_cast<long>(position_count(g->store)) < max_nodes, &index);
                e.to = index;
                code += 2 + size;
                if (added == Added::no_room || added == Added::pool_full) {
                    result = added;
                    break;
                }
                if (added == Added::added) result = Added::added;
            }
            g->edges.push_back(e);
        }
        g->first_edge.push_back(g->edges.size());
    }
    const bool stopped = result == Added::no_room || result == Added::pool_full;
    if (stopped) kill(-group, SIGKILL);
    std::vector<uint8_t> marks(ROOM_CELLS);
    for (int w = 0; w < workers; ++w) {
        // Workers whose nodes were not all read are not read further: the search stops.
        if (!stopped) {
            read_all(files[w], marks.data(), ROOM_CELLS);
            for (int c = 0; c < ROOM_CELLS; ++c) g->player_cells[c] |= marks[c];
            read_all(files[w], marks.data(), ROOM_CELLS);
            for (int c = 0; c < ROOM_CELLS; ++c) g->edge_blood[c] |= marks[c];
            uint8_t wrapped = 0;
            read_all(files[w], &wrapped, 1);
            g->wraps_walked = g->wraps_walked || wrapped;
        }
        fclose(files[w]);
    }
    // The table is written once the workers are gone: a write to a page they share copies it.
    int status = 0;
    waitpid(group, &status, 0);
    if (!stopped && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
        fprintf(stderr, "plinth-check: a worker of the exploration failed\n");
        exit(2);
    }
    write_back_table(&g->store);
    munmap(shared, share_bytes);
    return result;
}

void explore_push_graph(const std::string& room_path, int room_level, long max_nodes, PushGraph* g,
                        uint8_t banned, Explore how, uint64_t pool_limit, int workers) {
    const auto began = std::chrono::steady_clock::now();
    const SavedRun saved = enter_search();
    reset_reward_state();
    set_up_checked_room(room_path, room_level);
    take_room_base(&g->base, false);
    g->store = PositionStore{};
    g->store.pool_limit = pool_limit;
    g->first_edge.assign(1, 0);
    g->edges.clear();
    g->start_cell = cell_of(player_col, player_row);
    g->player_cells.assign(ROOM_CELLS, 0);
    g->edge_blood.assign(ROOM_CELLS, 0);
    g->banned = banned;
    g->wraps_walked = false;
    g->complete = true;
    g->pool_full = false;
    NodeExpander expander;
    start_expander(g->base, room_level, banned, g, &expander);
    add_start_node(&expander, &g->store);
    for (uint32_t head = 0; head < position_count(g->store);) {
        const size_t before = g->edges.size();
        const size_t frontier = position_count(g->store) - head;
        Added added = Added::known;
        uint32_t expanded = 1;
        if (workers > 1 && frontier >= PARALLEL_FRONTIER) {
            expanded = static_cast<uint32_t>(std::min<size_t>(frontier, PARALLEL_BATCH));
            // The storing process works beside the workers and takes a core of its own: a worker
            // sharing it would hold up the rest, whose results are stored in node order.
            const int forked = workers > 2 ? workers - 1 : workers;
            added = expand_in_parallel(&expander, g, head, expanded, forked, max_nodes);
        } else {
            expander.edges.clear();
            added = expand_node(&expander, &g->store, head, max_nodes, &expander.edges);
            for (const PushEdge& e : expander.edges) g->edges.push_back(e);
            g->first_edge.push_back(g->edges.size());
        }
        head += expanded;
        if (added == Added::no_room || added == Added::pool_full) {
            g->complete = false;
            g->pool_full = added == Added::pool_full;
            break;
        }
        bool finishes = false;
        for (size_t k = before; k < g->edges.size(); ++k)
            finishes = finishes || g->edges[k].to == EDGE_FINISHES;
        if (finishes && how == Explore::first_finish) break;
    }
    // Nodes never expanded (a search stopped early) have no edges.
    while (g->first_edge.size() < position_count(g->store) + 1)
        g->first_edge.push_back(g->edges.size());
    set_up_checked_room(room_path, room_level);
    leave_search(saved);
    g->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}
