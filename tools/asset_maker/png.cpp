// PNG files through libpng: 8-bit RGBA, magenta written as clear, deflated at the highest level.
#include <png.h>

#include <cstdio>
#include <vector>

#include "art.h"

// Converts the bitmap to RGBA bytes in memory, then hands them to libpng row by row. Pixels equal
// to the mask become four zero bytes and the rest get full alpha. It returns false if the file
// cannot be opened, written or closed, and the bitmap stays the caller's.
bool write_png(const std::string& path, BITMAP* bmp) {
    std::vector<png_byte> pixels(static_cast<size_t>(bmp->w) * bmp->h * 4);
    const int mask = mask_colour();
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x) {
            const int c = getpixel(bmp, x, y);
            const bool clear = c == mask;
            png_byte* p = &pixels[(static_cast<size_t>(y) * bmp->w + x) * 4];
            p[0] = clear ? 0 : getr32(c);
            p[1] = clear ? 0 : getg32(c);
            p[2] = clear ? 0 : getb32(c);
            p[3] = clear ? 0 : 255;
        }
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports later errors by jumping back here, so failed setup and failed writing share
    // one cleanup. A partly written file stays on disk.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, bmp->w, bmp->h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < bmp->h; ++y)
        png_write_row(png, &pixels[static_cast<size_t>(y) * bmp->w * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered data, so a late write failure can still show up here.
    return fclose(f) == 0;
}
