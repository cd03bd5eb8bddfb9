// plinth-check: proves rooms solvable. For each room file it checks the format, then searches
// the room with the game's own frame for the fewest moves to its end, and in room 3 to the
// hidden reward. With --stats or --json it measures each room over all its positions instead,
// and with --table, --claims or --rules it measures all the rooms given and writes docs/rooms.md,
// holds the words file's claims to the figures, or holds the rooms to the designers' rules.
#include <allegro.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "headless.h"
#include "key_script.h"
#include "level/level.h"
#include "push_search.h"
#include "room_format.h"
#include "room_search.h"
#include "room_rules.h"
#include "room_stats.h"
#include "room_table.h"
#include "room_words.h"
#include "stats_report.h"
#include "rules/rules.h"

// Turns the command line into one Options, then takes each room file one of three ways: handled at
// once in main's loop, gathered for measuring by several processes, or gathered to be judged as a
// set. Check mode runs a search for each room, while the other modes go through measure and its
// RoomStats. A room is worked on through the game's own state, which belongs to the process, so
// rooms measured side by side need a fork each. Results go to stdout, and warnings and progress to
// stderr. The exit status is the worst one met: 0, then 1 for a room or rule that failed, then 2
// for bad input.
enum class Mode { check, stats, json, table, claims, rules };

// A zero in the number fields means the option was not given, which works because the command line
// accepts no number below 1. main replaces a zero max_positions or jobs before the first room, but
// level stays 0 and is settled for each file.
struct Options {
    int level = 0;  // 0: from the file's name
    bool solution = false;
    bool exact_moves = false;  // measure over the graph of single moves
    // Read in check mode only, where it takes precedence over exact_moves.
    bool pushes = false;       // search for the fewest pushes, best first
    Mode mode = Mode::check;
    std::string words;       // the words file of --table, --claims and --rules
    long max_positions = 0;  // 0: the mode's default
    long jobs = 0;           // rooms measured at once; 0: one for each core
    std::vector<std::string> rooms;
};

// With no message (--help) the usage goes to stdout and the status is 0.
static int usage(const std::string& message) {
    FILE* to = message.empty() ? stdout : stderr;
    if (!message.empty()) fprintf(stderr, "plinth-check: %s\n", message.c_str());
    // The three values after the text fill its conversions in order: the last level, then the two
    // position limits, so a changed text must keep that order and those types.
    fprintf(
        to,
        "usage: plinth-check [--level N] [--solution] [--stats | --json | --table WORDS |\n"
        "                    --claims WORDS | --rules WORDS] [--exact-moves] [--max-positions K]\n"
        "                    [--pushes] [-j N] ROOM_FILE...\n"
        "  --level N          play every room as level N (1 to %d); by default the level is\n"
        "                     the two digits of a file named NN.map, else 1\n"
        "  --solution         also print a shortest solution as a plinth-replay script\n"
        "  --stats            measure each room over all its positions: fewest moves and\n"
        "                     pushes, dead share, traps and the mechanics it requires\n"
        "  --json             the same as one JSON object per room, one per line\n"
        "  --table WORDS      print docs/rooms.md for the rooms, with the ideas of WORDS\n"
        "  --claims WORDS     check each mechanic that WORDS claims against the figures\n"
        "  --rules WORDS      check the rooms against the designers' rules\n"
        "  --pushes           search for the fewest pushes instead, best first at the level\n"
        "                     of pushes (for large rooms; the moves are those of its way)\n"
        "  --exact-moves      search or measure over the positions of single moves, as a\n"
        "                     reference for the same over positions at the level of pushes\n"
        "  --max-positions K  give up undecided after K positions (default %ld, or %ld\n"
        "                     when measuring over all positions)\n"
        "  -j N               with --stats or --json, measure N rooms at once, each in a\n"
        "                     process of its own, or explore one room's graph in N\n"
        "                     processes (default: one for each core)\n"
        "Rows and columns in warnings are counted from 0, as the game counts cells.\n",
        LAST_LEVEL, DEFAULT_MAX_POSITIONS, STATS_MAX_POSITIONS);
    return message.empty() ? 0 : 2;
}

// Accepts a decimal number only if it takes up the whole text and lies within low and high, both
// included. On failure *out keeps its old value.
static bool read_number(const char* text, long low, long high, long* out) {
    char* end = nullptr;
    // strtol reports an overflow through errno but does not clear it on success, so an older error
    // would otherwise make a good number look bad.
    errno = 0;
    const long n = strtol(text, &end, 10);
    // An empty text leaves end at text, and "12x" leaves it at the x, so both are refused.
    if (end == text || *end || errno || n < low || n > high) return false;
    *out = n;
    return true;
}

