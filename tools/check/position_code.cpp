#include "position_code.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "move_uses.h"
#include "rules/rules.h"

// Layout: player column, player row, flags (bit 0 the switch, bits 1-4 the reward slots), then
// two bytes per statue (column, row; a statue that has left has both GONE_BYTE, as where it left
// makes no difference), in reading order of the cells where RoomBase says so, then three bytes
// (cell index low, high, tile code) per cell that differs from what the rest of the code implies:
// the bare room with a statue at each statue's cell, the player at the player's and the exits
// over both, as the frame leaves them. Most positions then need no cell at all; those that do
// hold a cube quarter walked away, the switch's cell left by a statue and the like.
constexpr size_t HEADER_BYTES = 3;
constexpr uint8_t GONE_BYTE = 255;

static uint8_t small_value(int v, const char* what) {
    if (v < 0 || v > 254) {
        // Every value that play can produce fits; anything else means the game changed.
        fprintf(stderr, "plinth-check: %s %d does not fit a position code\n", what, v);
        abort();
    }
    return static_cast<uint8_t>(v);
}

void take_room_base(RoomBase* base, bool with_reward) {
    stamp_player_and_exits();
    base->stamped_map = tile_map;
    base->bare_map = tile_map;
    for (TileRow& row : base->bare_map)
        for (int32_t& code : row)
            if (code == TILE_PLAYER || code == TILE_STATUE) code = TILE_FLOOR;
    base->level = level;
    base->statue_count = statue_count;
    base->with_reward = with_reward;
    base->sorted_statues = level != WRAP_RULE_LEVEL;
}

// The player's cell, the flags and the statue entries: the code's fixed part.
static void encode_header(const RoomBase& base, std::vector<uint8_t>* out) {
    out->clear();
    out->push_back(small_value(player_col, "player column"));
    out->push_back(small_value(player_row, "player row"));
    int flags = switch_pressed ? 1 : 0;
    if (base.with_reward)
        for (int k = 0; k < REWARD_SLOT_COUNT; ++k)
            if (*reward_slots[k].flag) flags |= 2 << k;
    out->push_back(static_cast<uint8_t>(flags));
    // Row byte high, column byte low: sorting the keys sorts by reading order, gone ones last.
    std::array<uint16_t, LIST_CAPACITY> keys;
    const int n = base.statue_count;
    for (int i = 0; i < n; ++i)
        keys[i] = statue_rows[i] == STATUE_GONE_ROW
                      ? uint16_t{GONE_BYTE << 8 | GONE_BYTE}
                      : static_cast<uint16_t>(small_value(statue_rows[i], "statue row") << 8 |
                                              small_value(statue_cols[i], "statue column"));
    if (base.sorted_statues) {
        // A few statues, a push apart from sorted: insertion sort.
        for (int i = 1; i < n; ++i)
            for (int k = i; k > 0 && keys[k - 1] > keys[k]; --k) std::swap(keys[k - 1], keys[k]);
    }
    for (int i = 0; i < n; ++i) {
        out->push_back(static_cast<uint8_t>(keys[i] & 0xff));
        out->push_back(static_cast<uint8_t>(keys[i] >> 8));
    }
}

static void encode_cell(int cell, std::vector<uint8_t>* out) {
    out->push_back(static_cast<uint8_t>(cell & 0xff));
    out->push_back(static_cast<uint8_t>(cell >> 8));
    out->push_back(small_value(tile_map[cell / ROOM_COLS][cell % ROOM_COLS], "tile code"));
}

// What the code's header implies for the cell (col, row), with the level state's player and
// statues.
static int32_t implied_code(const RoomBase& base, int col, int row) {
    if (base.stamped_map[row][col] == TILE_EXIT) return TILE_EXIT;
    if (col == player_col && row == player_row) return TILE_PLAYER;
    for (int i = 0; i < base.statue_count; ++i)
        if (statue_cols[i] == col && statue_rows[i] == row) return TILE_STATUE;
    return base.bare_map[row][col];
}

