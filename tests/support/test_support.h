// Support for headless tests: the game brought up on a memory screen, a simulated clock that
// stands in for rest(), and small room fixtures written on the fly.
#pragma once

#include <allegro.h>

#include <functional>
#include <string>
#include <vector>

// Every wait that the game asked for, in order, and the simulated time they add up to.
extern std::vector<unsigned> rest_calls;
extern unsigned long sim_clock_ms;
// Called at the start of every rest() with the simulated time before the wait; tests use it
// to press and release keys at given moments, or to look at the screen during a wait.
extern std::function<void(unsigned long now_ms)> on_rest;

// Brings the game up headless once per process, then resets all run state, the clock, the
// keys, on_rest, fills screen, backbuffer and pause_buffer with black, and turns the room
// driver's presenting on: the tests look at every picture that the game shows.
void start_test_game();

// A room file's text: rows padded with '0' to 40 characters, and to 30 rows with floor rows.
std::string room_text(const std::vector<std::string>& rows);
// Writes content to a fresh file in the test's temporary folder and returns its path.
std::string write_fixture(const std::string& name, const std::string& content);
// The path of a file in this test area's fixtures/ folder.
std::string fixture_path(const std::string& name);

// The tile_map as 30 strings in the room-file alphabet ('.' for a code outside the table).
std::vector<std::string> tile_map_rows();
// Whether the 16x16 area of bmp at (x, y) equals image drawn over what was there with
// draw_sprite semantics (magenta pixels of image are skipped, their pixels are not compared).
bool area_shows(BITMAP* bmp, int x, int y, BITMAP* image);
// Whether a and b are of one size and colour depth and hold the same pixels.
bool same_pixels(BITMAP* a, BITMAP* b);
// Whether the cell (col, row) of bmp shows image painted over floor_tile_image.
bool cell_shows_over_floor(BITMAP* bmp, int col, int row, BITMAP* image);
