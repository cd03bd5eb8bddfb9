/*
 * Fills the caller's map from the words file and stops at the first malformed line, leaving the
 * rooms read before it in the map.
 */
#include "room_words.h"

#include <cctype>
#include <fstream>
#include <sstream>

bool read_room_words(const std::string& path, std::map<int, RoomWords>* words, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read the words file " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        // A tab at index 2 also proves that both digit positions exist; a line without a tab gives
        // npos and is refused.
        const size_t tab = line.find('\t');
        if (tab != 2 || !isdigit(static_cast<unsigned char>(line[0])) ||
            !isdigit(static_cast<unsigned char>(line[1]))) {
            *error = path + ":" + std::to_string(number) + ": not two digits, a tab and words";
            return false;
        }
        // "07" gives key 7. A second line for the same room adds to its entry.
        RoomWords& room = (*words)[(line[0] - '0') * 10 + (line[1] - '0')];
        std::istringstream text(line.substr(tab + 1));
        for (std::string word; text >> word;) {
            if (word.size() > 1 && word[0] == '#')
                room.tags.push_back(word.substr(1));
            else
                room.text += (room.text.empty() ? "" : " ") + word;
        }
    }
    return true;
}
