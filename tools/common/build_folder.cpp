// The build folder, for the programs that run from it and read the data that it made: the replay,
// the soak, the tests and the benchmarks. A library of its own, so that an installed tool that
// links the headless seam carries no path of the machine that built it.
#include "headless.h"

#ifndef PLINTH_DATA_DIR
#define PLINTH_DATA_DIR "."
#endif

const char* default_data_dir() {
    return PLINTH_DATA_DIR;
}
