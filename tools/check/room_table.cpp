#include "room_table.h"

#include <cstdio>

#include "stats_report.h"

static std::string figure(long n) {
    return std::to_string(n);
}

std::string rooms_table(const std::vector<MeasuredRoom>& rooms,
                        const std::map<int, RoomWords>& words, const SearchResult* reward) {
    std::string t =
        "# The rooms\n"
        "\n"
        "Made by `plinth-check --table drafts/themes.txt maps/*.map` (the build target\n"
        "`rooms_table`) from the checker's stats and the words of drafts/themes.txt; do not edit\n"
        "by hand. The README's room designers' section defines every figure. Fewest moves and\n"
        "fewest pushes each come from a solution of their own; deep traps are counted beside the\n"
        "fewest-push solution, out of all its traps; the dead share is of every reachable\n"
        "position; the mechanics are those without which the room cannot be finished.\n"
        "\n"
        "| Room | The idea | Fewest moves | Fewest pushes | Deep traps (of traps) | Dead share "
        "| Requires |\n"
        "|------|----------|--------------|---------------|-----------------------|------------"
        "|----------|\n";
    for (const MeasuredRoom& r : rooms) {
        const auto w = words.find(r.level);
        const std::string idea = w == words.end() ? "" : w->second.text;
        const RoomStats& s = r.stats;
        if (!s.complete || !s.solvable) {
            t += "| " + figure(r.level) + " | " + idea + " | " +
                 (s.complete ? "unsolvable" : "undecided") + " | | | | |\n";
            continue;
        }
        char share[16];
        snprintf(share, sizeof share, "%.1f%%", 100.0 * dead_share(s));
        t += "| " + figure(r.level) + " | " + idea + " | " + figure(s.fewest_moves) + " | " +
             figure(s.fewest_pushes) + " | " + figure(s.deep_traps) + " (" +
             figure(static_cast<long>(s.traps.size())) + ") | " + share + " | " +
             required_names(s.required) + " |\n";
    }
    if (!reward) return t;
    if (reward->verdict == SearchVerdict::found)
        return t + "\nRoom 3's hidden reward can be earned in " + figure(reward->moves) +
               " moves, " + figure(reward->pushes) + " pushes.\n";
    return t + "\nRoom 3's hidden reward cannot be shown reachable.\n";
}
