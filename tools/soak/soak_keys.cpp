// The random keys of the soak: mostly arrows, with the pause, restart, chord and TAB commands
// mixed in.
#include <allegro.h>

#include "rules/rules.h"
#include "soak.h"

void seed_key_dice(KeyDice* dice, uint64_t seed) {
    dice->rng.seed(seed);
    dice->held.clear();
    dice->frames_left = 0;
}

static int roll(KeyDice* dice, int n) {
    return static_cast<int>(dice->rng() % static_cast<uint64_t>(n));
}

static constexpr int arrows[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};
// The second keys of the TAB commands, the quit command's Q left out.
static constexpr int tab_keys[] = {KEY_0, KEY_N, KEY_B, KEY_G, KEY_P};

static void draw_keys(KeyDice* dice) {
    KeyFrame& k = dice->held;
    k.clear();
    const int pick = roll(dice, 100);
    int frames = 1 + roll(dice, 3);
    if (pick < 62) {  // one arrow, held for a while
        k.push_back(arrows[roll(dice, 4)]);
        frames = 1 + roll(dice, 12);
    } else if (pick < 70) {  // two arrows: the chain takes the first
        k.push_back(arrows[roll(dice, 4)]);
        k.push_back(arrows[roll(dice, 4)]);
    } else if (pick < 78) {  // nothing
        frames = 1 + roll(dice, 6);
    } else if (pick < 82) {  // the pause menu, with a restart or a letter held beside it
        k.push_back(KEY_ESC);
        if (roll(dice, 2)) k.push_back(roll(dice, 2) ? KEY_LCONTROL : KEY_A + roll(dice, 26));
    } else if (pick < 85) {
        k.push_back(KEY_LCONTROL);
        frames = 1;
    } else if (pick < 89) {  // the chord, sometimes with TAB and a command
        for (int c : cheat_chord) k.push_back(c);
        if (roll(dice, 3) == 0) k.push_back(KEY_TAB);
    } else if (pick < 98) {  // a TAB command, on cheat mode or not
        k.push_back(KEY_TAB);
        k.push_back(tab_keys[roll(dice, 5)]);
        if (roll(dice, 4) == 0) k.push_back(arrows[roll(dice, 4)]);
        frames = 1;
    } else {  // letters at random, never Q
        for (int n = 1 + roll(dice, 4); n > 0; --n) {
            const int letter = KEY_A + roll(dice, 26);
            if (letter != KEY_Q) k.push_back(letter);
        }
    }
    dice->frames_left = frames;
}

const KeyFrame& next_keys(KeyDice* dice) {
    if (dice->frames_left <= 0) draw_keys(dice);
    --dice->frames_left;
    return dice->held;
}
