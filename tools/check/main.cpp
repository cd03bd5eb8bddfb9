// plinth-check: proves rooms solvable. For each room file it checks the format, then searches
// the room with the game's own frame for the fewest moves to its end, and in room 3 to the
// hidden reward.
#include <allegro.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "headless.h"
#include "key_script.h"
#include "room_format.h"
#include "room_search.h"
#include "rules/rules.h"

struct Options {
    int level = 0;  // 0: from the file's name
    bool solution = false;
    long max_positions = DEFAULT_MAX_POSITIONS;
    std::vector<std::string> rooms;
};

static int usage(const std::string& message) {
    fprintf(stderr, "plinth-check: %s\n", message.c_str());
    fprintf(stderr,
            "usage: plinth-check [--level N] [--solution] [--max-positions K] ROOM_FILE...\n"
            "  --level N          play every room as level N (1 to 15); by default the level is\n"
            "                     the two digits of a file named NN.map, else 1\n"
            "  --solution         also print a shortest solution as a plinth-replay script\n"
            "  --max-positions K  give up undecided after K positions (default %ld)\n"
            "Rows and columns in warnings are counted from 0, as the game counts cells.\n",
            DEFAULT_MAX_POSITIONS);
    return 2;
}

static bool read_number(const char* text, long low, long high, long* out) {
    char* end = nullptr;
    errno = 0;
    const long n = strtol(text, &end, 10);
    if (end == text || *end || errno || n < low || n > high) return false;
    *out = n;
    return true;
}

// The level of a room file named NN.map (in any folder), else 1.
static int level_of_name(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() == 6 && isdigit(static_cast<unsigned char>(name[0])) &&
        isdigit(static_cast<unsigned char>(name[1])) && name.compare(2, 4, ".map") == 0) {
        const int n = (name[0] - '0') * 10 + (name[1] - '0');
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
    std::vector<std::string> warnings;
    check_room_format(path, &warnings);
    for (const std::string& w : warnings)
        fprintf(stderr, "%s: warning: %s\n", path.c_str(), w.c_str());

    const SearchResult r =
        search_room(path, room_level, SearchGoal::finish_room, options.max_positions);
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

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long n = 0;
        if (arg == "--level") {
            if (i + 1 >= argc || !read_number(argv[++i], 1, 15, &n))
                return usage("--level takes a number from 1 to 15");
            options.level = static_cast<int>(n);
        } else if (arg == "--max-positions") {
            if (i + 1 >= argc || !read_number(argv[++i], 1, 1000000000, &n))
                return usage("--max-positions takes a number of at least 1");
            options.max_positions = n;
        } else if (arg == "--solution") {
            options.solution = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage("unknown option " + arg);
        } else {
            options.rooms.push_back(arg);
        }
    }
    if (options.rooms.empty()) return usage("give at least one room file");

    start_headless(STAND_IN_PICTURES);
    int status = 0;
    for (const std::string& path : options.rooms) {
        if (FILE* f = fopen(path.c_str(), "r")) {
            fclose(f);
        } else {
            fprintf(stderr, "plinth-check: cannot read room file %s\n", path.c_str());
            status = 2;
            continue;
        }
        const int room_level = options.level ? options.level : level_of_name(path);
        if (!check_room(path, room_level, options) && status == 0) status = 1;
    }
    return status;
}
