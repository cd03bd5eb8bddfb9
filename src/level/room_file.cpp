// The room file reader: 30 whitespace-separated tokens, one per row, one character per cell.
#include <cctype>
#include <cstdio>

#include "level/level.h"

// Reads one token the way fscanf's "%s" does, storing its first ROOM_COLS characters into row.
// A longer token is read to its end without being kept; a shorter one leaves the rest of the
// row as it was. Returns false when the file ends before a token starts.
static bool read_token_into_row(FILE* file, TileRow& row) {
    int c = fgetc(file);
    while (c != EOF && isspace(c)) c = fgetc(file);
    if (c == EOF) return false;
    for (int col = 0; c != EOF && !isspace(c); ++col, c = fgetc(file)) {
        if (col >= ROOM_COLS) continue;
        const int code = tile_code_of_char(c);
        if (code >= 0) row[col] = code;
    }
    return true;
}

void load_room_stream(FILE* file) {
    for (int row = 0; row < ROOM_ROWS; ++row) {
        if (!read_token_into_row(file, tile_map[row])) break;
    }
    // A path that opens but cannot be read, such as a folder, is no room file either.
    if (ferror(file) != 0) {
        fputs("Error!", stdout);
        fflush(stdout);
    }
}

void load_room_file(const char* path) {
    FILE* file = fopen(path, "r");
    if (!file) {
        fputs("Error!", stdout);
        fflush(stdout);
        return;
    }
    load_room_stream(file);
    fclose(file);
}
