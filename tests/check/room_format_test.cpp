// The checker's format warnings: one case per kind of fault, each naming where it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "room_format.h"
#include "test_support.h"

// A room without faults: start and exit in row 0, a switch in row 6, floor elsewhere.
static std::vector<std::string> good_rows() {
    // The later assignment to row 0 keeps the width at 40: two characters plus 38. The switch's
    // place at row 6, column 2 is quoted in the two_switches warning, so moving it changes that
    // text.
    std::vector<std::string> rows(30, std::string(40, '0'));
    rows[0] = "9:" + std::string(38, '0');
    rows[6][2] = 'r';
    return rows;
}

// Every row gets a newline, the last one too; the "good" case shows that this is not taken for a
// 31st row.
static std::string joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& r : rows) text += r + "\n";
    return text;
}

// The spoil member is a plain function pointer, so the lambdas in the table cannot capture
// anything. The warnings are the full expected list, and an empty list means that none may appear.
struct FormatCase {
    const char* name;
    void (*spoil)(std::vector<std::string>&);
    std::vector<std::string> warnings;
};

// The case's name in test listings, in place of its bytes.
static void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.name;
}

static const FormatCase format_cases[] = {
    {"good", [](std::vector<std::string>&) {}, {}},
    {"cube_picture_is_an_exit",
     [](std::vector<std::string>& r) {
         // Row 0 loses its ':' here, and C D in columns 1 and 2 stand right above E F. The whole
         // picture counts as the exit, so neither the missing-exit nor the broken-picture warning
         // may come.
         r[0] = "9CD" + std::string(37, '0'), r[1].replace(1, 2, "EF");
     },
     {}},
    {"too_few_rows",
     [](std::vector<std::string>& r) { r.pop_back(); },
     {"29 rows, a room has 30: the missing rows stay floor"}},
    {"too_many_rows",
     [](std::vector<std::string>& r) { r.push_back(std::string(40, '0')); },
     {"31 rows, a room has 30: the rows from row 30 on are never read"}},
    {"short_row",
     [](std::vector<std::string>& r) { r[4].pop_back(); },
     {"row 4: 39 characters, a row has 40: the missing cells stay floor"}},
    {"long_row",
     [](std::vector<std::string>& r) { r[4] += "0"; },
     {"row 4: 41 characters, a row has 40: the rest is never read"}},
    {"letter_outside_the_table",
     [](std::vector<std::string>& r) { r[2][7] = 'x'; },
     {"row 2, column 7: 'x' is not a tile character; the cell stays floor"}},
    {"character_between_the_walls_and_the_cube",
     [](std::vector<std::string>& r) { r[3][0] = '@'; },
     {"row 3, column 0: '@' is not a tile character; the cell stays floor"}},
    {"no_start", [](std::vector<std::string>& r) { r[0][0] = '0'; }, {"no start cell '9'"}},
    {"two_starts",
     [](std::vector<std::string>& r) { r[5][3] = '9'; },
     {"row 0, column 0: more than one start cell '9'; this one blocks like a wall, the start is "
      "at row 5, column 3"}},
    {"two_switches",
     [](std::vector<std::string>& r) { r[1][1] = 'r'; },
     {"row 1, column 1: more than one switch 'r'; the switch is at row 6, column 2"}},
    {"broken_cube_picture",
     [](std::vector<std::string>& r) { r[0] = "9:C" + std::string(37, '0'), r[1][2] = 'E'; },
     {"row 0, column 2: the cube picture needs C D over E F"}},
    {"no_exit",
     [](std::vector<std::string>& r) { r[0][1] = '0'; },
     {"no exit ':' and no cube picture 'C' to 'F'"}},
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

// Each case spoils its own fresh copy of the good rows, so faults never add up between cases.
TEST_P(FormatTest, WarnsOfEachFaultWhereItIs) {
    std::vector<std::string> rows = good_rows();
    GetParam().spoil(rows);
    const std::string path = write_fixture(std::string(GetParam().name) + ".map", joined(rows));
    std::vector<std::string> warnings;
    // True only says that the file was read; a faulty room returns true as well and tells its
    // faults through the list.
    ASSERT_TRUE(check_room_format(path, &warnings));
    // Comparing whole vectors also catches a second, unexpected warning and a changed order.
    EXPECT_EQ(warnings, GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(Faults, FormatTest, ::testing::ValuesIn(format_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// An unreadable file is reported by the return value alone and must leave the list empty.
TEST(Format, FileThatCannotBeReadIsNoRoom) {
    std::vector<std::string> warnings;
    EXPECT_FALSE(check_room_format("/nonexistent/room.map", &warnings));
    EXPECT_TRUE(warnings.empty());
}
