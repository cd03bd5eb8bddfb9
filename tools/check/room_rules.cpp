/*
 * Holds a set of measured rooms against two standards and reports failures as lines of text. One
 * check compares the tags that a room's words claim with the figures in its stats. The other
 * judges each room alone, on traps, length, exits, span and ways to lose, and then the rooms
 * together in level order for a rise in difficulty. Neither judges the figures of a room that is
 * not complete and solvable. Nothing is played here: stats, shape and moves after the press must
 * be filled in beforehand.
 */
#include "room_rules.h"

#include <algorithm>
#include <cstdio>

#include "level/level.h"

// From room 6 on every room has a deep trap, from room 9 on three; rooms 13 to 15 are the
// hardest to find; no room needs more than 150 moves, nor more than 12 once its switch is pressed.
// From room 6 on a closed exit stands where the outline shows it; from room 9 on the rows and
// columns that hold the room's open cells span a quarter of the screen's 1,200 cells.
constexpr int FIRST_TRAPPED_ROOM = 6;
constexpr int FIRST_HARD_ROOM = 9;
constexpr long HARD_ROOM_DEEP_TRAPS = 3;
constexpr int FIRST_HARDEST_ROOM = 13;
constexpr long MOST_MOVES = 150;
constexpr long MOST_MOVES_AFTER_PRESS = 12;
constexpr int FIRST_SHOWN_EXIT_ROOM = 6;
constexpr int FIRST_WIDE_ROOM = 9;
constexpr long LEAST_SPAN = 300;

// The traps list holds the deep ones too, so they are taken off before the rest count one each: 5
// traps of which 2 are deep give 3 * 2 + (5 - 2) = 9.
long difficulty_score(const RoomStats& s) {
    return 3 * s.deep_traps + (static_cast<long>(s.traps.size()) - s.deep_traps);
}

static bool has_tag(const std::map<int, RoomWords>& words, int level, const std::string& tag) {
    const auto w = words.find(level);
    return w != words.end() &&
           std::find(w->second.tags.begin(), w->second.tags.end(), tag) != w->second.tags.end();
}

static std::string room_name(const MeasuredRoom& r) {
    return "room " + std::to_string(r.level) + " (" + r.path + ")";
}

std::vector<std::string> contradicted_claims(const std::vector<MeasuredRoom>& rooms,
                                             const std::map<int, RoomWords>& words) {
    std::vector<std::string> wrong;
    for (const MeasuredRoom& r : rooms) {
        const auto w = words.find(r.level);
        if (w == words.end()) {
            wrong.push_back(room_name(r) + " has no words");
            continue;
        }
        // exact_move_stats fills required only for a solvable room; otherwise it stays 0, and
        // every mechanic tag below would look contradicted.
        if (!r.stats.complete || !r.stats.solvable) {
            wrong.push_back(room_name(r) + " has no figures to hold its words to");
            continue;
        }
        for (const std::string& tag : w->second.tags) {
            if (tag == LOST_BY_WALKING_TAG) {
                if (r.stats.lost_by_walking == 0)
                    wrong.push_back(room_name(r) + " claims #" + tag +
                                    " but cannot be lost by walking");
                continue;
            }
            // required holds a mechanic's use bit when no way to finish avoids it, so a tag fails
            // as soon as one finishing way does without that mechanic.
            const auto m = std::find_if(mechanics.begin(), mechanics.end(),
                                        [&](const Mechanic& k) { return tag == k.key; });
            if (m == mechanics.end())
                wrong.push_back(room_name(r) + " has the unknown tag #" + tag);
            else if (!(r.stats.required & m->use))
                wrong.push_back(room_name(r) + " claims #" + tag + " but can be finished without " +
                                m->name);
        }
    }
    return wrong;
}

// Whether the scores rise (never fall) once at most one room, the breather, is left out.
static bool rising_but_one(const std::vector<double>& scores, size_t* breather) {
    // Each skip leaves out one room, the last value none. For 5, 9, 7, 8 skip 0 fails at 7 after
    // 9, then skip 1 leaves 5, 7, 8 and succeeds; 5, 9, 7, 6 fails for every skip. Equal
    // neighbours pass, and so does an empty list.
    for (size_t skip = 0; skip <= scores.size(); ++skip) {
        bool rising = true;
        double best = -1;
        for (size_t k = 0; k < scores.size() && rising; ++k) {
            if (k == skip) continue;
            rising = scores[k] >= best;
            best = std::max(best, scores[k]);
        }
        if (rising) {
            *breather = skip;
            return true;
        }
    }
    return false;
}

// "6: 12, 7: 15, ..." for the rooms' figures.
static std::string level_list(const std::vector<int>& levels, const std::vector<double>& figures,
                              const char* format) {
    std::string list;
    for (size_t k = 0; k < figures.size(); ++k) {
        char figure[32];
        snprintf(figure, sizeof figure, format, figures[k]);
        list += (k ? ", " : "") + std::to_string(levels[k]) + ": " + figure;
    }
    return list;
}

