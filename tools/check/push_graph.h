// The graph of a room's positions at the level of pushes. A node is a position with the player's
// cell replaced by its region: the cells that the player can walk to from there by plain steps
// (the game's step_target, nothing but the player moving), named by the first of them in reading
// order. An edge is every other step out of the region: a push, a step onto a cube quarter, an
// open exit or the cube, a wrap scan that presses the switch, room 10's right edge; each played by
// the game's own frame from the region's cell next to it. Walks inside a region cost one move a
// step and are found again by walk_region, so that the fewest moves stay exact.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "level/level.h"
#include "move_uses.h"
#include "position_code.h"
#include "position_store.h"

constexpr int ROOM_CELLS = ROOM_COLS * ROOM_ROWS;
// An edge's `to` when its step finished the room.
constexpr uint32_t EDGE_FINISHES = UINT32_MAX;

// Packed: ten bytes an edge, for graphs of millions of nodes.
struct __attribute__((packed)) PushEdge {
    uint32_t to;         // the node after the step, or EDGE_FINISHES; the node itself for a step
                         // that only took the player to another cell of its region
    uint16_t from_cell;  // the region's cell (row * ROOM_COLS + col) that the step is made from
    uint16_t to_cell;    // the player's cell after the step
    uint8_t move;        // the arrow, in the order of Direction
    uint8_t uses;        // MoveUse bits
};

// The graph's edges, in chunks of their own mappings that a fork leaves out: the exploration's
// workers never read them, and copying their page tables into each worker cost more than the
// work. Chunks never move, so there is no second copy of all edges while the list grows.
struct EdgeChunkUnmap {
    void operator()(PushEdge* chunk) const;
};
constexpr int EDGE_CHUNK_SHIFT = 22;
constexpr size_t EDGE_CHUNK = size_t{1} << EDGE_CHUNK_SHIFT;
struct EdgeList {
    std::vector<std::unique_ptr<PushEdge, EdgeChunkUnmap>> chunks;
    size_t count = 0;
    const PushEdge& operator[](size_t k) const {
        return chunks[k >> EDGE_CHUNK_SHIFT].get()[k & (EDGE_CHUNK - 1)];
    }
    size_t size() const { return count; }
    void push_back(const PushEdge& e);  // maps a new chunk when the last one is full
    void clear();                       // drops every edge and unmaps the chunks
};

struct PushGraph {
    RoomBase base;
    PositionStore store;  // node codes, the player on the region's first cell; node 0 the start
    HugeVector<uint64_t> first_edge;  // node i's edges: first_edge[i] to first_edge[i + 1]
    EdgeList edges;
    int start_cell;                     // the player's cell at the room's start
    std::vector<uint8_t> player_cells;  // 1 for each cell of some node's region
    std::vector<uint8_t> edge_blood;    // 1 for each cell that a step across an edge dies on
    uint8_t banned;                     // MoveUse bits of the steps left out (see below)
    bool wraps_walked;                  // some region holds a step across an edge
    bool complete;                      // every reachable node is in the graph
    bool pool_full;                     // incomplete because the position pool was full
    double seconds;
};

// How far explore_push_graph goes.
enum class Explore {
    whole_graph,   // every reachable node and all its edges
    first_finish,  // stops at the first node with a finishing edge (complete stays true)
};

// Explores the room at room_path as level room_level, up to max_nodes nodes. Steps that use a
// bit of `banned` are left out (USE_PLAYER_WRAP also keeps walks inside the grid). Needs Allegro
// up; leaves the level state at the room's start and the reward state and keys as they were.
// With workers > 1, wide layers of the graph are expanded in that many processes at once; the
// graph is the same.
void explore_push_graph(const std::string& room_path, int room_level, long max_nodes,
                        PushGraph* graph, uint8_t banned = 0, Explore how = Explore::whole_graph,
                        uint64_t pool_limit = POOL_LIMIT, int workers = 1);
// One node's edges at a time, for searches that take the nodes in an order of their own.
struct NodeExpander {
    const RoomBase* base;
    int room_level;
    uint8_t banned;
    std::vector<uint8_t>*player_cells, *edge_blood;  // as in PushGraph, marked as nodes expand
    bool* wraps_walked;
    // Room for the work, kept from node to node.
    std::vector<uint16_t> region, child_region, blood;
    std::vector<std::pair<uint16_t, uint8_t>> out;
    std::vector<uint8_t> here, here_at, child, child_node;
    std::array<uint8_t, ROOM_CELLS> in_region{};
    std::array<uint16_t, 2> smallest{};           // the region's two first cells
    std::vector<uint16_t> beyond;                 // a flood past a pushed statue's old cell
    std::array<uint32_t, ROOM_CELLS + 1> seen{};  // that flood's marks, its count last
    TrackedCells tracked;
    // Set in a worker of a parallel exploration: new codes are appended here (two bytes of size,
    // then the code) instead of being stored, their edges marked to be stored.
    std::vector<uint8_t>* child_codes = nullptr;
    std::vector<PushEdge> edges;  // one node's edges on their way into the graph
};
// Sets an expander up for the room whose base is `base` (the level state at the room's start,
// inside enter_search); it marks cells in g's player_cells and edge_blood (sized by the caller).
void start_expander(const RoomBase& base, int room_level, uint8_t banned, PushGraph* g,
                    NodeExpander* x);
// Stores the start node (the level state at the room's start) as node 0.
void add_start_node(NodeExpander* x, PositionStore* store);
// Appends node i's edges to *edges, storing each new node (parent i) while fewer than max_nodes
// are stored. Returns Added::added when some node was new, known when none was, no_room or
// pool_full when a new node was refused (its edges then are not all there).
Added expand_node(NodeExpander* x, PositionStore* store, uint32_t i, long max_nodes,
                  std::vector<PushEdge>* edges);
// Whether some finishing edge was found (with Explore::first_finish, the search's verdict).
bool push_graph_finishes(const PushGraph& graph);
// Puts the level state to node i with the player on `cell` of its region, as the next frame
// finds it.
void restore_push_node(const PushGraph& graph, uint32_t i, int cell);

// The shortest walks inside a region from one cell: moves to each cell (-1 where the region does
// not reach), and for each reached cell the arrow of the walk's last step.
struct RegionWalk {
    std::array<int16_t, ROOM_CELLS> dist;
    std::array<uint8_t, ROOM_CELLS> via;
};
// The walks inside node i's region from cell `from` (a cell of it). Changes the level state.
void walk_region(const PushGraph& graph, uint32_t i, int from, RegionWalk* walk);
// The same, stopping once it has reached every cell that an edge of node i is taken from (the
// other cells may be left at -1).
void walk_to_edges(const PushGraph& graph, uint32_t i, int from, RegionWalk* walk);
// The arrows of the shortest walk to `to` in a walk from walk_region, in order.
std::vector<int> walk_arrows(const RegionWalk& walk, int to);