// The level of a room file named NN.map (in any folder), else 1.
static int level_of_name(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The length is tested first, so the two digits and the four characters after them exist. The
    // casts matter because isdigit is undefined for negative char values. "rooms/07.map" gives 7,
    // while "7.map" has only five characters and gives 1.
    if (name.size() == 6 && isdigit(static_cast<unsigned char>(name[0])) &&
        isdigit(static_cast<unsigned char>(name[1])) && name.compare(2, 4, ".map") == 0) {
        const int n = (name[0] - '0') * 10 + (name[1] - '0');
        // "00.map" passes the digit test but names no level, so it falls through to 1.
        if (n >= 1) return n;
    }
    return 1;
}

static std::string figures(const SearchResult& r) {
    char text[64];
    snprintf(text, sizeof text, "%ld positions, %.2f s", r.positions, r.seconds);
    return text;
}

// Checks one room; returns whether it was shown solvable.
static bool check_room(const std::string& path, int room_level, const Options& options) {
    // Format warnings go to stderr and do not affect the result: the search runs whatever they
    // say.
    std::vector<std::string> warnings;
    check_room_format(path, &warnings);
    for (const std::string& w : warnings)
        fprintf(stderr, "%s: warning: %s\n", path.c_str(), w.c_str());

    // This branch returns on its own, so with --pushes a room at REWARD_LEVEL gets no reward
    // search.
    if (options.pushes) {
        const PushSearchResult r = search_fewest_pushes(path, room_level, options.max_positions);
        // Within this block the array hides the function of the same name, as this line also
        // reports the pruned count.
        char figures[96];
        snprintf(figures, sizeof figures, "%ld positions, %ld pruned, %.2f s", r.positions,
                 r.pruned, r.seconds);
        switch (r.verdict) {
            case SearchVerdict::found:
                printf("%s: solvable in %ld pushes, %ld moves (%s)\n", path.c_str(), r.pushes,
                       r.moves, figures);
                if (options.solution)
                    printf("%s: solution: %s\n", path.c_str(),
                           format_key_script(r.solution).c_str());
                break;
            case SearchVerdict::impossible:
                printf("%s: unsolvable (%s)\n", path.c_str(), figures);
                break;
            case SearchVerdict::undecided:
                // The last two conversions print a reason only when pool_full is set; otherwise
                // both receive empty strings.
                printf("%s: undecided after %ld positions%s%s\n", path.c_str(), r.positions,
                       r.pool_full ? ": " : "", r.pool_full ? pool_full_message() : "");
                break;
        }
        // stdout is buffered when it goes to a file or pipe; flushing after each room shows its
        // result before the next long search and keeps it near its warnings on stderr.
        fflush(stdout);
        return r.verdict == SearchVerdict::found;
    }
    const SearchResult r =
        options.exact_moves
            ? search_room(path, room_level, SearchGoal::finish_room, options.max_positions)
            : push_level_search(path, room_level, options.max_positions);
    // Stays false for an undecided search too, so reaching the position limit counts as not shown
    // solvable and leads to exit status 1.
    bool solvable = false;
    switch (r.verdict) {
        case SearchVerdict::found:
            printf("%s: solvable in %ld moves, %ld pushes (%s)\n", path.c_str(), r.moves, r.pushes,
                   figures(r).c_str());
            if (options.solution)
                printf("%s: solution: %s\n", path.c_str(), format_key_script(r.solution).c_str());
            solvable = true;
            break;
        case SearchVerdict::impossible:
            printf("%s: unsolvable (%ld positions)\n", path.c_str(), r.positions);
            break;
        case SearchVerdict::undecided:
            printf("%s: undecided after %ld positions\n", path.c_str(), r.positions);
            break;
    }

    // A second, separate search with the same position limit. It uses search_room even without
    // --exact-moves, and its verdict is only printed: an unreachable reward does not change the
    // returned value.
    if (room_level == REWARD_LEVEL) {
        const SearchResult w =
            search_room(path, room_level, SearchGoal::earn_reward, options.max_positions);
        switch (w.verdict) {
            case SearchVerdict::found:
                printf("%s: reward reachable in %ld moves, %ld pushes (%s)\n", path.c_str(),
                       w.moves, w.pushes, figures(w).c_str());
                if (options.solution)
                    printf("%s: reward solution: %s\n", path.c_str(),
                           format_key_script(w.solution).c_str());
                break;
            case SearchVerdict::impossible:
                printf("%s: reward unreachable (%ld positions)\n", path.c_str(), w.positions);
                break;
            case SearchVerdict::undecided:
                printf("%s: reward undecided after %ld positions\n", path.c_str(), w.positions);
                break;
        }
    }
    fflush(stdout);
    return solvable;
}

