// Lettering: the library's 8x8 font blown up by whole pixels, and a 3x5 font for tiny badges.
#include <cstring>

#include "art.h"

// Draws large text by measuring and painting at the font's own size and then enlarging. The
// centring, shadowed and outlined versions layer copies from back to front, so later calls cover
// earlier ones. Tiny text takes another path: it looks up 3x5 glyphs and fills one rectangle per
// inked cell, with no temporary bitmap.
int big_text_width(const char* text, int scale) {
    return text_length(font, text) * scale;
}

void draw_big_text(BITMAP* dst, const char* text, int x, int y, int scale, Rgb ink) {
    const int w = text_length(font, text), h = text_height(font);
    // The mask-coloured background is skipped by the masked stretch, so just the letters land on
    // dst.
    BITMAP* small = new_image(w, h);
    textout_ex(small, font, text, 0, 0, colour(ink), -1);
    masked_stretch_blit(small, dst, 0, 0, w, h, x, y, w * scale, h * scale);
    destroy_bitmap(small);
}

void draw_big_text_centre(BITMAP* dst, const char* text, int cx, int y, int scale, Rgb ink) {
    draw_big_text(dst, text, cx - big_text_width(text, scale) / 2, y, scale, ink);
}

void draw_big_text_shadowed(BITMAP* dst, const char* text, int cx, int y, int scale, Rgb ink,
                            Rgb shadow) {
    // Half a font pixel, but at least 1: scale 9 shifts the shadow by 4, scale 2 by 1.
    const int step = scale > 2 ? scale / 2 : 1;
    draw_big_text_centre(dst, text, cx + step, y + step, scale, shadow);
    draw_big_text_centre(dst, text, cx, y, scale, ink);
}

void draw_big_text_outlined(BITMAP* dst, const char* text, int cx, int y, int scale, Rgb ink,
                            Rgb outline, Rgb shadow) {
    // Must stay above zero, since it is also the step of both loops below. Scale 8 gives 2, and
    // the shadow then lies 4 + 2 = 6 pixels off.
    const int o = scale / 4 > 0 ? scale / 4 : 1;
    draw_big_text_centre(dst, text, cx + scale / 2 + o, y + scale / 2 + o, scale, shadow);
    for (int dy = -o; dy <= o; dy += o)
        for (int dx = -o; dx <= o; dx += o)
            if (dx || dy) draw_big_text_centre(dst, text, cx + dx, y + dy, scale, outline);
    draw_big_text_centre(dst, text, cx, y, scale, ink);
    // the lower half of the letters a shade darker, as if lit from above
    set_clip_rect(dst, 0, y + 5 * scale, dst->w - 1, dst->h - 1);
    draw_big_text_centre(dst, text, cx, y, scale, mix(ink, shadow, 0.25));
    // Opens the clip to the whole bitmap; a narrower clip set by the caller is not restored.
    set_clip_rect(dst, 0, 0, dst->w - 1, dst->h - 1);
}

// Each glyph is 3 columns by 5 rows, '#' for ink.
struct TinyGlyph {
    char letter;
    const char* rows[5];
};
static const TinyGlyph tiny_glyphs[] = {
    {'A', {"###", "#.#", "###", "#.#", "#.#"}}, {'C', {"###", "#..", "#..", "#..", "###"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}}, {'E', {"###", "#..", "##.", "#..", "###"}},
    {'H', {"#.#", "#.#", "###", "#.#", "#.#"}}, {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {"###", "#.#", "#.#", "#.#", "###"}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'!', {".#.", ".#.", ".#.", "...", ".#."}}, {' ', {"...", "...", "...", "...", "..."}},
};

static const TinyGlyph* tiny_glyph(char c) {
    for (const TinyGlyph& g : tiny_glyphs)
        if (g.letter == c) return &g;
    // Unknown characters, lowercase included, come out as the last entry, so the blank must stay
    // last.
    return &tiny_glyphs[sizeof tiny_glyphs / sizeof tiny_glyphs[0] - 1];
}

int tiny_text_width(const char* text, int scale) {
    const int n = static_cast<int>(strlen(text));
    // Three columns plus a gap per letter, less the final gap: 3 letters at scale 2 give 11 * 2 =
    // 22.
    return n == 0 ? 0 : (n * 4 - 1) * scale;
}

void draw_tiny_text(BITMAP* dst, const char* text, int x, int y, int scale, Rgb ink) {
    for (int i = 0; text[i]; ++i) {
        const TinyGlyph* g = tiny_glyph(text[i]);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g->rows[row][col] == '#')
                    rectfill(dst, x + (i * 4 + col) * scale, y + row * scale,
                             x + (i * 4 + col + 1) * scale - 1, y + (row + 1) * scale - 1,
                             colour(ink));
    }
}