// Writes the statues and the player (not over exits) into tile_map, on top of the bare room;
// calls track(cell) for each cell written.
template <typename F>
static void write_implied(const RoomBase& base, F track) {
    for (int i = 0; i < base.statue_count; ++i) {
        if (statue_rows[i] == STATUE_GONE_ROW) continue;
        const int col = statue_cols[i], row = statue_rows[i];
        if (base.stamped_map[row][col] != TILE_EXIT) tile_map[row][col] = TILE_STATUE;
        track(row * ROOM_COLS + col);
    }
    if (base.stamped_map[player_row][player_col] != TILE_EXIT)
        tile_map[player_row][player_col] = TILE_PLAYER;
    track(player_row * ROOM_COLS + player_col);
}

void encode_position(const RoomBase& base, std::vector<uint8_t>* out) {
    stamp_player_and_exits();
    encode_header(base, out);
    const TileMap now_map = tile_map;
    tile_map = base.bare_map;
    write_implied(base, [](int) {});
    const TileMap implied = tile_map;
    tile_map = now_map;
    for (int row = 0; row < ROOM_ROWS; ++row) {
        const TileRow& now = tile_map[row];
        const TileRow& then = implied[row];
        // Most rows are as the room began; one comparison of the row passes them.
        if (std::memcmp(now.data(), then.data(), sizeof now) == 0) continue;
        for (int col = 0; col < ROOM_COLS; ++col) {
            if (now[col] == then[col]) continue;
            encode_cell(row * ROOM_COLS + col, out);
        }
    }
}

void track_cell(TrackedCells* tracked, int cell) {
    tracked->bits[cell >> 6] |= uint64_t{1} << (cell & 63);
}

// Calls f(cell) for each tracked cell in reading order.
template <typename F>
static void each_tracked(const TrackedCells& tracked, F f) {
    for (int w = 0; w < TRACKED_WORDS; ++w)
        for (uint64_t word = tracked.bits[w]; word; word &= word - 1)
            f(w * 64 + __builtin_ctzll(word));
}

void encode_tracked(const RoomBase& base, TrackedCells* tracked, std::vector<uint8_t>* out) {
    stamp_player_and_exits();
    encode_header(base, out);
    each_tracked(*tracked, [&](int cell) {
        const int row = cell / ROOM_COLS, col = cell % ROOM_COLS;
        if (tile_map[row][col] != implied_code(base, col, row)) encode_cell(cell, out);
    });
}

// Everything of restore_position but the map.
static void restore_header(const RoomBase& base, const uint8_t* code) {
    player_col = code[0];
    player_row = code[1];
    switch_pressed = code[2] & 1;
    reward_slot_count = 0;
    for (int k = 0; k < REWARD_SLOT_COUNT; ++k) {
        *reward_slots[k].flag = base.with_reward && (code[2] & (2 << k)) ? 1 : 0;
        reward_slot_count += *reward_slots[k].flag;
    }
    reward_shown = reward_slot_count == REWARD_SLOT_COUNT ? 1 : 0;
    const uint8_t* p = code + HEADER_BYTES;
    for (int i = 0; i < base.statue_count; ++i, p += 2) {
        statue_cols[i] = p[0];
        statue_rows[i] = p[1] == GONE_BYTE ? STATUE_GONE_ROW : p[1];
    }
    // The next key step sets facing before anything reads it; the rest is the room's start.
    facing = 's';
    level = base.level;
    level_done = 0;
    player_died = 0;
    tile_layer_pending = 0;
}

static const uint8_t* cells_of(const RoomBase& base, const uint8_t* code) {
    return code + HEADER_BYTES + 2 * static_cast<size_t>(base.statue_count);
}

void restore_position(const RoomBase& base, const uint8_t* code, size_t size) {
    tile_map = base.bare_map;
    restore_header(base, code);
    write_implied(base, [](int) {});
    for (const uint8_t *p = cells_of(base, code), *end = code + size; p < end; p += 3) {
        const int cell = p[0] | (p[1] << 8);
        tile_map[cell / ROOM_COLS][cell % ROOM_COLS] = p[2];
    }
}

