// The main routine, in the order a run goes through.
#include "shell/shell.h"

int run_game(int argc, char** argv) {
    start_up(argc, argv);
    run_title_sequence();
    play_game();
    return 0;
}

void play_game() {
    start_music();
    play_levels();
    play_ending();
}
