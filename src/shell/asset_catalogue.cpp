// The asset catalogue: every picture and sound of the game, loaded once at start-up.
#include "shell/shell.h"

BITMAP* backbuffer = nullptr;
BITMAP* pause_buffer = nullptr;

#define PICTURE_HANDLE_DEFINITION(handle, path) BITMAP* handle = nullptr;
PLINTH_PICTURES(PICTURE_HANDLE_DEFINITION)
#undef PICTURE_HANDLE_DEFINITION
#define SOUND_HANDLE_DEFINITION(handle, path) SAMPLE* handle = nullptr;
PLINTH_SOUNDS(SOUND_HANDLE_DEFINITION)
#undef SOUND_HANDLE_DEFINITION

#define ASSET_ENTRY(handle, path) {path, &handle},
const std::array<ImageEntry, IMAGE_COUNT> image_catalogue = {{PLINTH_PICTURES(ASSET_ENTRY)}};
const std::array<SampleEntry, SAMPLE_COUNT> sample_catalogue = {{PLINTH_SOUNDS(ASSET_ENTRY)}};
#undef ASSET_ENTRY
