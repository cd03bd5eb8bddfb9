/*
 * Translates between script text and lists of held Allegro key codes, one list per frame, and puts
 * such a list into the key array. Reading and writing use the same name table, then the same
 * letter and digit ranges, so a written name reads back as the same key. "UP*3 -" becomes three
 * frames with UP and one empty frame, and is written back as the same text.
 */
#include "key_script.h"

#include <allegro.h>

#include <cctype>
#include <cstdlib>
#include <sstream>

struct NamedKey {
    const char* name;
    int code;
};
static const NamedKey named_keys[] = {
    {"UP", KEY_UP},   {"DOWN", KEY_DOWN}, {"LEFT", KEY_LEFT},         {"RIGHT", KEY_RIGHT},
    {"ESC", KEY_ESC}, {"TAB", KEY_TAB},   {"LCONTROL", KEY_LCONTROL}, {"ENTER", KEY_ENTER},
};

int key_code_of_name(const std::string& name) {
    for (const NamedKey& k : named_keys)
        if (name == k.name) return k.code;
    // Allegro numbers the letter keys in sequence, and the digit keys too, so an offset is enough:
    // "C" is KEY_A + 2.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return KEY_A + (name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return KEY_0 + (name[0] - '0');
    return -1;
}

std::string key_name_of_code(int code) {
    for (const NamedKey& k : named_keys)
        if (code == k.code) return k.name;
    if (code >= KEY_A && code <= KEY_Z)
        return std::string(1, static_cast<char>('A' + code - KEY_A));
    if (code >= KEY_0 && code <= KEY_9)
        return std::string(1, static_cast<char>('0' + code - KEY_0));
    return "";
}

static bool parse_keys(const std::string& keys, KeyFrame* frame) {
    // No key held is a valid frame, so the frame stays empty.
    if (keys == "-") return true;
    size_t start = 0;
    for (;;) {
        const size_t plus = keys.find('+', start);
        const std::string name =
            keys.substr(start, plus == std::string::npos ? plus : plus - start);
        // A stray plus, as in "UP+" or "+UP", yields an empty name, which has no code and fails
        // the whole token.
        const int code = key_code_of_name(name);
        if (code < 0) return false;
        frame->push_back(code);
        if (plus == std::string::npos) return true;
        start = plus + 1;
    }
}

bool parse_key_script(const std::string& script, std::vector<KeyFrame>* frames,
                      std::string* error) {
    std::istringstream in(script);
    std::string token;
    while (in >> token) {
        std::string keys = token;
        long repeat = 1;
        const size_t star = token.find('*');
        if (star != std::string::npos) {
            keys = token.substr(0, star);
            const std::string count = token.substr(star + 1);
            char* end = nullptr;
            // The digit test comes first because strtol would also take a sign or leading spaces.
            // When it fails, end stays null and the -1 is refused below.
            repeat = count.empty() || !isdigit(static_cast<unsigned char>(count[0]))
                         ? -1
                         : strtol(count.c_str(), &end, 10);
            // Text after the number, as in "3x", leaves end on the x. A number too big for long
            // comes back as LONG_MAX and fails the upper limit.
            if (repeat < 1 || repeat > 10000000 || (end && *end)) {
                *error = "bad repeat count in token \"" + token + "\"";
                return false;
            }
        }
        KeyFrame frame;
        if (keys.empty() || !parse_keys(keys, &frame)) {
            *error = "bad key token \"" + token + "\"";
            return false;
        }
        // Frames are appended as each token is read, so those before a bad token remain in the
        // list when parsing fails.
        frames->insert(frames->end(), static_cast<size_t>(repeat), frame);
    }
    return true;
}

void hold_keys(const KeyFrame& frame) {
    for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
    for (int k : frame) key[k] = 1;
}

static std::string frame_token(const KeyFrame& frame) {
    if (frame.empty()) return "-";
    std::string token;
    for (int k : frame) token += (token.empty() ? "" : "+") + key_name_of_code(k);
    return token;
}

std::string format_key_script(const std::vector<KeyFrame>& frames) {
    std::string script;
    for (size_t i = 0; i < frames.size();) {
        // Frames are compared as ordered lists, so LEFT+UP next to UP+LEFT is not joined into one
        // run.
        size_t run = 1;
        while (i + run < frames.size() && frames[i + run] == frames[i]) ++run;
        if (!script.empty()) script += ' ';
        script += frame_token(frames[i]);
        if (run > 1) script += "*" + std::to_string(run);
        i += run;
    }
    return script;
}
