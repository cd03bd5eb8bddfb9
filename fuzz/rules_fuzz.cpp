// The reader-and-rules fuzz target: arbitrary bytes as a room file read from memory, set up and
// played for a few frames of the real rules, painted onto one-pixel stand-ins (see
// fuzz_input.cpp for how the bytes are used).
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "headless.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    start_headless(STAND_IN_PICTURES);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    play_fuzz_input(data, size);
    return 0;
}
