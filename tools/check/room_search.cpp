#include "room_search.h"

#include <allegro.h>

#include <chrono>
#include <cstdint>

#include "level/level.h"
#include "position_code.h"
#include "position_store.h"
#include "room_play.h"
#include "rules/rules.h"
#include "shell/shell.h"

static void trace_back(const PositionStore& s, const RoomBase& base, uint32_t last_parent,
                       int last_move, SearchResult* result) {
    std::vector<int> moves{last_move};
    std::vector<uint32_t> chain{last_parent};
    for (uint32_t i = last_parent; i != 0; i = s.parent[i]) {
        moves.push_back(s.move[i]);
        chain.push_back(s.parent[i]);
    }
    result->solution.clear();
    for (auto m = moves.rbegin(); m != moves.rend(); ++m) result->solution.push_back(move_keys[*m]);
    result->moves = static_cast<long>(moves.size());
    // Pushes along the way: arrow moves between stored positions whose statues differ (a
    // restart puts them back, which is no push). The last step reaches the goal and is not
    // stored, so search_room tells its push from the frame itself.
    result->pushes = 0;
    for (size_t k = 0; k + 1 < chain.size(); ++k) {
        const uint32_t child = chain[k], parent = chain[k + 1];
        if (s.move[child] < ARROW_MOVES &&
            !same_statues(base, code_of(s, child), code_of(s, parent)))
            ++result->pushes;
    }
}

SearchResult search_room(const std::string& room_path, int room_level, SearchGoal goal,
                         long max_positions, uint64_t pool_limit) {
    const auto began = std::chrono::steady_clock::now();
    const SavedRun saved = enter_search();
    const bool with_reward = goal == SearchGoal::earn_reward;
    clear_reward_state();

    set_up_checked_room(room_path, room_level);
    RoomBase base;
    take_room_base(&base, with_reward);
    const int move_count = with_reward ? ARROW_MOVES + 1 : ARROW_MOVES;

    PositionStore store;
    store.pool_limit = pool_limit;
    std::vector<uint8_t> here, child;
    TrackedCells tracked;
    encode_position(base, &here);
    uint32_t index = 0;
    add_position(&store, here.data(), here.size(), 0, 0, true, &index);

    // A restart gives the room's start with the reward flags that outlive it, so it is tried
    // once for every set of flags.
    std::array<bool, 16> restarted{};

    SearchResult result{SearchVerdict::impossible, 0, 0, 0, 0.0, {}, false};
    // Positions beyond max_positions are not kept: meeting one leaves the room undecided.
    auto room_left = [&] { return static_cast<long>(position_count(store)) < max_positions; };
    for (uint32_t head = 0;
         head < position_count(store) && result.verdict == SearchVerdict::impossible; ++head) {
        here.assign(code_of(store, head), code_of(store, head) + code_size(store, head));
        for (int m = 0; m < move_count; ++m) {
            if (m == RESTART_MOVE) {
                const int flags = reward_flags_of(here.data());
                if (restarted[flags]) continue;
                restarted[flags] = true;
            }
            restore_tracked(base, here.data(), here.size(), &tracked);
            const Frame frame = play_move(m, goal);
            track_frame(base, here.data(), &tracked);
            if (frame.reached) {
                encode_tracked(base, &tracked, &child);
                trace_back(store, base, head, m, &result);
                if (!same_statues(base, child.data(), here.data())) ++result.pushes;
                result.verdict = SearchVerdict::found;
                break;
            }
            if (frame.ended) {
                if (m < ARROW_MOVES) continue;  // a death or the room's end leads nowhere
                // The room is read again from its file: nothing is known of the map.
                start_room_again();
                tracked.whole_map = true;
                encode_position(base, &child);
            } else {
                encode_tracked(base, &tracked, &child);
            }
            if (child == here) continue;
            const Added added = add_position(&store, child.data(), child.size(), head,
                                             static_cast<uint8_t>(m), room_left(), &index);
            if (added == Added::no_room || added == Added::pool_full) {
                result.verdict = SearchVerdict::undecided;
                result.pool_full = added == Added::pool_full;
                break;
            }
        }
    }
    result.positions = static_cast<long>(position_count(store));
    set_up_checked_room(room_path, room_level);
    leave_search(saved);
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return result;
}
