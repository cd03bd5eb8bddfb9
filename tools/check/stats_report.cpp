/*
 * Turns a room's stats into a text line or a JSON object. Both writers test complete before they
 * use a figure, then solvable, since an unfinished graph settles nothing and an unsolvable room
 * has no solution to measure. They share the printf-style helper below and the mechanics table,
 * whose order decides the order of the names.
 */
#include "stats_report.h"

#include <cstdarg>
#include <cstdio>

std::string required_names(uint8_t required) {
    std::string names;
    for (const Mechanic& m : mechanics)
        if (required & m.use) names += std::string(names.empty() ? "" : ", ") + m.name;
    return names.empty() ? "nothing" : names;
}

// The attribute makes the compiler check each call as it does printf: the format is parameter 1
// and its values start at parameter 2.
static std::string format(const char* f, ...) __attribute__((format(printf, 1, 2)));
static std::string format(const char* f, ...) {
    char text[512];
    va_list args;
    va_start(args, f);
    vsnprintf(text, sizeof text, f, args);
    va_end(args);
    return text;
}

std::string stats_line(const std::string& room, const RoomStats& s) {
    const char* p = room.c_str();
    if (!s.complete)
        return format("%s: stats undecided after %ld positions%s%s", p, s.positions,
                      s.pool_full ? ": " : "", s.pool_full ? pool_full_message() : "");
    if (!s.solvable) return format("%s: unsolvable (%ld positions)", p, s.positions);
    return format(
        "%s: stats: fewest moves %ld (%ld pushes), fewest pushes %ld (%ld moves), %ld positions, "
        "dead %.1f%%, lost by walking %ld, traps %zu, deep traps %ld, edge deaths %ld, "
        "find effort %.1f, requires %s (%.2f s)",
        p, s.fewest_moves, s.pushes_of_fewest_moves, s.fewest_pushes, s.moves_of_fewest_pushes,
        s.positions, 100.0 * dead_share(s), s.lost_by_walking, s.traps.size(), s.deep_traps,
        s.edge_deaths, s.find_effort, required_names(s.required).c_str(), s.seconds);
}

// Room paths are the user's: quotes, backslashes and control characters escaped.
static std::string json_string(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + static_cast<char>(c);
        else if (c < 0x20)
            out += format("\\u%04x", c);
        else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

std::string stats_json(const std::string& room, int level, const RoomStats& s,
                       bool with_solutions) {
    // Opens the object that the last line of the function closes; the parts between add their own
    // leading commas.
    std::string j = format(
        "{\"room\":%s,\"level\":%d,\"complete\":%s,\"solvable\":%s,"
        "\"positions\":%ld",
        json_string(room).c_str(), level, s.complete ? "true" : "false",
        s.solvable ? "true" : "false", s.positions);
    // The figures are left out altogether for an undecided or unsolvable room, so a reader must
    // look at complete and solvable before asking for them.
    if (s.complete && s.solvable) {
        j += format(
            ",\"fewest_moves\":%ld,\"pushes_of_fewest_moves\":%ld,\"fewest_pushes\":%ld,"
            "\"moves_of_fewest_pushes\":%ld,\"dead\":%ld,\"dead_share\":%.4f,"
            "\"lost_by_walking\":%ld,\"edge_deaths\":%ld,\"traps\":%zu,"
            "\"deep_traps\":%ld,\"find_effort\":%.1f,\"trap_list\":[",
            s.fewest_moves, s.pushes_of_fewest_moves, s.fewest_pushes, s.moves_of_fewest_pushes,
            s.dead, dead_share(s), s.lost_by_walking, s.edge_deaths, s.traps.size(), s.deep_traps,
            s.find_effort);
        for (size_t k = 0; k < s.traps.size(); ++k) {
            const Trap& t = s.traps[k];
            // Each trap is formatted by itself, so the length of the list is not bound by the
            // helper's 512-byte buffer.
            j += format(
                "%s{\"push\":%d,\"statue\":%d,\"col\":%d,\"row\":%d,\"facing\":\"%c\","
                "\"deep\":%s}",
                k ? "," : "", t.push, t.statue, t.col, t.row, t.facing, t.deep ? "true" : "false");
        }
        j += "],\"requires\":[";
        // A flag and not the index decides the comma, because mechanics that are not required are
        // skipped: the first one written may be the third in the table.
        bool first = true;
        for (const Mechanic& m : mechanics)
            if (s.required & m.use) {
                j += format("%s\"%s\"", first ? "" : ",", m.key);
                first = false;
            }
        j += "]";
        // A solution can run to any length, so it is joined as a string and does not pass through
        // the helper.
        if (with_solutions)
            j += ",\"fewest_moves_solution\":" +
                 json_string(format_key_script(s.fewest_moves_solution)) +
                 ",\"fewest_pushes_solution\":" +
                 json_string(format_key_script(s.fewest_pushes_solution));
    }
    if (!s.complete) j += format(",\"pool_full\":%s", s.pool_full ? "true" : "false");
    return j + format(",\"seconds\":%.2f}", s.seconds);
}
