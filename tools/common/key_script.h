// Key scripts: one token per frame, the keys held in that frame joined by "+", "-" for none,
// and a suffix "*N" that repeats a token N times. Key names are Allegro's without "KEY_".
#pragma once

#include <string>
#include <vector>

using KeyFrame = std::vector<int>;  // Allegro key codes held in one frame

// Returns the Allegro key code of a name such as "UP", "LCONTROL", "A" or "7", or -1.
int key_code_of_name(const std::string& name);
// Returns the script name of a key code, or "" for a key outside the script alphabet.
std::string key_name_of_code(int code);
// Parses a whole script into frames. On a bad token returns false and sets *error to a message
// that names the token.
bool parse_key_script(const std::string& script, std::vector<KeyFrame>* frames, std::string* error);
// Writes a frame's keys into Allegro's key array, releasing every other key.
void hold_keys(const KeyFrame& frame);
// Writes frames back as a script, joining runs of equal frames with "*N".
std::string format_key_script(const std::vector<KeyFrame>& frames);
