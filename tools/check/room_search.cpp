#include "room_search.h"

#include <allegro.h>

#include <chrono>
#include <cstdint>

#include "headless.h"
#include "level/level.h"
#include "position_code.h"
#include "room_driver.h"
#include "rules/rules.h"
#include "shell/shell.h"

static BITMAP* stand_in_bitmap() {
    BITMAP* b = create_bitmap(1, 1);  // painting is clipped to one pixel
    clear_bitmap(b);
    return b;
}

// The positions met so far, in the order found: for breadth-first search that is also the
// queue. Codes live end to end in one pool; an open-addressing table finds them by content.
struct PositionStore {
    std::vector<uint8_t> pool;
    std::vector<uint32_t> start;  // start[i]..start[i + 1] is position i's code
    std::vector<uint32_t> parent;
    std::vector<uint8_t> move;  // index into the move table of the step from the parent
    std::vector<uint32_t> hash;
    std::vector<uint32_t> table;  // position index + 1, or 0 for a free slot
    size_t mask = 0;
};

static uint32_t hash_code(const uint8_t* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t k = 0; k < n; ++k) h = (h ^ p[k]) * 1099511628211ull;
    return static_cast<uint32_t>(h ^ (h >> 32));
}

static size_t code_size(const PositionStore& s, uint32_t i) {
    return s.start[i + 1] - s.start[i];
}

static void grow_table(PositionStore* s) {
    const size_t size = s->table.empty() ? 1 << 16 : s->table.size() * 2;
    s->table.assign(size, 0);
    s->mask = size - 1;
    for (uint32_t i = 0; i < s->hash.size(); ++i) {
        size_t slot = s->hash[i] & s->mask;
        while (s->table[slot]) slot = (slot + 1) & s->mask;
        s->table[slot] = i + 1;
    }
}

enum class Added { known, added, no_room };

// Adds the position with code c unless it is known, or unless it is new and room_left is false.
static Added add_position(PositionStore* s, const std::vector<uint8_t>& c, uint32_t parent,
                          uint8_t move, bool room_left) {
    if ((s->hash.size() + 1) * 2 > s->table.size()) grow_table(s);
    const uint32_t h = hash_code(c.data(), c.size());
    size_t slot = h & s->mask;
    for (; s->table[slot]; slot = (slot + 1) & s->mask) {
        const uint32_t i = s->table[slot] - 1;
        if (s->hash[i] == h && code_size(*s, i) == c.size() &&
            std::equal(c.begin(), c.end(), s->pool.begin() + s->start[i]))
            return Added::known;
    }
    if (!room_left) return Added::no_room;
    const uint32_t index = static_cast<uint32_t>(s->hash.size());
    s->table[slot] = index + 1;
    s->pool.insert(s->pool.end(), c.begin(), c.end());
    s->start.push_back(static_cast<uint32_t>(s->pool.size()));
    s->parent.push_back(parent);
    s->move.push_back(move);
    s->hash.push_back(h);
    return Added::added;
}

// The moves tried from every position. The restart comes in only where its outcome is a
// position of its own: in room 3 the reward flags outlive it.
static const KeyFrame move_keys[] = {{KEY_UP}, {KEY_DOWN}, {KEY_LEFT}, {KEY_RIGHT}, {KEY_LCONTROL}};
constexpr int ARROW_MOVES = 4;

struct Frame {
    bool ended;    // the room came to an end in this frame (a death or the restart)
    bool reached;  // the goal holds after the frame
};

static Frame play_move(int m, SearchGoal goal) {
    const RoomEnd end = play_frame(move_keys[m]);
    const bool finished = end == RoomEnd::exit;
    if (end != RoomEnd::goes_on && !finished) return {true, false};
    if (goal == SearchGoal::finish_room) return {false, finished};
    // Looking for the reward, a room that is finished is over like one that ended at once.
    return {finished, reward_slot_count == 4};
}

// A restart in the search for the reward: the level end and the room set-up of the game, which
// keep the reward flags.
static void start_room_again() {
    end_room();
    set_up_room();
}

