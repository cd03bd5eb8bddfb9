// The painting fuzz target: the same inputs as the reader-and-rules target, played with the
// game's real pictures on a 640x480 back buffer and screen, so that every frame paints and
// presents the whole picture as the game does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "headless.h"
#include "room_driver.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* data = getenv("PLINTH_DATA_DIR");
    start_headless(data ? data : default_data_dir());
    set_presenting(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    play_fuzz_input(data, size);
    return 0;
}