// With `workers` > 1, one room's graph is explored in that many processes at once.
static RoomStats measure(const std::string& path, int room_level, const Options& options,
                         int workers = 1) {
    // The worker count reaches only room_stats; with --exact-moves it is not passed on, so -j does
    // not split up a single room there.
    return options.exact_moves
               ? exact_move_stats(path, room_level, options.max_positions)
               : room_stats(path, room_level, options.max_positions, POOL_LIMIT, workers);
}

// Measures one room over all its positions and prints its line or its JSON object; returns
// whether it was shown solvable.
static bool stats_room(const std::string& path, int room_level, const Options& options,
                       int workers = 1) {
    const RoomStats s = measure(path, room_level, options, workers);
    if (options.mode == Mode::json) {
        printf("%s\n", stats_json(path, room_level, s, options.solution).c_str());
    } else {
        printf("%s\n", stats_line(path, s).c_str());
        // The two scripts are printed only when the measure covered everything and found the room
        // solvable, the same condition that the return value uses.
        if (options.solution && s.complete && s.solvable) {
            printf("%s: fewest-moves solution: %s\n", path.c_str(),
                   format_key_script(s.fewest_moves_solution).c_str());
            printf("%s: fewest-pushes solution: %s\n", path.c_str(),
                   format_key_script(s.fewest_pushes_solution).c_str());
        }
    }
    fflush(stdout);
    return s.complete && s.solvable;
}

