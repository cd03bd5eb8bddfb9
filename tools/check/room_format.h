// The format check of a room file: everything in the file that the room reader would ignore or
// that makes a room that cannot be played as meant, each with the row and column it is at.
#pragma once

#include <string>
#include <vector>

// Reads the file at path and returns one warning per fault, rows and columns counted from 0 as
// the game counts cells. Returns false (and no warnings) when the file cannot be read.
bool check_room_format(const std::string& path, std::vector<std::string>* warnings);
