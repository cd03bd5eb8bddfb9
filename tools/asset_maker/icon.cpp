// The program icon: the core on its plinth, pixel for pixel, scaled up by whole steps; and the
// window icon that the library shows on X11, written out as XPM data in a C++ source.
#include <cstdio>
#include <map>

#include "art.h"

// The pedestal under the core in the larger icons, 32 pixels wide.
static const Grid icon_plinth_grid = {
    "......kkkkkkkkkkkkkkkkkkkk......", "......kOOOOOOOOOOOOOOOOOOk......",
    "......kUUUUUUUUUUUUUUUUUUk......", "......kQQQQQQQQQQQQQQQQQQk......",
    "......kkkkkkkkkkkkkkkkkkkk......", ".........kUuuuQuuuQuuQk.........",
    ".........kUuuuQuuuQuuQk.........", ".........kUuuuQuuuQuuQk.........",
    ".........kUuuuQuuuQuuQk.........", ".........kUuuuQuuuQuuQk.........",
    ".........kUuuuQuuuQuuQk.........", ".....kkkkkkkkkkkkkkkkkkkkkk.....",
    ".....kUUUUUUUUUUUUUUUUUUUUk.....", ".....kQQQQQQQQQQQQQQQQQQQQk.....",
    ".....kkkkkkkkkkkkkkkkkkkkkk.....",
};

// The core standing on its plinth, 32x32.
static Grid icon_grid() {
    Grid grid(32, std::string(32, '.'));
    const Grid core = core_grid('s');
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (core[y][x] != '.') grid[2 + y][8 + x] = core[y][x];
    for (size_t y = 0; y < icon_plinth_grid.size(); ++y)
        for (int x = 0; x < 32; ++x)
            if (icon_plinth_grid[y][x] != '.') grid[17 + y][x] = icon_plinth_grid[y][x];
    return grid;
}

// Sizes that are a multiple of 32 show the core on its plinth; the others the core alone, which
// stays readable at 16 and 48 pixels.
BITMAP* draw_icon_image(int size) {
    const Grid grid = size % 32 == 0 ? icon_grid() : core_grid('s');
    const int n = static_cast<int>(grid.size());
    const int scale = size / n > 0 ? size / n : 1, offset = (size - n * scale) / 2;
    BITMAP* bmp = new_image(size, size);
    paint_grid_scaled(bmp, grid, offset, offset, scale);
    return bmp;
}

bool write_svg_icon(const std::string& path) {
    const Grid grid = icon_grid();
    const int n = static_cast<int>(grid.size());
    FILE* f = fopen(path.c_str(), "w");
    if (!f) return false;
    fprintf(f,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
            "viewBox=\"0 0 %d %d\" shape-rendering=\"crispEdges\">\n"
            "<title>plinth</title>\n",
            n * 8, n * 8, n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n;) {
            const char key = grid[y][x];
            int run = 1;
            while (x + run < n && grid[y][x + run] == key) ++run;
            if (key != '.') {
                const Rgb c = rgb_of_key(key);
                fprintf(
                    f,
                    "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%02x%02x%02x\"/>\n",
                    x, y, run, c.r, c.g, c.b);
            }
            x += run;
        }
    fprintf(f, "</svg>\n");
    return fclose(f) == 0;
}

bool write_window_icon_source(const std::string& path, int size) {
    BITMAP* icon = draw_icon_image(size);
    // One XPM character per colour; the transparent magenta is "None".
    std::map<int, char> keys;
    const char* symbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const int mask = mask_colour();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int c = getpixel(icon, x, y);
            if (c != mask && !keys.count(c)) keys[c] = symbols[keys.size()];
        }
    FILE* f = fopen(path.c_str(), "w");
    if (!f) {
        destroy_bitmap(icon);
        return false;
    }
    fprintf(f,
            "// Made by plinth-asset-maker: the window icon of plinth as XPM data. The library\n"
            "// reads allegro_icon when it opens its X11 window, so it is set before main runs.\n"
            "extern \"C\" {\nextern void* allegro_icon;\n}\n\nnamespace {\n"
            "const char* const plinth_icon_xpm[] = {\n    \"%d %d %zu 1\",\n    \". c None\",\n",
            size, size, keys.size() + 1);
    for (const auto& [c, key] : keys)
        fprintf(f, "    \"%c c #%02X%02X%02X\",\n", key, getr32(c), getg32(c), getb32(c));
    for (int y = 0; y < size; ++y) {
        fprintf(f, "    \"");
        for (int x = 0; x < size; ++x) {
            const int c = getpixel(icon, x, y);
            fputc(c == mask ? '.' : keys[c], f);
        }
        fprintf(f, "\",\n");
    }
    fprintf(f,
            "};\n\nstruct WindowIcon {\n"
            "    WindowIcon() { allegro_icon = const_cast<char**>(plinth_icon_xpm); }\n"
            "} window_icon;\n}  // namespace\n");
    destroy_bitmap(icon);
    return fclose(f) == 0;
}
