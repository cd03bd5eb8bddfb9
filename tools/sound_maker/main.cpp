// plinth-sound-maker OUTPUT_FOLDER: writes OUTPUT_FOLDER/sfx/bgmusic.wav and
// OUTPUT_FOLDER/sfx/teleport.wav, the two samples the game loads at start-up.
#include <cstdio>
#include <filesystem>

#include "sound_maker.h"

// Renders the two takes in turn and writes each into the sfx folder before making the next,
// stopping at the first failure. The exit status is 2 for a wrong argument count, 1 for a folder
// or write failure and 0 once both are written.
int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: plinth-sound-maker OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "sfx";
    std::error_code error;
    // A folder that already exists sets no error, so a rerun goes on to overwrite the samples.
    std::filesystem::create_directories(folder, error);
    if (error) {
        fprintf(stderr, "plinth-sound-maker: cannot create %s\n", folder.c_str());
        return 1;
    }
    const struct {
        const char* name;
        Take (*make)();
    } sounds[] = {{"bgmusic.wav", make_music}, {"teleport.wav", make_teleport}};
    for (const auto& sound : sounds) {
        const std::string path = (folder / sound.name).string();
        if (!write_wav(path, sound.make())) {
            fprintf(stderr, "plinth-sound-maker: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