struct SavedRun {
    bool presenting;
    BITMAP* backbuffer;
    int reward[6];
    std::array<char, KEY_MAX> keys;
};

static SavedRun enter_search() {
    static BITMAP* tiny_backbuffer = stand_in_bitmap();
    SavedRun saved{presenting(),
                   backbuffer,
                   {reward_slot_top_left, reward_slot_top_right, reward_slot_bottom_right,
                    reward_slot_bottom_left, reward_slot_count, reward_shown},
                   {}};
    for (int k = 0; k < KEY_MAX; ++k) saved.keys[k] = key[k];
    set_presenting(false);
    backbuffer = tiny_backbuffer;
    return saved;
}

static void leave_search(const SavedRun& saved) {
    set_presenting(saved.presenting);
    backbuffer = saved.backbuffer;
    int* reward[6] = {&reward_slot_top_left,    &reward_slot_top_right, &reward_slot_bottom_right,
                      &reward_slot_bottom_left, &reward_slot_count,     &reward_shown};
    for (int k = 0; k < 6; ++k) *reward[k] = saved.reward[k];
    for (int k = 0; k < KEY_MAX; ++k) key[k] = saved.keys[k];
}

static void set_up_checked_room(const std::string& room_path, int room_level) {
    // A shipped room is read over a cleared map; a command-line room would not be. A room
    // without a start cell starts where the first room of a run would, at column 0, row 0.
    for (TileRow& row : tile_map) row.fill(TILE_FLOOR);
    player_col = player_row = 0;
    set_up_room_file(room_path, room_level);
}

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
            !same_statues(base, &s.pool[s.start[child]], &s.pool[s.start[parent]]))
            ++result->pushes;
    }
}

SearchResult search_room(const std::string& room_path, int room_level, SearchGoal goal,
                         long max_positions) {
    const auto began = std::chrono::steady_clock::now();
    const SavedRun saved = enter_search();
    const bool with_reward = goal == SearchGoal::earn_reward;
    reset_reward_flags();

    set_up_checked_room(room_path, room_level);
    RoomBase base;
    take_room_base(&base, with_reward);
    const int move_count = with_reward ? ARROW_MOVES + 1 : ARROW_MOVES;

    PositionStore store;
    store.start.push_back(0);
    std::vector<uint8_t> here, child;
    encode_position(base, &here);
    add_position(&store, here, 0, 0, true);

    // A restart gives the room's start with the reward flags that outlive it, so it is tried
    // once for every set of flags.
    std::array<bool, 16> restarted{};

    SearchResult result{SearchVerdict::impossible, 0, 0, 0, 0.0, {}};
    // Positions beyond max_positions are not kept: meeting one leaves the room undecided.
    auto room_left = [&] { return static_cast<long>(store.hash.size()) < max_positions; };
    for (uint32_t head = 0; head < store.hash.size() && result.verdict == SearchVerdict::impossible;
         ++head) {
        here.assign(store.pool.begin() + store.start[head],
                    store.pool.begin() + store.start[head + 1]);
        for (int m = 0; m < move_count; ++m) {
            if (m == ARROW_MOVES) {
                const int flags = reward_flags_of(here.data());
                if (restarted[flags]) continue;
                restarted[flags] = true;
            }
            restore_position(base, here.data(), here.size());
            const Frame frame = play_move(m, goal);
            if (frame.reached) {
                encode_position(base, &child);
                trace_back(store, base, head, m, &result);
                if (!same_statues(base, child.data(), here.data())) ++result.pushes;
                result.verdict = SearchVerdict::found;
                break;
            }
            if (frame.ended) {
                if (m < ARROW_MOVES) continue;  // a death or the room's end leads nowhere
                start_room_again();
            }
            encode_position(base, &child);
            if (child != here && add_position(&store, child, head, static_cast<uint8_t>(m),
                                              room_left()) == Added::no_room) {
                result.verdict = SearchVerdict::undecided;
                break;
            }
        }
    }
    result.positions = static_cast<long>(store.hash.size());
    set_up_checked_room(room_path, room_level);
    leave_search(saved);
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return result;
}
