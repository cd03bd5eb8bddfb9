/*
 * Replaces the game's rest with a version that records each wait and moves a simulated clock, so
 * tests run without delay. start_test_game puts the shared state, the clock and the three bitmaps
 * back to a known start and must run before each play. The rest writes room fixtures to a
 * temporary folder, reads tile_map back as text and compares bitmaps.
 */
#include "test_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "headless.h"
#include "level/level.h"
#include "room_driver.h"
#include "shell/shell.h"

std::vector<unsigned> rest_calls;
unsigned long sim_clock_ms = 0;
std::function<void(unsigned long)> on_rest;

// The game's waits, recorded and added to the simulated clock instead of passing.
void rest(unsigned int ms) {
    // The callback runs before the wait is recorded, so inside it rest_calls.size() is the 0-based
    // number of this wait. For waits of 80 and 30 ms it receives 0 and then 80, and the clock ends
    // at 110.
    if (on_rest) on_rest(sim_clock_ms);
    rest_calls.push_back(ms);
    sim_clock_ms += ms;
}

void start_test_game() {
    static bool started = false;
    if (!started) {
        start_headless(default_data_dir());
        started = true;
    }
    reset_run_state();
    rest_calls.clear();
    sim_clock_ms = 0;
    on_rest = nullptr;
    // The bitmaps are cleared on every call, after the first call has brought the game up, so no
    // picture of an earlier test can satisfy a later check.
    clear_to_color(screen, makecol(0, 0, 0));
    clear_to_color(backbuffer, makecol(0, 0, 0));
    clear_to_color(pause_buffer, makecol(0, 0, 0));
    set_presenting(true);
}

std::string room_text(const std::vector<std::string>& rows) {
    std::string text;
    for (int r = 0; r < ROOM_ROWS; ++r) {
        // Absent rows become floor, and rows past ROOM_ROWS are dropped. A row longer than
        // ROOM_COLS is not cut, so a test can write an overlong line.
        std::string line = r < static_cast<int>(rows.size()) ? rows[r] : "";
        if (line.size() < ROOM_COLS) line.append(ROOM_COLS - line.size(), '0');
        text += line + "\n";
    }
    return text;
}

static std::string fixture_dir;
static pid_t fixture_dir_owner = 0;

// The fixtures' folder goes when the process that made it ends; a child made by fork() that
// exits leaves it to its parent.
static void remove_fixture_dir() {
    // "/tmp" is the fallback when no folder could be made, and it must never be deleted.
    if (getpid() != fixture_dir_owner || fixture_dir == "/tmp") return;
    std::error_code ignored;
    std::filesystem::remove_all(fixture_dir, ignored);
}

static std::string temp_dir() {
    if (fixture_dir.empty()) {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a string literal.
        char pattern[] = "/tmp/plinth-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        fixture_dir = made ? made : "/tmp";
        fixture_dir_owner = getpid();
        // Registered once per process, because fixture_dir is no longer empty on later calls.
        atexit(remove_fixture_dir);
    }
    return fixture_dir;
}

std::string write_fixture(const std::string& name, const std::string& content) {
    const std::string path = temp_dir() + "/" + name;
    // Writing the same name again replaces the earlier content.
    FILE* f = fopen(path.c_str(), "wb");
    if (f) {
        fwrite(content.data(), 1, content.size(), f);
        fclose(f);
    }
    return path;
}

std::string fixture_path(const std::string& name) {
#ifdef PLINTH_TEST_FIXTURES
    return std::string(PLINTH_TEST_FIXTURES) + "/" + name;
#else
    return name;
#endif
}

std::vector<std::string> tile_map_rows() {
    std::vector<std::string> rows;
    for (const TileRow& row : tile_map) {
        std::string line;
        for (int32_t code : row) {
            const char c = char_of_tile_code(code);
            // A zero from char_of_tile_code marks a code without a character; the '.' keeps the
            // columns aligned.
            line += c ? c : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

bool area_shows(BITMAP* bmp, int x, int y, BITMAP* image) {
    const int mask = bitmap_mask_color(image);
    for (int j = 0; j < image->h; ++j)
        for (int i = 0; i < image->w; ++i) {
            // The size compared is that of image, and its masked pixels match whatever bmp holds
            // there.
            const int p = getpixel(image, i, j);
            if (p == mask) continue;
            const int q = getpixel(bmp, x + i, y + j);
            if (getr(p) != getr(q) || getg(p) != getg(q) || getb(p) != getb(q)) return false;
        }
    return true;
}

bool same_pixels(BITMAP* a, BITMAP* b) {
    if (a->w != b->w || a->h != b->h || bitmap_color_depth(a) != bitmap_color_depth(b))
        return false;
    // Only the visible pixels of a row count: 16 pixels at 32 bits are 64 bytes.
    const size_t row_bytes = static_cast<size_t>(a->w) * ((bitmap_color_depth(a) + 7) / 8);
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(a->line[y], b->line[y], row_bytes) != 0) return false;
    return true;
}

bool cell_shows_over_floor(BITMAP* bmp, int col, int row, BITMAP* image) {
    BITMAP* cell = create_bitmap(TILE_SIZE, TILE_SIZE);
    draw_sprite(cell, floor_tile_image, 0, 0);
    draw_sprite(cell, image, 0, 0);
    const bool same = area_shows(bmp, col * TILE_SIZE, row * TILE_SIZE, cell);
    destroy_bitmap(cell);
    return same;
}
