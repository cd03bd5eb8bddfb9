/*
 * Turns scenario text files into Scenario values and plays them, giving the expected and the
 * actual state the same text form so that a test can compare two strings. read_file strips each
 * line and feeds it to a Reader, which follows the sections and checks in finish that nothing
 * required is absent. play_scenario runs the room through replay_room, gathers the globals the
 * game leaves behind and formats them with the same expected_text that finish uses.
 */
#include "scenario_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "key_script.h"
#include "level/level.h"
#include "rules/rules.h"
#include "shell/shell.h"
#include "test_support.h"

namespace fs = std::filesystem;

// Every one must be given, so that each scenario compares the whole state.
const std::array<const char*, 8> expect_fields = {
    "player", "statues", "switch_pressed", "level_done", "player_died", "ended", "frames", "level"};
const std::array<const char*, 3> extra_expect_fields = {"cheat_mode", "blood_immunity", "waits"};

template <size_t N>
static bool listed(const std::array<const char*, N>& names, const std::string& word) {
    return std::find_if(names.begin(), names.end(), [&](const char* f) { return word == f; }) !=
           names.end();
}

static std::string trimmed(const std::string& line) {
    // Without a '#', find gives npos and substr keeps the whole line. The '\r' in the sets below
    // makes files with CRLF line ends read alike.
    std::string s = line.substr(0, line.find('#'));
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// "a   b c" -> "a b c"
static std::string single_spaced(const std::string& s) {
    std::istringstream in(s);
    std::string word, out;
    while (in >> word) out += (out.empty() ? "" : " ") + word;
    return out;
}

// Takes exactly two digits, then the end or a space: "07 11" and a bare "07" are rows, while "7
// 11" and "071" are not and go on to the keyword checks.
static bool is_row_line(const std::string& s) {
    return s.size() >= 2 && isdigit(static_cast<unsigned char>(s[0])) &&
           isdigit(static_cast<unsigned char>(s[1])) && (s.size() == 2 || s[2] == ' ');
}

// Reads "RR cells" into rows; returns an error message or "".
static std::string read_row(const std::string& s, std::vector<std::string>* rows) {
    // is_row_line has already checked both digits, so stoi cannot throw here and the number cannot
    // be negative.
    const int r = std::stoi(s.substr(0, 2));
    if (r >= ROOM_ROWS) return "row number " + s.substr(0, 2) + " is outside the room";
    const std::string cells = s.size() > 3 ? single_spaced(s.substr(3)) : "";
    if (cells.size() > ROOM_COLS) return "row " + s.substr(0, 2) + " has more than 40 cells";
    for (char c : cells)
        if (tile_code_of_char(c) < 0) return std::string("'") + c + "' is no tile character";
    std::string& row = (*rows)[r];
    // rows must come in with ROOM_ROWS strings of '0'; any other content here means that an
    // earlier line has filled this row.
    if (row != std::string(ROOM_COLS, '0')) return "row " + s.substr(0, 2) + " is given twice";
    // Short rows are filled up with floor: "07 11" becomes "11" and 38 zeros, which has the same
    // length as a row read back from tile_map.
    row = cells + std::string(ROOM_COLS - cells.size(), '0');
    return "";
}

static std::string map_text(const std::vector<std::string>& rows) {
    std::string text = "map\n";
    for (int r = 0; r < ROOM_ROWS; ++r) {
        // Rows of nothing but floor are left out for both the expected and the actual map, so an
        // unexpected tile in an unlisted row still shows up as an extra line.
        if (rows[r] == std::string(ROOM_COLS, '0')) continue;
        text += (r < 10 ? "0" : "") + std::to_string(r) + " " + rows[r] + "\n";
    }
    return text;
}

namespace {
// Collects one scenario. Room rows go straight into s, while map rows and expect fields wait here
// until finish can turn them into one text.
struct Reader {
    Scenario s;
    enum { header, room, expect, map } section = header;
    std::map<std::string, std::string> fields;
    std::vector<std::string> map_rows =
        std::vector<std::string>(ROOM_ROWS, std::string(ROOM_COLS, '0'));
    bool has_room = false, has_map = false;

    void fail(const std::string& at, const std::string& why) {
        // The first message stays, so the reported position is that of the earliest problem; line
        // ignores everything after it.
        if (s.error.empty()) s.error = at + ": " + why;
    }

    void line(const std::string& at, const std::string& text) {
        if (!s.error.empty()) return;
        // Rows are recognised before any keyword, and the current section decides which map they
        // belong to.
        if (is_row_line(text)) {
            if (section == room) {
                if (const std::string e = read_row(text, &s.room_rows); !e.empty()) fail(at, e);
            } else if (section == map) {
                if (const std::string e = read_row(text, &map_rows); !e.empty()) fail(at, e);
            } else {
                fail(at, "a row outside a room or map section");
            }
            return;
        }
        std::istringstream in(text);
        std::string word;
        in >> word;
        std::string rest;
        std::getline(in, rest);
        rest = single_spaced(rest);
        if (word == "room") {
            section = room;
            has_room = true;
        } else if (word == "expect") {
            section = expect;
        } else if (word == "map") {
            section = map;
            has_map = true;
        } else if (section == expect) {
            // This branch stands before the header keywords because level, blood_immunity and
            // cheat_mode are also expect fields: "level 2" sets the starting level in the header
            // but means the level after the run once expect has begun.
            if (!listed(expect_fields, word) && !listed(extra_expect_fields, word))
                fail(at, "unknown expect field " + word);
            else if (fields.count(word))
                fail(at, word + " is given twice");
            else
                fields[word] = rest;
        } else if (word == "level") {
            s.level = std::stoi(rest);
        } else if (word == "blood_immunity") {
            s.blood_immunity = std::stoi(rest);
        } else if (word == "cheat_mode") {
            s.cheat_mode = std::stoi(rest);
        } else if (word == "keys") {
            s.keys = rest;
        } else if (word == "room_file") {
            s.room_file = rest;
        } else {
            fail(at, "unknown line '" + text + "'");
        }
    }

    Scenario finish() {
        // Each check overwrites the message of the one before, so of several gaps the last one
        // found is reported.
        if (s.error.empty()) {
            if (!has_room && s.room_file.empty()) s.error = s.where + ": no room";
            if (!has_map) s.error = s.where + ": no map section";
            if (s.keys.empty()) s.error = s.where + ": no keys";
            for (const char* f : expect_fields)
                if (!fields.count(f)) s.error = s.where + ": expect has no " + f;
        }
        // Tested again because the checks above may have set an error; expected_text would throw
        // on a required field that is absent.
        if (s.error.empty()) {
            // Records which optional fields were given, so that play_scenario adds just those to
            // its own text.
            for (const char* f : extra_expect_fields)
                if (fields.count(f)) s.extra_fields.push_back(f);
            s.expected = expected_text(fields, map_rows);
        }
        return s;
    }
};
}  // namespace

static std::vector<Scenario> read_file(const fs::path& path) {
    std::vector<Scenario> found;
    std::ifstream in(path);
    const std::string stem = path.stem().string();
    Reader reader;
    bool open = false;
    std::string raw;
    for (int n = 1; std::getline(in, raw); ++n) {
        const std::string at = path.filename().string() + ":" + std::to_string(n);
        const std::string text = trimmed(raw);
        if (text.empty()) continue;
        if (text.rfind("scenario ", 0) == 0) {
            // A scenario has no end mark: the next scenario line closes it, and the last one is
            // closed after the loop.
            if (open) found.push_back(reader.finish());
            // A new Reader drops the fields, section and flags of the scenario before.
            reader = Reader();
            reader.s.name = stem + "_" + single_spaced(text.substr(9));
            reader.s.where = at;
            // read_row indexes into these rows and takes all '0' to mean not given yet, so they
            // must be filled before the first row line arrives.
            reader.s.room_rows.assign(ROOM_ROWS, std::string(ROOM_COLS, '0'));
            // The file stem is part of the name and is checked too: a file called a-b.scn makes
            // each of its scenarios fail.
            for (char c : reader.s.name)
                if (!isalnum(static_cast<unsigned char>(c)) && c != '_')
                    reader.fail(at, "a scenario name holds letters, digits and '_' only");
            open = true;
        } else if (!open) {
            // Nothing has been collected yet at this point, so the file yields this one failing
            // entry and the rest of it is not read.
            Scenario bad;
            bad.name = stem + "_line_" + std::to_string(n);
            bad.error = at + ": text before the first scenario";
            found.push_back(bad);
            return found;
        } else {
            reader.line(at, text);
        }
    }
    if (open) found.push_back(reader.finish());
    return found;
}

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name << " (" << s.where << ", keys " << s.keys << ")";
}

