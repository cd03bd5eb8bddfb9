// A PNG writer with no compression library: RGBA rows in "stored" deflate blocks, with the CRC-32
// of each chunk and the Adler-32 of the zlib stream.
#include <cstdint>
#include <cstdio>

#include "art.h"

static uint32_t crc32_of(const std::vector<uint8_t>& bytes, size_t from) {
    uint32_t crc = 0xffffffffu;
    for (size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

static void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

static void put_chunk(std::vector<uint8_t>& file, const char* type,
                      const std::vector<uint8_t>& data) {
    put_u32(file, static_cast<uint32_t>(data.size()));
    const size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    std::vector<uint8_t> typed(file.begin() + start, file.end());
    put_u32(file, crc32_of(typed, 0));
}

static std::vector<uint8_t> zlib_stored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n & 0xff));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n & 0xff));
        z.push_back(static_cast<uint8_t>((~n >> 8) & 0xff));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put_u32(z, (b << 16) | a);
    return z;
}

bool write_png(const std::string& path, BITMAP* bmp) {
    std::vector<uint8_t> raw;
    const int mask = mask_colour();
    for (int y = 0; y < bmp->h; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < bmp->w; ++x) {
            const int c = getpixel(bmp, x, y);
            const bool clear = c == mask;
            raw.push_back(clear ? 0 : getr32(c));
            raw.push_back(clear ? 0 : getg32(c));
            raw.push_back(clear ? 0 : getb32(c));
            raw.push_back(clear ? 0 : 255);
        }
    }
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    put_u32(header, static_cast<uint32_t>(bmp->w));
    put_u32(header, static_cast<uint32_t>(bmp->h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    put_chunk(file, "IHDR", header);
    put_chunk(file, "IDAT", zlib_stored(raw));
    put_chunk(file, "IEND", {});
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = fwrite(file.data(), 1, file.size(), f) == file.size();
    return fclose(f) == 0 && ok;
}