void restore_tracked(const RoomBase& base, const uint8_t* code, size_t size,
                     TrackedCells* tracked) {
    // Outside the tracked cells tile_map is the bare room.
    if (tracked->whole_map) {
        tile_map = base.bare_map;
    } else {
        each_tracked(*tracked, [&](int cell) {
            tile_map[cell / ROOM_COLS][cell % ROOM_COLS] =
                base.bare_map[cell / ROOM_COLS][cell % ROOM_COLS];
        });
    }
    tracked->whole_map = false;
    tracked->bits.fill(0);
    restore_header(base, code);
    write_implied(base, [&](int cell) { track_cell(tracked, cell); });
    for (const uint8_t *p = cells_of(base, code), *end = code + size; p < end; p += 3) {
        const int cell = p[0] | (p[1] << 8);
        tile_map[cell / ROOM_COLS][cell % ROOM_COLS] = p[2];
        track_cell(tracked, cell);
    }
}

void track_frame(const RoomBase& base, const uint8_t* before, TrackedCells* tracked) {
    track_cell(tracked, before[1] * ROOM_COLS + before[0]);
    track_cell(tracked, player_row * ROOM_COLS + player_col);
    const uint8_t* p = before + HEADER_BYTES;
    for (int i = 0; i < base.statue_count; ++i, p += 2) {
        if (p[1] != GONE_BYTE) track_cell(tracked, p[1] * ROOM_COLS + p[0]);
        if (statue_rows[i] != STATUE_GONE_ROW)
            track_cell(tracked, statue_rows[i] * ROOM_COLS + statue_cols[i]);
    }
}

bool same_statues(const RoomBase& base, const uint8_t* a, const uint8_t* b) {
    for (size_t k = HEADER_BYTES; k < HEADER_BYTES + 2 * static_cast<size_t>(base.statue_count);
         ++k)
        if (a[k] != b[k]) return false;
    return true;
}

int reward_flags_of(const uint8_t* code) {
    return (code[2] >> 1) & 15;
}

void player_of_code(const uint8_t* code, int* col, int* row) {
    *col = code[0];
    *row = code[1];
}

void statue_of_code(const uint8_t* code, int i, int* col, int* row) {
    const uint8_t* p = code + HEADER_BYTES + 2 * i;
    *col = p[0];
    *row = p[1] == GONE_BYTE ? STATUE_GONE_ROW : p[1];
}

bool switch_of_code(const uint8_t* code) {
    return code[2] & 1;
}

static uint16_t entry_key(const uint8_t* code, int i) {
    const uint8_t* p = code + HEADER_BYTES + 2 * i;
    return static_cast<uint16_t>(p[1] << 8 | p[0]);
}

int moved_statue(const RoomBase& base, const uint8_t* a, const uint8_t* b, int* in_a, int* in_b) {
    const int n = base.statue_count;
    int moved = 0;
    if (!base.sorted_statues) {
        // The list order is kept: a statue's entry stays where it is.
        for (int i = 0; i < n; ++i)
            if (entry_key(a, i) != entry_key(b, i) && moved++ == 0) *in_a = *in_b = i;
        return moved;
    }
    // Both lists sorted: a merge finds the entries that the other list lacks.
    int ia = 0, ib = 0, only_a = -1, only_b = -1;
    while (ia < n || ib < n) {
        const uint32_t ka = ia < n ? entry_key(a, ia) : UINT32_MAX;
        const uint32_t kb = ib < n ? entry_key(b, ib) : UINT32_MAX;
        if (ka == kb) {
            ++ia;
            ++ib;
        } else if (ka < kb) {
            if (only_a < 0) only_a = ia;
            ++moved;
            ++ia;
        } else {
            if (only_b < 0) only_b = ib;
            ++ib;
        }
    }
    if (moved) {
        *in_a = only_a;
        *in_b = only_b;
    }
    return moved;
}

void follow_statues(const RoomBase& base, const uint8_t* a, const uint8_t* b,
                    std::vector<int>* who) {
    int in_a = 0, in_b = 0;
    if (moved_statue(base, a, b, &in_a, &in_b) == 0) return;
    // b's entries are a's without in_a, with the statue's new entry put in at in_b.
    const int moved = (*who)[in_a];
    who->erase(who->begin() + in_a);
    who->insert(who->begin() + in_b, moved);
}