std::vector<Scenario> read_scenarios(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and the placeholder below then reports it.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".scn") files.push_back(entry.path());
    // Directory iteration has no defined order; sorting keeps the order of the tests stable.
    std::sort(files.begin(), files.end());
    std::vector<Scenario> all;
    for (const fs::path& f : files) {
        std::vector<Scenario> some = read_file(f);
        all.insert(all.end(), some.begin(), some.end());
    }
    if (all.empty()) {
        Scenario none;
        none.name = "no_scenarios";
        none.error = "no scenario files in " + folder;
        all.push_back(none);
    }
    return all;
}

std::string expected_text(const std::map<std::string, std::string>& fields,
                          const std::vector<std::string>& map_rows) {
    std::string text;
    // The order comes from the arrays and not from the map, which would sort by name; both sides
    // of a comparison therefore list their lines alike.
    for (const char* f : expect_fields) text += std::string(f) + " " + fields.at(f) + "\n";
    for (const char* f : extra_expect_fields)
        if (fields.count(f)) text += std::string(f) + " " + fields.at(f) + "\n";
    return text + map_text(map_rows);
}

std::string play_scenario(const Scenario& s) {
    std::vector<KeyFrame> frames;
    std::string error;
    // The message is returned in place of a state; it cannot equal an expected text, so the
    // comparison fails and shows the reason.
    if (!parse_key_script(s.keys, &frames, &error)) return "keys: " + error;

    // Must come before the flags and the callback are set, since it resets the run state and
    // clears on_rest.
    start_test_game();
    blood_immunity = s.blood_immunity;
    cheat_mode = s.cheat_mode;
    const std::string room = s.room_file.empty()
                                 ? write_fixture(s.name + ".map", room_text(s.room_rows))
                                 : fixture_path(s.room_file);
    std::vector<std::string> waits;
    // rest calls this once per wait, before it records the wait, so waits[i] describes the wait in
    // rest_calls[i].
    on_rest = [&](unsigned long) {
        const bool group = shows_picture(screen, group_image);
        waits.push_back(group ? " group" : "");
        if (group && shows_picture(backbuffer, group_image)) waits.back() += " in the back buffer";
    };
    const ReplayEnd end = replay_room(room, s.level, frames);
    // The callback refers to the local waits, so it must be gone before this function returns.
    on_rest = nullptr;
    std::string wait_list;
    // Waits of 2500 and 80 ms, with the group picture on the screen and in the back buffer during
    // the first, give "2500 group in the back buffer 80".
    for (size_t i = 0; i < waits.size(); ++i)
        wait_list += (i ? " " : "") + std::to_string(rest_calls[i]) + waits[i];

    std::string statues;
    // Column before row, in array order: statues at (3, 4) and (7, 8) give "3 4, 7 8".
    for (int i = 0; i < statue_count; ++i)
        statues +=
            (i ? ", " : "") + std::to_string(statue_cols[i]) + " " + std::to_string(statue_rows[i]);
    std::map<std::string, std::string> fields = {
        {"player", std::to_string(player_col) + " " + std::to_string(player_row) + " " + facing},
        {"statues", statues.empty() ? "none" : statues},
        {"switch_pressed", std::to_string(switch_pressed)},
        {"level_done", std::to_string(level_done)},
        {"player_died", std::to_string(player_died)},
        {"ended", end.ended},
        {"frames", std::to_string(end.frames)},
        {"level", std::to_string(level)}};
    const std::map<std::string, std::string> extras = {
        {"cheat_mode", std::to_string(cheat_mode)},
        {"blood_immunity", std::to_string(blood_immunity)},
        {"waits", wait_list}};
    // at throws on a name that is not in extras, so a field added to extra_expect_fields needs an
    // entry there as well.
    for (const std::string& name : s.extra_fields) fields[name] = extras.at(name);
    return expected_text(fields, tile_map_rows());
}
