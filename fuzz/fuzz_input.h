// One fuzz input played through the game: shared by the fuzzer and the regression test that
// replays the inputs it once crashed on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes data to room_path as a room file, sets it up as a command-line room and plays up to
// FUZZ_FRAMES frames with held keys taken from the same bytes; a room that ends is followed by
// the level end and the next set-up, as in the level loop. Needs the game started headless and
// rest() made a no-op by the caller.
void play_fuzz_input(const uint8_t* data, size_t size, const std::string& room_path);
