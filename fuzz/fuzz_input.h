// One fuzz input played through the game: shared by the fuzz targets and the regression test
// that replays the inputs they once crashed on.
#pragma once

#include <cstddef>
#include <cstdint>

// Reads data from memory as a command-line room, sets it up at the level that its middle byte
// chooses and plays up to FUZZ_FRAMES frames with held keys taken from its last bytes; a room
// that ends is followed by the level end and the next set-up, as in the level loop (through the
// room driver). Needs the game started headless and rest() made a no-op by the caller.
void play_fuzz_input(const uint8_t* data, size_t size);