// --stats and --json over several rooms: each room measured in a process of its own (the game's
// state is the process's), at most `jobs` at once, the output printed in the rooms' order.
// Returns the exit status.
static int stats_rooms_in_parallel(const std::vector<std::pair<std::string, int>>& rooms,
                                   const Options& options) {
    // A job's fd is at least 0 while its pipe is still being read, and done is set once the child
    // has been waited for. ok holds whether it exited with status 0.
    struct Job {
        pid_t pid = -1;
        int fd = -1;
        std::string output;
        bool ok = false, done = false;
    };
    // Job k belongs to room k. The vector keeps its size from here on, so references into it stay
    // valid.
    std::vector<Job> jobs(rooms.size());
    // Rooms below printed are written out and rooms below next are started, so printed never
    // passes next. running counts the children not yet waited for.
    size_t next = 0, printed = 0, running = 0;
    // A fork copies unwritten stdout text too; without this flush each child would send that text
    // again through its pipe.
    fflush(stdout);
    while (printed < rooms.size()) {
        // Tops up the children to the limit on each pass. With five rooms and two jobs, rooms 0
        // and 1 start, and room 2 starts as soon as either ends. jobs must be at least 1, or
        // nothing would ever start; main sees to that.
        while (next < rooms.size() && running < static_cast<size_t>(options.jobs)) {
            int fds[2];
            if (pipe(fds) != 0) {
                perror("plinth-check: pipe");
                return 2;
            }
            const pid_t pid = fork();
            if (pid < 0) {
                perror("plinth-check: fork");
                return 2;
            }
            if (pid == 0) {
                close(fds[0]);
                // From here the child's printf calls go into the pipe, so stats_room needs no
                // knowledge of running in parallel.
                dup2(fds[1], STDOUT_FILENO);
                close(fds[1]);
                const bool ok = stats_room(rooms[next].first, rooms[next].second, options);
                fflush(stdout);
                // _exit skips the exit handlers and static destructors inherited from the parent,
                // which are the parent's to run. It does not flush stdio either, hence the flush
                // just before.
                _exit(ok ? 0 : 1);
            }
            // The reader sees the end of the output only when every copy of the write end is
            // closed. Keeping this one open would make the read wait forever, and children forked
            // later would inherit it.
            close(fds[1]);
            jobs[next].pid = pid;
            jobs[next].fd = fds[0];
            ++next;
            ++running;
        }
        // Rebuilt on each pass from the pipes still open, with which[p] giving the room of entry
        // p. If rooms 0 to 2 have started and 0 has ended, which holds 1 and 2.
        std::vector<pollfd> polled;
        std::vector<size_t> which;
        for (size_t k = 0; k < next; ++k)
            if (jobs[k].fd >= 0) {
                polled.push_back({jobs[k].fd, POLLIN, 0});
                which.push_back(k);
            }
        // Waits without a time limit, so an empty list must not get here. A poll interrupted by a
        // signal is tried again from the top.
        if (!polled.empty() && poll(polled.data(), polled.size(), -1) < 0) continue;
        for (size_t p = 0; p < polled.size(); ++p) {
            // POLLHUP has to count as ready: a child that has exited with its pipe drained may
            // raise that alone, and the read that follows then reports the end.
            if (!(polled[p].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Job& job = jobs[which[p]];
            char buffer[65536];
            // One read for each ready room per pass. Longer output is gathered over several
            // passes, and draining it keeps a child from blocking on a full pipe.
            const ssize_t n = read(job.fd, buffer, sizeof buffer);
            if (n > 0) {
                job.output.append(buffer, static_cast<size_t>(n));
                continue;
            }
            close(job.fd);
            // Takes the room out of later polls.
            job.fd = -1;
            int status = 0;
            // The child closes its pipe by exiting, so this wait is short. It also clears the
            // finished process away.
            waitpid(job.pid, &status, 0);
            job.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            // A child ended by a signal has no exit status. The note joins the room's own output,
            // so it appears in the room's place in the order.
            if (!WIFEXITED(status))
                job.output += rooms[which[p]].first + ": the measure ended abnormally\n";
            job.done = true;
            --running;
        }
        // Prints only the unbroken run of finished rooms. If room 1 ends before room 0, its text
        // is held until room 0 is done, and then both come out in one pass.
        for (; printed < rooms.size() && jobs[printed].done; ++printed) {
            fputs(jobs[printed].output.c_str(), stdout);
            fflush(stdout);
        }
    }
    for (const Job& job : jobs)
        if (!job.ok) return 1;
    return 0;
}

// --table, --claims and --rules: every room measured, then the set judged or written out.
static int judge_rooms(const std::vector<std::pair<std::string, int>>& rooms,
                       const Options& options) {
    std::map<int, RoomWords> words;
    std::string error;
    // Read before any room is measured, so a bad words file stops the run before the long work
    // begins.
    if (!read_room_words(options.words, &words, &error)) {
        fprintf(stderr, "plinth-check: %s\n", error.c_str());
        return 2;
    }
    std::vector<MeasuredRoom> measured;
    // Rooms are measured one after another in this process and with one worker each, so -j has no
    // effect in these modes.
    for (const auto& [path, room_level] : rooms) {
        const RoomStats stats = measure(path, room_level, options);
        // moves_after_press works from the fewest-moves solution, which is used only when the
        // measure is complete and the room solvable. Otherwise 0 is recorded.
        const long after = stats.complete && stats.solvable
                               ? moves_after_press(path, room_level, stats.fewest_moves_solution)
                               : 0;
        measured.push_back({path, room_level, stats, room_shape(path, room_level), after});
        // Progress goes to stderr so that stdout carries only the table or the findings and can be
        // redirected to a file.
        fprintf(stderr, "%s\n", stats_line(path, measured.back().stats).c_str());
    }
    if (options.mode == Mode::table) {
        // A filler value: the table receives a pointer to it only if a room at REWARD_LEVEL has
        // replaced it, and a null pointer otherwise.
        SearchResult reward{SearchVerdict::impossible, 0, 0, 0, 0.0, {}, false};
        bool with_reward = false;
        for (const auto& [path, room_level] : rooms)
            if (room_level == REWARD_LEVEL) {
                // No limit is passed, so this search runs with search_room's own default instead
                // of --max-positions. With several such rooms the last result is kept.
                reward = search_room(path, room_level, SearchGoal::earn_reward);
                with_reward = true;
            }
        printf("%s", rooms_table(measured, words, with_reward ? &reward : nullptr).c_str());
        return 0;
    }
    // Table mode has already returned, so anything other than claims is rules here.
    const std::vector<std::string> wrong = options.mode == Mode::claims
                                               ? contradicted_claims(measured, words)
                                               : broken_rules(measured, words);
    for (const std::string& w : wrong) printf("%s\n", w.c_str());
    if (wrong.empty())
        printf("%s\n", options.mode == Mode::claims ? "every claim of the words holds"
                                                    : "every rule holds");
    return wrong.empty() ? 0 : 1;
}

int main(int argc, char** argv) {
    Options options;
    // Options and room files may be mixed in any order. Of several mode options the last one wins,
    // and --help or an error ends the run before any room is touched.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long n = 0;
        if (arg == "--help") return usage("");
        if (arg == "--level") {
            // The bounds test comes first, so argv is not read past its last argument, and i moves
            // on so that the value is not taken for a room file.
            if (i + 1 >= argc || !read_number(argv[++i], 1, LAST_LEVEL, &n))
                return usage("--level takes a number from 1 to " + std::to_string(LAST_LEVEL));
            options.level = static_cast<int>(n);
        } else if (arg == "--max-positions") {
            if (i + 1 >= argc || !read_number(argv[++i], 1, 1000000000, &n))
                return usage("--max-positions takes a number of at least 1");
            options.max_positions = n;
        } else if (arg == "--stats") {
            options.mode = Mode::stats;
        } else if (arg == "--json") {
            options.mode = Mode::json;
        } else if (arg == "--table" || arg == "--claims" || arg == "--rules") {
            if (i + 1 >= argc) return usage(arg + " takes the words file");
            options.words = argv[++i];
            options.mode = arg == "--table"    ? Mode::table
                           : arg == "--claims" ? Mode::claims
                                               : Mode::rules;
        } else if (arg == "-j" || (arg.size() > 2 && arg.compare(0, 2, "-j") == 0)) {
            // Both "-j 4" and "-j4" are accepted: the first takes the next argument, the second
            // the text after the two letters. A lone -j at the end leaves count null, which is
            // refused below.
            const char* count = arg == "-j" ? (i + 1 < argc ? argv[++i] : nullptr) : argv[i] + 2;
            if (!count || !read_number(count, 1, 1024, &n))
                return usage("-j takes a number from 1 to 1024");
            options.jobs = n;
        } else if (arg == "--pushes") {
            options.pushes = true;
        } else if (arg == "--exact-moves") {
            options.exact_moves = true;
        } else if (arg == "--solution") {
            // A plain "-" has length 1, so it misses the unknown-option test below and is taken as
            // a file name.
            options.solution = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage("unknown option " + arg);
        } else {
            options.rooms.push_back(arg);
        }
    }
    if (options.rooms.empty()) return usage("give at least one room file");

    // The default depends on the mode, which a later argument may still change, so it is chosen
    // only after the whole command line is read.
    if (!options.max_positions)
        options.max_positions =
            options.mode == Mode::check ? DEFAULT_MAX_POSITIONS : STATS_MAX_POSITIONS;

    // sysconf returns -1 when the number of cores is unknown, and then one job is used.
    if (!options.jobs)
        options.jobs = sysconf(_SC_NPROCESSORS_ONLN) > 0 ? sysconf(_SC_NPROCESSORS_ONLN) : 1;

    // Called once, before any room and any fork, so each measuring child starts from a copy of the
    // prepared process.
    start_headless(STAND_IN_PICTURES);
    int status = 0;
    std::vector<std::pair<std::string, int>> judged, measured;
    for (const std::string& path : options.rooms) {
        // Opened only to see whether it can be read. A file that cannot is reported and skipped,
        // and the remaining rooms still run, but the final status stays 2.
        if (FILE* f = fopen(path.c_str(), "r")) {
            fclose(f);
        } else {
            fprintf(stderr, "plinth-check: cannot read room file %s\n", path.c_str());
            status = 2;
            continue;
        }
        const int room_level = options.level ? options.level : level_of_name(path);
        if (options.mode == Mode::table || options.mode == Mode::claims ||
            options.mode == Mode::rules) {
            judged.push_back({path, room_level});
            continue;
        }
        // With a single job the room is measured right here in the loop instead of being gathered.
        if ((options.mode == Mode::stats || options.mode == Mode::json) && options.jobs > 1) {
            measured.push_back({path, room_level});
            continue;
        }
        const bool ok = options.mode == Mode::check ? check_room(path, room_level, options)
                                                    : stats_room(path, room_level, options);
        // Status only rises, so a failed room does not hide an earlier unreadable file.
        if (!ok && status == 0) status = 1;
    }
    // Counts the gathered rooms and not the arguments: if one of two files was unreadable, the
    // other still gets all the workers.
    if (measured.size() == 1) {
        // One room alone: its graph is explored by all the jobs.
        const int workers = static_cast<int>(options.jobs);
        if (!stats_room(measured[0].first, measured[0].second, options, workers) && status == 0)
            status = 1;
    } else if (!measured.empty()) {
        const int measured_status = stats_rooms_in_parallel(measured, options);
        if (measured_status > status) status = measured_status;
    }
    if (!judged.empty()) {
        const int judged_status = judge_rooms(judged, options);
        if (judged_status > status) status = judged_status;
    }
    return status;
}
