// The game's pictures and sounds, the two screen-sized buffers, and the catalogue that loads
// them (asset_catalogue.cpp). Everything that draws or plays includes this, with the library.
#pragma once

#include <allegro.h>

#include <array>

#include "shell/asset_table.h"

// Where the menus draw their cursor, arrow_right_image, beside entry 1 or entry 2; the menu
// pictures set their labels beside it.
constexpr int MENU_CURSOR_X = 270;
constexpr std::array<int, 2> MENU_CURSOR_Y = {395, 416};

extern BITMAP *backbuffer;    // 640x480; every frame and menu pass is composed here
extern BITMAP *pause_buffer;  // 640x480; the frame as it was when the pause menu opened

#define ASSET_HANDLE_DECLARATION(handle, path) extern BITMAP *handle;
PLINTH_PICTURES(ASSET_HANDLE_DECLARATION)
#undef ASSET_HANDLE_DECLARATION
#define ASSET_HANDLE_DECLARATION(handle, path) extern SAMPLE *handle;
PLINTH_SOUNDS(ASSET_HANDLE_DECLARATION)
#undef ASSET_HANDLE_DECLARATION

#define ASSET_COUNT(handle, path) +1
constexpr int IMAGE_COUNT = 0 PLINTH_PICTURES(ASSET_COUNT);
constexpr int SAMPLE_COUNT = 0 PLINTH_SOUNDS(ASSET_COUNT);
#undef ASSET_COUNT

struct ImageEntry {
    const char *path;  // relative to the working directory
    BITMAP **handle;
};
struct SampleEntry {
    const char *path;
    SAMPLE **handle;
};
// The catalogue, in loading order.
extern const std::array<ImageEntry, IMAGE_COUNT> image_catalogue;
extern const std::array<SampleEntry, SAMPLE_COUNT> sample_catalogue;
