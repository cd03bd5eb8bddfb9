// plinth-room-draft: turns a room draft (walls drawn as '#') into a room file, giving every wall
// cell the piece that fits its neighbours so that the walls look continuous.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "draft_convert.h"

// On stdout with status 0 for --help, else on stderr with status 2.
static int usage(bool asked) {
    (asked ? std::cout : std::cerr) << "usage: plinth-room-draft DRAFT [ROOM_FILE]\n"
                                       "  writes the room file (standard output when none is "
                                       "named)\n";
    return asked ? 0 : 2;
}

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") return usage(true);
        // No file of the tool's starts with "-": such an argument is a mistyped option.
        if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << "plinth-room-draft: unknown option " << arg << "\n";
            return usage(false);
        }
    }
    if (argc < 2 || argc > 3) return usage(false);
    const char* path = argv[1];
    std::ifstream in(path);
    if (!in) {
        std::cerr << path << ": cannot read\n";
        return 1;
    }
    std::vector<std::string> draft;
    for (std::string line; std::getline(in, line);) draft.push_back(line);

    std::vector<DraftFault> faults;
    const std::vector<std::string> room = convert_draft(draft, &faults);
    constexpr size_t SHOWN_FAULTS = 20;  // a file that is no draft at all fails everywhere
    for (size_t i = 0; i < faults.size() && i < SHOWN_FAULTS; ++i) {
        std::cerr << path << ": " << room_fault_text(faults[i]) << "\n";
    }
    if (faults.size() > SHOWN_FAULTS)
        std::cerr << path << ": and " << faults.size() - SHOWN_FAULTS << " faults more\n";
    if (!faults.empty()) return 1;

    std::string text;
    for (const std::string& row : room) text += row + "\n";
    if (argc == 2) {
        std::cout << text;
        return 0;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << text;
    if (!out) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