std::vector<std::string> broken_rules(const std::vector<MeasuredRoom>& rooms,
                                      const std::map<int, RoomWords>& words) {
    std::vector<std::string> broken;
    std::map<int, const MeasuredRoom*> by_level;
    // When two rooms share a level the later one stays in this map, while the loop over rooms
    // below still checks both.
    for (const MeasuredRoom& r : rooms) by_level[r.level] = &r;
    for (int level = 1; level <= LAST_LEVEL; ++level)
        if (!by_level.count(level))
            broken.push_back("room " + std::to_string(level) + " is missing");
    for (const MeasuredRoom& r : rooms) {
        const RoomStats& s = r.stats;
        const std::string name = room_name(r);
        // A search cut short has no trap or move counts to judge, so this one line stands in for
        // the room's other checks.
        if (!s.complete || !s.solvable) {
            broken.push_back(name + " is not shown solvable over all its positions");
            continue;
        }
        // The higher threshold is tested first because a room past it is past the lower one too:
        // level 5 needs 0 deep traps, level 8 needs 1, level 9 needs 3.
        const long needed = r.level >= FIRST_HARD_ROOM      ? HARD_ROOM_DEEP_TRAPS
                            : r.level >= FIRST_TRAPPED_ROOM ? 1
                                                            : 0;
        if (s.deep_traps < needed)
            broken.push_back(name + " has " + std::to_string(s.deep_traps) +
                             " deep traps; it needs at least " + std::to_string(needed));
        if (s.fewest_moves > MOST_MOVES)
            broken.push_back(name + " needs " + std::to_string(s.fewest_moves) +
                             " moves; no room may need more than " + std::to_string(MOST_MOVES));
        if (r.moves_after_press > MOST_MOVES_AFTER_PRESS)
            broken.push_back(name + " plays " + std::to_string(r.moves_after_press) +
                             " moves after its switch is pressed; no room may play more than " +
                             std::to_string(MOST_MOVES_AFTER_PRESS));
        // -1 is below the limit above, so a solution that never presses the switch needs its own
        // test; a room without a switch has 0 and passes both.
        if (r.moves_after_press < 0)
            broken.push_back(name + "'s fewest-moves solution never presses its switch");
        if (r.level >= FIRST_SHOWN_EXIT_ROOM)
            for (const RoomCell& e : r.shape.exits_in_the_open)
                broken.push_back(name + " has a closed exit at row " + std::to_string(e.row) +
                                 ", column " + std::to_string(e.col) +
                                 " with fewer than three walls beside it; an exit stands at the "
                                 "end of a dead-end passage or in a niche of the outline");
        // The counts of rows and columns are multiplied, not the open cells counted: 15 rows by 20
        // columns make 300 and pass, 14 by 21 make 294 and do not.
        const long span = static_cast<long>(r.shape.open_rows) * r.shape.open_cols;
        if (r.level >= FIRST_WIDE_ROOM && span < LEAST_SPAN)
            broken.push_back(name + "'s open cells span " + std::to_string(r.shape.open_rows) +
                             " rows by " + std::to_string(r.shape.open_cols) + " columns, " +
                             std::to_string(span) + " cells; from room " +
                             std::to_string(FIRST_WIDE_ROOM) + " on a room spans at least " +
                             std::to_string(LEAST_SPAN));
        // Such a loss is allowed where the words claim it; contradicted_claims tests the reverse,
        // a claim without the loss.
        if (s.lost_by_walking > 0 && !has_tag(words, r.level, LOST_BY_WALKING_TAG))
            broken.push_back(name + " can be lost by walking alone (" +
                             std::to_string(s.lost_by_walking) + " dead positions without a push)");
        if (s.edge_deaths > 0)
            broken.push_back(name + " has " + std::to_string(s.edge_deaths) +
                             " blood cells that a step across an edge lands on");
    }
    // The rise through rooms 6 to 15, and rooms 13 to 15 harder to find than every room before.
    std::vector<double> scores, efforts;
    std::vector<int> levels;
    double before_hardest = -1;
    // The map goes by ascending level whatever the order of rooms, and the test for a rise depends
    // on that. A room skipped here leaves no gap: its neighbours are compared directly.
    for (const auto& [level, r] : by_level) {
        if (!r->stats.complete || !r->stats.solvable) continue;
        if (level >= FIRST_TRAPPED_ROOM) {
            scores.push_back(static_cast<double>(difficulty_score(r->stats)));
            efforts.push_back(r->stats.find_effort);
            levels.push_back(level);
        }
        if (level < FIRST_HARDEST_ROOM)
            before_hardest = std::max(before_hardest, r->stats.find_effort);
    }
    size_t breather = 0;
    if (!rising_but_one(scores, &breather))
        broken.push_back("the difficulty scores of rooms 6 to 15 fall more than once (" +
                         level_list(levels, scores, "%.0f") + ")");
    if (!rising_but_one(efforts, &breather))
        broken.push_back("the find efforts of rooms 6 to 15 fall more than once (" +
                         level_list(levels, efforts, "%.1f") + ")");
    // A tie with the best earlier effort breaks the rule: with a best of 40.0, an effort of 40.0
    // is reported and 40.5 is not.
    for (const auto& [level, r] : by_level)
        if (level >= FIRST_HARDEST_ROOM && r->stats.complete && r->stats.solvable &&
            r->stats.find_effort <= before_hardest) {
            char figures[96];
            snprintf(figures, sizeof figures,
                     "%.1f, not more than every room before room %d (best %.1f)",
                     r->stats.find_effort, FIRST_HARDEST_ROOM, before_hardest);
            broken.push_back(room_name(*r) + " has a find effort of " + figures);
        }
    return broken;
}
