// The room reader: each fixture room file next to the tile_map it must leave, read into a map
// that holds blood ('s') everywhere, so that every cell the file does not reach shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "level/level.h"
#include "test_support.h"

namespace {

std::vector<std::string> lines_of(const std::string& path) {
    std::vector<std::string> lines;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return lines;
    std::string line;
    for (int c = fgetc(f); c != EOF; c = fgetc(f)) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    fclose(f);
    return lines;
}

void fill_map(int32_t code) {
    for (TileRow& row : tile_map) row.fill(code);
}

// What load_room_file(path) printed on standard output.
std::string stdout_of_loading(const char* path) {
    const std::string capture = write_fixture("stdout.txt", "");
    fflush(stdout);
    const int saved = dup(1);
    FILE* to = fopen(capture.c_str(), "w");
    dup2(fileno(to), 1);
    load_room_file(path);
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    fclose(to);
    std::string text;
    FILE* f = fopen(capture.c_str(), "rb");
    for (int c = fgetc(f); c != EOF; c = fgetc(f)) text += static_cast<char>(c);
    fclose(f);
    return text;
}

struct ReaderCase {
    const char* room;    // fixture file read
    const char* expect;  // fixture file with the 30 rows that tile_map must hold afterwards
};

void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.room;
}

class RoomReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RoomReader, LeavesTheExpectedMap) {
    const ReaderCase& c = GetParam();
    const std::vector<std::string> expected = lines_of(fixture_path(c.expect));
    ASSERT_EQ(expected.size(), 30u) << c.expect;
    fill_map(TILE_BLOOD);
    EXPECT_EQ(stdout_of_loading(fixture_path(c.room).c_str()), "");
    EXPECT_EQ(tile_map_rows(), expected) << c.room;
}

// The same bytes read from memory through load_room_stream, as the fuzzer reads its rooms.
TEST_P(RoomReader, FromMemoryLeavesTheSameMap) {
    const ReaderCase& c = GetParam();
    std::string bytes;
    for (const std::string& line : lines_of(fixture_path(c.room))) bytes += line + "\n";
    FILE* f = fmemopen(bytes.data(), bytes.size(), "r");
    ASSERT_NE(f, nullptr);
    fill_map(TILE_BLOOD);
    testing::internal::CaptureStdout();
    load_room_stream(f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    fclose(f);
    EXPECT_EQ(tile_map_rows(), lines_of(fixture_path(c.expect))) << c.room;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RoomReader,
    ::testing::Values(
        // 30 lines of 40 table characters, all 23 characters among them: every cell is set.
        ReaderCase{"full.map", "full.expect"},
        // The same room with CR LF line ends.
        ReaderCase{"crlf.map", "full.expect"},
        // '@', 'A', 'B' (between '?' and 'C') and other characters outside the table.
        ReaderCase{"outside_table.map", "outside_table.expect"},
        // A 50-character first line: its last 10 characters are skipped, not taken as row 1.
        ReaderCase{"long_token.map", "long_token.expect"},
        // A blank inside the first line makes two short rows; the 31st token is never read.
        ReaderCase{"blank_inside.map", "blank_inside.expect"},
        // Lines after the thirtieth token change nothing.
        ReaderCase{"after_thirty.map", "after_thirty.expect"},
        // Three '9' cells are all stored as code 9.
        ReaderCase{"several_starts.map", "several_starts.expect"},
        // Ten lines only: rows 10 to 29 keep their cells.
        ReaderCase{"short_file.map", "short_file.expect"},
        // A 12-character token after a 40-character one: the rest of its row keeps its cells,
        // none of the longer token's characters.
        ReaderCase{"short_token.map", "short_token.expect"}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) {
        std::string name = info.param.room;
        return name.substr(0, name.find('.'));
    });

TEST(RoomReaderLimits, AMegabyteTokenIsReadSafelyAndOnlyItsFirst40CharactersCount) {
    std::string text(1 << 20, '3');
    text.replace(0, 40, std::string(20, '1') + std::string(20, '2'));
    text += "\n";
    for (int row = 1; row < ROOM_ROWS; ++row) text += std::string(ROOM_COLS, '4') + "\n";
    const std::string path = write_fixture("megabyte.map", text);

    fill_map(TILE_BLOOD);
    load_room_file(path.c_str());

    std::vector<std::string> expected(ROOM_ROWS, std::string(ROOM_COLS, '4'));
    expected[0] = std::string(20, '1') + std::string(20, '2');
    EXPECT_EQ(tile_map_rows(), expected);
}

TEST(RoomReaderLimits, AMissingFilePrintsExactlyErrorAndChangesNothing) {
    fill_map(TILE_BLOOD);
    tile_map[4][9] = TILE_STATUE;
    const std::vector<std::string> rows_before = tile_map_rows();
    LevelSnapshot before{}, after{};
    save_level_state(&before);

    EXPECT_EQ(stdout_of_loading("no/such/room.map"), "Error!");
    save_level_state(&after);
    EXPECT_EQ(tile_map_rows(), rows_before);
    EXPECT_EQ(memcmp(&before, &after, sizeof before), 0) << "the level state changed";
}

}  // namespace
