// Every input kept in fixtures/ (among them those the room fuzzer once crashed on, fuzz-*.map)
// played again the way the fuzzer plays it: it must end in a sound level state.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "level/level.h"
#include "test_support.h"

static std::vector<std::string> kept_inputs() {
    std::vector<std::string> names;
    if (DIR* dir = opendir(fixture_path("").c_str())) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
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

TEST(KeptFuzzInputs, PlayToASoundLevelState) {
    const std::vector<std::string> names = kept_inputs();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        start_test_game();
        const std::string bytes = bytes_of(fixture_path(name));
        testing::internal::CaptureStdout();
        play_fuzz_input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(player_col >= 0 && player_col < ROOM_COLS && player_row >= 0 &&
                    player_row < ROOM_ROWS);
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 15);
        for (const std::string& row : tile_map_rows()) EXPECT_EQ(row.find('.'), std::string::npos);
    }
}
