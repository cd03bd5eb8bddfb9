// Note names to frequencies, equal temperament with A4 at 440 Hz.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "sound_maker.h"

double note_frequency(const std::string& name) {
    static constexpr int letter_steps[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g from C
    size_t at = 0;
    if (name.empty() || name[0] < 'a' || name[0] > 'g') {
        fprintf(stderr, "plinth-sound-maker: bad note '%s'\n", name.c_str());
        exit(1);
    }
    int step = letter_steps[name[at++] - 'a'];
    if (at < name.size() && name[at] == '#') step += 1, ++at;
    // "b" after the letter is a flat only when an octave digit follows it ("bb3", not "b3").
    if (at + 1 < name.size() && name[at] == 'b') step -= 1, ++at;
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') {
        fprintf(stderr, "plinth-sound-maker: bad note '%s'\n", name.c_str());
        exit(1);
    }
    const int midi = 12 * (name[at] - '0' + 1) + step;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}
