// A check of BMP files before the game trusts them: the library loads a file that is shorter
// than its header promises without complaint, and fills the missing rows with whatever it read
// last.
#include <cstdint>
#include <cstdio>

#include "shell/shell.h"

static uint32_t little_endian(const unsigned char* b, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[i];
    return v;
}

bool bmp_cut_short(const char* path) {
    unsigned char head[34];
    FILE* f = fopen(path, "rb");
    if (!f) return false;
    const size_t got = fread(head, 1, sizeof head, f);
    fseek(f, 0, SEEK_END);
    const long size = ftell(f);
    fclose(f);
    if (got < sizeof head || head[0] != 'B' || head[1] != 'M') return false;
    if (little_endian(head + 14, 4) < 40) return false;  // an old OS/2 header: not checked
    const uint32_t compression = little_endian(head + 30, 4);
    if (compression != 0 && compression != 3) return false;  // run-length: sizes vary
    const int64_t width = static_cast<int32_t>(little_endian(head + 18, 4));
    const int64_t height = static_cast<int32_t>(little_endian(head + 22, 4));
    const int64_t bits = little_endian(head + 28, 2);
    const int64_t row_bytes = (width * bits + 31) / 32 * 4;
    const int64_t needed =
        little_endian(head + 10, 4) + row_bytes * (height < 0 ? -height : height);
    return size < needed;
}
