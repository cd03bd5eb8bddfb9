/*
 * Builds the graph of all positions a room can get into, one arrow key at a time, by playing the
 * moves in the level state. Each position is restored, the four moves are played from it, and each
 * changed position is encoded and looked up in the store, which numbers the new ones. The store is
 * also the queue, so the search runs breadth first from the start, position 0. Beside the target
 * of each move, the graph keeps which mechanics the move used.
 */
#include "room_graph.h"

#include <array>
#include <chrono>
#include <cstdlib>

#include "level/level.h"
#include "move_uses.h"
#include "room_play.h"
#include "rules/rules.h"

// A move whose child position is still to be looked up in the store.
constexpr uint32_t TO_BE_LOOKED_UP = MOVE_NOWHERE - 2;

// i is the number a position got when it was stored, the same number that next holds for moves
// leading to it.
void restore_graph_position(const RoomGraph& graph, uint32_t i) {
    restore_position(graph.base, code_of(graph.store, i), code_size(graph.store, i));
}

void explore_room(const std::string& room_path, int room_level, long max_positions, RoomGraph* g,
                  uint64_t pool_limit) {
    const auto began = std::chrono::steady_clock::now();
    const SavedRun saved = enter_search();
    reset_reward_state();
    set_up_checked_room(room_path, room_level);
    // Must be taken while the level state is still at the room's start: every position below is
    // encoded and restored against this base.
    take_room_base(&g->base, false);
    g->store = PositionStore{};
    g->store.pool_limit = pool_limit;
    g->next.clear();
    g->uses.clear();
    g->player_cells.assign(ROOM_COLS * ROOM_ROWS, 0);
    g->complete = true;
    g->pool_full = false;
    g->edge_blood.assign(ROOM_COLS * ROOM_ROWS, 0);

    std::vector<uint8_t> here;
    std::array<std::vector<uint8_t>, ARROW_MOVES> children;
    TrackedCells tracked;
    encode_position(g->base, &here);
    uint32_t index = 0;
    // No move leads to the start, so it is stored with itself as parent and move 0.
    add_position(&g->store, here.data(), here.size(), 0, 0, true, &index);
    // The count is read anew each round because the loop adds positions; it ends when head has
    // caught up with the last one.
    for (uint32_t head = 0; head < position_count(g->store) && g->complete; ++head) {
        here.assign(code_of(g->store, head), code_of(g->store, head) + code_size(g->store, head));
        int p_col, p_row;
        player_of_code(here.data(), &p_col, &p_row);
        g->player_cells[p_row * ROOM_COLS + p_col] = 1;
        // All four moves are played before any is looked up, so that the table slots of the
        // first children are on their way while the later moves play.
        std::array<uint32_t, ARROW_MOVES> to, hash;
        // The bits are or-ed in, so they must start at zero. The arrays above need no start value:
        // to is set for every move, and hash is read only where to is TO_BE_LOOKED_UP.
        std::array<uint8_t, ARROW_MOVES> uses{};
        // A move that changed nothing leaves the level state as the restore made it (but for
        // facing, which the next move sets first): the next move needs no restore.
        bool still_here = false;
        for (int m = 0; m < ARROW_MOVES; ++m) {
            std::vector<uint8_t>& child = children[m];
            if (!still_here) restore_tracked(g->base, here.data(), here.size(), &tracked);
            still_here = false;
            const Frame frame = play_move(m, SearchGoal::finish_room);
            track_frame(g->base, here.data(), &tracked);
            to[m] = MOVE_NOWHERE;
            // A step over the edge that kills the player marks the cell he died in. The move
            // itself stays MOVE_NOWHERE.
            if (frame.ended && player_died == 1 && leaves_grid(p_col, p_row, m))
                g->edge_blood[player_row * ROOM_COLS + player_col] = 1;
            if (frame.reached) {
                to[m] = MOVE_FINISHES;
                if (is_cube_quarter(tile_map[player_row][player_col])) uses[m] |= USE_CUBE_FINISH;
                // A finishing position is not stored; it is encoded only so that the pushes and
                // the edge rule can be judged from it.
                encode_tracked(g->base, &tracked, &child);
                uses[m] |= statue_uses(g->base, here.data(), child.data()) & USE_PUSH;
            } else if (!frame.ended) {
                const bool on_quarter = is_cube_quarter(tile_map[player_row][player_col]);
                encode_tracked(g->base, &tracked, &child);
                if (child == here) {
                    still_here = true;
                    continue;
                }
                to[m] = TO_BE_LOOKED_UP;
                // The hash is kept so that the lookup in the second loop need not compute it
                // again.
                hash[m] = hash_code(child.data(), child.size());
                prefetch_slot(g->store, hash[m]);
                uses[m] |= statue_uses(g->base, here.data(), child.data());
                if (on_quarter) uses[m] |= USE_CUBE_WALKED;
                if (blood_stopped_a_statue(g->base, here.data(), here.size(), m, &tracked))
                    uses[m] |= USE_BLOOD_STOP;
            }
            if (to[m] == MOVE_NOWHERE) continue;
            if (leaves_grid(p_col, p_row, m)) uses[m] |= USE_PLAYER_WRAP;
            // The cheap tests come first, so edge_rule_changed runs only for a step right out of
            // the last column in the level with that rule.
            if (room_level == WRAP_RULE_LEVEL && m == static_cast<int>(Direction::right) &&
                p_col == ROOM_COLS - 1 &&
                edge_rule_changed(g->base, here.data(), here.size(), m, to[m] == MOVE_FINISHES,
                                  child, &tracked))
                uses[m] |= USE_EDGE_RULE;
        }
        for (int m = 0; m < ARROW_MOVES && g->complete; ++m) {
            if (to[m] == TO_BE_LOOKED_UP) {
                // With max_positions reached, adding is switched off but the lookup still finds
                // known positions. A room of exactly max_positions positions therefore still
                // completes; only a further new one stops the search.
                const Added added = add_hashed_position(
                    &g->store, children[m].data(), children[m].size(), hash[m], head,
                    static_cast<uint8_t>(m),
                    static_cast<long>(position_count(g->store)) < max_positions, &index);
                if (added == Added::no_room || added == Added::pool_full) {
                    g->complete = false;
                    g->pool_full = added == Added::pool_full;
                }
                to[m] = index;
            }
            // Each position adds ARROW_MOVES entries in order, so move m of position i is at i *
            // ARROW_MOVES + m: with four moves, move 2 of position 5 is entry 22. When the search
            // stops early, the tables end at the move that stopped it.
            g->next.push_back(to[m]);
            g->uses.push_back(uses[m]);
        }
    }
    // The last move played leaves the level state somewhere inside the room, so the room is set up
    // again.
    set_up_checked_room(room_path, room_level);
    leave_search(saved);
    g->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}
