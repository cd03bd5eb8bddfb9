// The words file (drafts/themes.txt): each room's idea in words, one line per room, the two
// digits of the room, a tab, the words. A word "#name" is a tag: "#statue_wrap" and the other
// mechanics' JSON keys claim that the room requires that mechanic, and "#lost_by_walking" says
// that losing the room by walking alone is its visible idea. Tags are left out of the table.
#pragma once

#include <map>
#include <string>
#include <vector>

struct RoomWords {
    std::string text;               // the words without the tags
    std::vector<std::string> tags;  // the tags' names, without '#'
};

constexpr const char* LOST_BY_WALKING_TAG = "lost_by_walking";

// Reads the words file at path into *words (by room number). Lines starting with '#' and empty
// lines are comments. Returns false with *error set when the file cannot be read or a line is
// not "NN<TAB>words".
bool read_room_words(const std::string& path, std::map<int, RoomWords>* words, std::string* error);
