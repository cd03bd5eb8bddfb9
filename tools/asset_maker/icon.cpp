// The program icon: the core itself, pixel for pixel, scaled up by whole steps; and the window
// icon that the library shows on X11, written out as XPM data in a C++ source.
#include <cstdio>
#include <map>

#include "art.h"

BITMAP* draw_icon_image(int size) {
    const Grid grid = core_grid('s');
    const int scale = size / 16 > 0 ? size / 16 : 1, offset = (size - 16 * scale) / 2;
    BITMAP* bmp = new_image(size, size);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (grid[y][x] != '.')
                rectfill(bmp, offset + x * scale, offset + y * scale, offset + (x + 1) * scale - 1,
                         offset + (y + 1) * scale - 1, colour_of_key(grid[y][x]));
    return bmp;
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
