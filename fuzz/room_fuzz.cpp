// The room-file fuzzer: arbitrary bytes as a room file, read, set up and played for a few
// frames of the real rules and painting (see fuzz_input.cpp for how the bytes are used).
#include <allegro.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "headless.h"

// Frames take no time here.
void rest(unsigned int) {}

static std::string room_path;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* data = getenv("PLINTH_DATA_DIR");
    start_headless(data ? data : default_data_dir());
    char pattern[] = "/tmp/plinth-fuzz-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) abort();
    close(fd);
    room_path = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    play_fuzz_input(data, size, room_path);
    return 0;
}
