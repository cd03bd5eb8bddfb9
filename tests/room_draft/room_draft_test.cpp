#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "draft_convert.h"
#include "level/level.h"
#include "wall_pieces.h"

using Rows = std::vector<std::string>;

// The pieces of a small shape: '#' cells get their piece ('!' where none fits), others stay.
static Rows pieces_of(const Rows& shape) {
    Rows out = shape;
    for (int r = 0; r < static_cast<int>(shape.size()); ++r)
        for (int c = 0; c < static_cast<int>(shape[r].size()); ++c)
            if (shape[r][c] == '#') {
                const char piece = wall_piece_for(wall_neighbours(shape, c, r));
                out[r][c] = piece ? piece : '!';
            }
    return out;
}

// Every wall character of a picture back to '#', the floor left as it is.
static Rows shape_of(const Rows& picture) {
    Rows out = picture;
    for (std::string& row : out)
        for (char& ch : row)
            if (ch != '0') ch = '#';
    return out;
}

TEST(WallPieces, WalledRoomWithABlockJoinsAsTheWallPicturesExpect) {
    const Rows room = {
        "??????????", "?>444444=?", "?20000001?", "?20533601?",
        "?20744801?", "?20000001?", "?<333333;?", "??????????",
    };
    EXPECT_EQ(pieces_of(shape_of(room)), room);
}

TEST(WallPieces, LShapedBlockGetsItsInnerCorner) {
    const Rows block = {"000000", "056000", "012000", "01<360", "074480", "000000"};
    EXPECT_EQ(pieces_of(shape_of(block)), block);
}

// The picture ends at the screen's edge, and a wall there runs on past it: beyond the room's
// edge counts as wall, for the draft converter and the asset maker alike (docs/walls.md).
TEST(WallPieces, BeyondTheRoomsEdgeCountsAsWall) {
    struct Case {
        const char* what;
        Rows shape, pieces;
    };
    const Case cases[] = {
        // along the top edge the wall faces the floor below it, down the left edge it faces
        // east, and where they meet only the diagonal is floor
        {"one row", {"####", "#000", "#000"}, {">444", "2000", "2000"}},
        // two rows along the top: the edge row is the wall's inside, the row below its face
        {"two rows", {"####", "####", "#000"}, {"????", ">444", "2000"}},
        {"two rows to a right corner", {"####", "####", "000#"}, {"????", "444=", "0001"}},
    };
    for (const Case& c : cases) EXPECT_EQ(pieces_of(c.shape), c.pieces) << c.what;
}

TEST(WallPieces, WallsOneCellThickHaveNoPiece) {
    const std::vector<Rows> thin = {
        {"000", "###", "000"},                          // floor above and below
        {"0#0", "0#0", "0#0"},                          // floor left and right
        {"000", "0#0", "000"},                          // a lone cell
        {"00000", "0##00", "0####", "0##00", "00000"},  // a stub out of a block
    };
    for (const Rows& shape : thin) {
        const Rows got = pieces_of(shape);
        bool none_fits = false;
        for (const std::string& row : got) none_fits |= row.find('!') != std::string::npos;
        EXPECT_TRUE(none_fits) << shape[1];
    }
}

// A plain room: floor everywhere inside a wall ring, start and exit in the middle row.
static Rows plain_draft() {
    Rows d(ROOM_ROWS, std::string(ROOM_COLS, '#'));
    for (int r = 2; r < ROOM_ROWS - 2; ++r)
        for (int c = 2; c < ROOM_COLS - 2; ++c) d[r][c] = '0';
    d[15][5] = '9';
    d[15][30] = ':';
    return d;
}

TEST(DraftConvert, PlainRoomBecomesARoomFile) {
    std::vector<DraftFault> faults;
    const Rows room = convert_draft(plain_draft(), &faults);
    ASSERT_TRUE(faults.empty());
    ASSERT_EQ(room.size(), 30u);
    EXPECT_EQ(room[1], "?>" + std::string(36, '4') + "=?");
    EXPECT_EQ(room[15], "?20009" + std::string(24, '0') + ":0000000" + "1?");
    EXPECT_EQ(room[29], std::string(40, '?'));
}

TEST(DraftConvert, FaultsNameTheirCell) {
    struct Case {
        const char* name;
        void (*spoil)(Rows*);
        int row, col;
        const char* what;
    };
    const std::vector<Case> cases = {
        {"second start", [](Rows* d) { (*d)[3][3] = '9'; }, 3, 3, "more than one start cell"},
        {"no start", [](Rows* d) { (*d)[15][5] = '0'; }, -1, -1, "no start cell"},
        {"two switches", [](Rows* d) { (*d)[4][4] = (*d)[5][5] = 'r'; }, 4, 4,
         "more than one switch"},
        {"no way out", [](Rows* d) { (*d)[15][30] = '0'; }, -1, -1, "no exit"},
        {"broken cube", [](Rows* d) { (*d)[6][6] = 'C', (*d)[6][7] = 'D', (*d)[7][6] = 'E'; }, 6, 6,
         "cube picture"},
        {"foreign character", [](Rows* d) { (*d)[8][9] = 'x'; }, 8, 9, "not a draft character"},
        {"wall piece character", [](Rows* d) { (*d)[8][9] = '3'; }, 8, 9, "not a draft"},
        {"thin wall", [](Rows* d) { (*d)[10][10] = '#'; }, 10, 10, "no wall piece fits"},
        {"short row", [](Rows* d) { (*d)[12].pop_back(); }, 12, -1, "39 characters"},
        {"short room", [](Rows* d) { d->pop_back(); }, -1, -1, "29 rows"},
    };
    for (const Case& c : cases) {
        Rows draft = plain_draft();
        c.spoil(&draft);
        std::vector<DraftFault> faults;
        EXPECT_TRUE(convert_draft(draft, &faults).empty()) << c.name;
        ASSERT_EQ(faults.size(), 1u) << c.name;
        EXPECT_EQ(faults[0].row, c.row) << c.name;
        EXPECT_EQ(faults[0].col, c.col) << c.name;
        EXPECT_NE(faults[0].what.find(c.what), std::string::npos)
            << c.name << ": " << faults[0].what;
    }
}

static Rows read_lines(const std::string& path) {
    std::ifstream in(path);
    Rows rows;
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    return rows;
}

// The game reads maps/; the rooms are edited in drafts/. A room file edited by hand, or a draft
// changed without making its room again, fails here.
TEST(ShippedRooms, EachRoomFileIsItsDraftConverted) {
    for (int n = 1; n <= LAST_LEVEL; ++n) {
        const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
        const Rows draft = read_lines(std::string(PLINTH_SOURCE_DIR) + "/drafts/" + nn + ".txt");
        const Rows room = read_lines(std::string(PLINTH_SOURCE_DIR) + "/maps/" + nn + ".map");
        std::vector<DraftFault> faults;
        const Rows made = convert_draft(draft, &faults);
        EXPECT_TRUE(faults.empty()) << "drafts/" << nn << ".txt: " << faults.size() << " faults";
        EXPECT_EQ(made, room) << "maps/" << nn << ".map is not its draft converted";
    }
}
