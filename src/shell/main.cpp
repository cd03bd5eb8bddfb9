/*
 * Hands the command line to run_game and returns its status.
 */
#include "shell/shell.h"

int main(int argc, char** argv) {
    return run_game(argc, argv);
}
END_OF_MAIN()
