// Every input kept in fixtures/ (among them those the room fuzzer once crashed on, fuzz-*.map),
// and every input of the fuzz corpus kept in fuzz/corpus/, played again the way the fuzz
// targets play it, with the real pictures: each must end in a sound level state.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "level/level.h"
#include "test_support.h"

#ifndef PLINTH_FUZZ_CORPUS
#define PLINTH_FUZZ_CORPUS "fuzz/corpus"
#endif

// The paths of the files in folder.
static std::vector<std::string> files_in(const std::string& folder) {
    std::vector<std::string> paths;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') paths.push_back(folder + "/" + entry->d_name);
        closedir(dir);
    }
    return paths;
}

static std::string bytes_of(const std::string& path) {
    std::string bytes;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return bytes;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    fclose(f);
    return bytes;
}

class KeptFuzzInputs : public ::testing::TestWithParam<const char*> {};

TEST_P(KeptFuzzInputs, PlayToASoundLevelState) {
    const std::string folder = GetParam()[0] ? GetParam() : fixture_path("");
    const std::vector<std::string> paths = files_in(folder);
    ASSERT_FALSE(paths.empty()) << folder;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        start_test_game();
        const std::string bytes = bytes_of(path);
        testing::internal::CaptureStdout();
        play_fuzz_input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(player_col >= 0 && player_col < ROOM_COLS && player_row >= 0 &&
                    player_row < ROOM_ROWS);
        EXPECT_GE(level, 1);
        EXPECT_LE(level, LAST_LEVEL);
        for (const std::string& row : tile_map_rows()) EXPECT_EQ(row.find('.'), std::string::npos);
    }
}

// "" stands for this area's fixtures/ folder.
INSTANTIATE_TEST_SUITE_P(Folders, KeptFuzzInputs, ::testing::Values("", PLINTH_FUZZ_CORPUS),
                         [](const auto& info) { return info.index == 0 ? "fixtures" : "corpus"; });
