// plinth-check from the command line: its lines, its exit status and its complaints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "test_support.h"

// Runs the plinth-check program in a child shell and compares its exit status and text with what
// is expected. Each ToolCase holds one argument string and its outcome; run_check turns the
// arguments into a ToolRun, and the parameterized test searches the output for wanted and unwanted
// pieces of text. The last test runs five rooms with three jobs and checks their order as well.
// The cases share no state but the fixture files, some of which are written while the table is
// being built.
struct ToolRun {
    int status;
    std::string output;  // standard output and standard error together
};

// A status of -1 means that the pipe could not be opened or that the shell did not exit normally.
// No case expects -1, so both show up as a failed status comparison.
static ToolRun run_check(const std::string& args) {
    // The arguments are pasted in without quotes, so the shell splits them at spaces; a fixture
    // path with a space in it would arrive as two arguments. The redirection sends complaints down
    // the same pipe as the results.
    const std::string command = std::string(PLINTH_CHECK) + " " + args + " 2>&1";
    ToolRun run{-1, ""};
    FILE* p = popen(command.c_str(), "r");
    if (!p) return run;
    char buffer[4096];
    // The count n is passed to append because fread does not terminate the buffer. Reading goes on
    // until fread returns 0, so the output is complete before the pipe is closed.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) run.output.append(buffer, n);
    const int raw = pclose(p);
    // pclose returns a wait status, not the exit code, so comparing the raw value with 0, 1 or 2
    // would be wrong; the code has to be unpacked first.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

static std::string fixture(const char* name) {
    return fixture_path(name);
}

// A copy of the room-10 fixture under the name that makes it level 10.
static std::string as_room_10() {
    // If the fixture cannot be opened, the loop and fclose are skipped and an empty 10.map is
    // written, so its case fails in the comparison instead of crashing here.
    FILE* f = fopen(fixture("right_edge.map").c_str(), "rb");
    std::string text;
    char buffer[4096];
    for (size_t n; f && (n = fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    if (f) fclose(f);
    return write_fixture("10.map", text);
}

// The name also becomes part of the test's name, so it must be unique and consist of letters,
// digits and underscores.
struct ToolCase {
    const char* name;
    std::string args;
    // 0 where the rooms are solvable and the claims hold, 1 where a room is not shown solvable or
    // a claim is contradicted, 2 for bad arguments or a file that cannot be read. In
    // missing_file_is_named the 2 stands although the other room is still solved and printed.
    int status;
    std::vector<std::string> lines;   // each must be in the output
    std::vector<std::string> absent;  // none of these may be
};

// The case's name in test listings, in place of its bytes.
static void PrintTo(const ToolCase& c, std::ostream* out) {
    *out << c.name;
}

// This is a function because the paths are only known at run time. Its write_fixture calls all
// happen before the first test body runs, so each written file needs its own name; two cases
// sharing one would both see the later text.
static std::vector<ToolCase> tool_cases() {
    const std::string known = fixture("known.map"), unsolvable = fixture("unsolvable.map");
    const std::string edge = fixture("right_edge.map"), reward = fixture("reward_restart.map");
    // Expected lines start with the room's path and a colon, so that ": solvable" cannot match
    // inside "unsolvable". An absent text is searched for in the paths too: "solvable" may be
    // forbidden for known.map but never for unsolvable.map. The figures of one room must agree
    // between formats: deep_trap.map has 2 dead positions of 5, which is 40.0% in the stats line
    // and 0.4000 in the JSON.
    return {
        {"solvable_with_solution",
         "--solution " + known,
         0,
         {known + ": solvable in 9 moves, 3 pushes (", known + ": solution: "},
         {}},
        {"without_solution_flag_no_script",
         known,
         0,
         {known + ": solvable in 9 moves"},
         {"solution:"}},
        {"one_unsolvable_room_fails_the_run",
         known + " " + unsolvable,
         1,
         {known + ": solvable in 9 moves", unsolvable + ": unsolvable ("},
         {}},
        {"position_limit_leaves_undecided",
         "--max-positions 5 " + known,
         1,
         {known + ": undecided after 5 positions"},
         {"solvable"}},
        {"level_from_the_file_name",
         as_room_10(),
         0,
         {"10.map: solvable in 6 moves, 0 pushes"},
         {}},
        {"other_names_play_as_level_1", edge, 1, {edge + ": unsolvable ("}, {}},
        {"level_option_wins", "--level 10 " + edge, 0, {edge + ": solvable in 6 moves"}, {}},
        {"room_3_tells_of_the_reward",
         "--level 3 --solution " + reward,
         1,
         {reward + ": reward reachable in 10 moves, 3 pushes (", reward + ": reward solution: ",
          "LCONTROL", reward + ": warning: no exit ':' and no cube picture 'C' to 'F'"},
         {}},
        {"other_rooms_tell_nothing_of_it",
         "--level 4 " + reward,
         1,
         {reward + ": unsolvable ("},
         {reward + ": reward"}},
        {"no_room", "", 2, {"give at least one room file", "usage:"}, {}},
        {"level_without_number", "--level", 2, {"--level takes a number from 1 to 15"}, {}},
        {"level_zero", "--level 0 " + known, 2, {"--level takes a number from 1 to 15"}, {}},
        {"level_not_a_number", "--level x " + known, 2, {"--level takes"}, {}},
        {"no_positions", "--max-positions 0 " + known, 2, {"--max-positions takes"}, {}},
        {"unknown_option", "--fast " + known, 2, {"unknown option --fast"}, {}},
        {"stats_line_per_room",
         "--stats " + fixture("deep_trap.map") + " " + fixture("walk_lost.map"),
         0,
         {fixture("deep_trap.map") +
              ": stats: fewest moves 6 (2 pushes), fewest pushes 2 (6 "
              "moves), 5 positions, dead 40.0%, lost by walking 0, traps "
              "1, deep traps 1, edge deaths 0, find effort 1.1, requires nothing (",
          fixture("walk_lost.map") + ": stats: fewest moves 7", "lost by walking 1",
          "requires cube finish ("},
         {"solution:"}},
        {"stats_with_both_solutions",
         "--stats --solution " + fixture("deep_trap.map"),
         0,
         {": fewest-moves solution: RIGHT*3 LEFT DOWN*2",
          ": fewest-pushes solution: RIGHT*3 LEFT DOWN*2"},
         {}},
        {"stats_undecided_at_the_limit",
         "--stats --max-positions 5 " + known,
         1,
         {known + ": stats undecided after 5 positions"},
         {"fewest"}},
        {"json_object_per_room",
         "--json --solution " + fixture("deep_trap.map"),
         0,
         {"{\"room\":\"" + fixture("deep_trap.map") +
          "\",\"level\":1,\"complete\":true,\"solvable\":true,\"positions\":5,"
          "\"fewest_moves\":6,\"pushes_of_fewest_moves\":2,\"fewest_pushes\":2,"
          "\"moves_of_fewest_pushes\":6,\"dead\":2,\"dead_share\":0.4000,"
          "\"lost_by_walking\":0,\"edge_deaths\":0,\"traps\":1,\"deep_traps\":1,\"find_effort\":1."
          "1,"
          "\"trap_list\":[{\"push\":1,\"statue\":0,\"col\":3,\"row\":2,"
          "\"facing\":\"s\",\"deep\":true}],\"requires\":[],"
          "\"fewest_moves_solution\":\"RIGHT*3 LEFT DOWN*2\","
          "\"fewest_pushes_solution\":\"RIGHT*3 LEFT DOWN*2\",\"seconds\":"},
         {}},
        {"claims_that_hold",
         "--claims " + write_fixture("words_right.txt", "01\tAcross the edge. #statue_wrap\n") +
             " " + fixture("wrap.map"),
         0,
         {"every claim of the words holds"},
         {"claims #"}},
        {"claims_that_the_figures_contradict",
         "--claims " + write_fixture("words_wrong.txt", "01\tA pocket. #statue_wrap\n") + " " +
             fixture("deep_trap.map"),
         1,
         {"room 1 (" + fixture("deep_trap.map") +
          ") claims #statue_wrap but can be finished without statue wrap"},
         {"every claim"}},
        {"table_of_the_rooms",
         "--table " +
             write_fixture("words_table.txt", "01\tAcross the edge. #statue_wrap #player_wrap\n") +
             " " + fixture("wrap.map"),
         0,
         {"# The rooms\n", "| Room | The idea | Fewest moves |",
          "\n| 1 | Across the edge. | 20 | 15 | 0 (0) | 0.0% | player wrap, statue wrap |\n"},
         {"#statue_wrap", "reward"}},
        {"words_file_missing",
         "--claims /nonexistent/themes.txt " + known,
         2,
         {"cannot read the words file /nonexistent/themes.txt"},
         {}},
        {"table_needs_its_words_file", "--table", 2, {"--table takes the words file"}, {}},
        {"jobs_at_least_one", "--stats -j 0 " + known, 2, {"-j takes a number"}, {}},
        {"fewest_pushes_best_first",
         "--pushes --solution " + known,
         0,
         {known + ": solvable in 3 pushes, 9 moves (", " pruned, ", known + ": solution: "},
         {}},
        {"fewest_pushes_proves_a_dead_start",
         "--pushes " + unsolvable,
         1,
         {unsolvable + ": unsolvable (1 positions, 1 pruned, "},
         {}},
        {"missing_file_is_named",
         "/nonexistent/17.map " + known,
         2,
         {"cannot read room file /nonexistent/17.map", known + ": solvable in 9 moves"},
         {}},
    };
}

class ToolTest : public ::testing::TestWithParam<ToolCase> {};

// The checks are EXPECTs, so a single run reports a wrong status together with every missing or
// unwanted text.
TEST_P(ToolTest, PrintsItsLinesAndEndsWithItsStatus) {
    const ToolCase& c = GetParam();
    const ToolRun run = run_check(c.args);
    EXPECT_EQ(run.status, c.status) << run.output;
    // The pieces are looked for independently and anywhere in the output; their order in the table
    // proves nothing about the order of printing.
    for (const std::string& line : c.lines)
        EXPECT_NE(run.output.find(line), std::string::npos) << "missing: " << line << "\n"
                                                            << run.output;
    for (const std::string& text : c.absent)
        EXPECT_EQ(run.output.find(text), std::string::npos) << "unwanted: " << text << "\n"
                                                            << run.output;
}

// Without this function the cases would be listed by index instead of by name.
INSTANTIATE_TEST_SUITE_P(Runs, ToolTest, ::testing::ValuesIn(tool_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Rooms measured in parallel processes are printed in the order given, each line whole; the
// first, a shipped room, takes far longer than the fixtures after it.
TEST(ToolParallel, PrintsTheRoomsInTheirOrder) {
    // The order of this list is the expected order of printing.
    const std::vector<std::string> rooms = {std::string(PLINTH_SOURCE_DIR) + "/maps/08.map",
                                            fixture("unsolvable.map"), fixture("deep_trap.map"),
                                            fixture("known.map"), fixture("leave.map")};
    std::string args = "--stats -j 3";
    for (const std::string& room : rooms) args += " " + room;
    const ToolRun run = run_check(args);
    // One unsolvable room is enough for status 1, though the other rooms are solved.
    EXPECT_EQ(run.status, 1) << run.output;  // unsolvable.map
    // The search for a room starts where the line of the room before it ended. A room printed too
    // early lies before that point and is not found.
    size_t at = 0;
    for (const std::string& room : rooms) {
        const size_t line = run.output.find(room + ": ", at);
        ASSERT_NE(line, std::string::npos) << room << " out of order in\n" << run.output;
        at = run.output.find('\n', line);
    }
    // Five rooms must give five newlines; an extra message or a line broken in two would make six.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 5) << run.output;
}
