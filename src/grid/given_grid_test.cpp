#include "grid/given_grid.h"

#include <gtest/gtest.h>

namespace {

AxisGiven given(int64_t size, int64_t pitch, int64_t count) { return {size, pitch, count}; }

// Twelve touching ink lines 1-12, three ink pixels each, in cells of 4
// that begin at line 1: the pairs of touching pixels are cut at the true
// cell edges (lines 4|5, 8|9) nowhere, and everywhere else three of them.
std::vector<uint64_t> touchingInk() {
    std::vector<uint64_t> ink(20, 0);
    for (size_t i = 1; i <= 12; ++i) ink[i] = 3;
    return ink;
}

std::vector<uint64_t> touchingBridges() {
    std::vector<uint64_t> bridges(20, 0);
    for (size_t i = 2; i <= 12; ++i) bridges[i] = (i == 5 || i == 9) ? 0 : 3;
    return bridges;
}

TEST(GivenGrid, IsTheGivenValues) {
    const AxisGrid grid = givenGrid(given(4, 4, 3), touchingInk(), touchingBridges());
    EXPECT_TRUE(grid.found);
    EXPECT_EQ(grid.size, 4);
    EXPECT_EQ(grid.pitch, 4);
    EXPECT_EQ(grid.count, 3);
    EXPECT_EQ(grid.start, 1);
    EXPECT_EQ(grid.inkCells, 3);
    EXPECT_FALSE(grid.noSeparator);
    EXPECT_FALSE(grid.wholeCells);
}

struct Case {
    const char* name;
    AxisGiven given;
    std::vector<uint64_t> ink, bridges;
    int64_t start, inkCells;
};

TEST(GivenGrid, BeginsWhereTheWindowsHoldTheGlyphsWhole) {
    AxisGiven atThree = given(4, 4, 3);
    atThree.startGiven = true;
    atThree.start = 3;
    // Ink lines 2-4 and 7-9.
    const std::vector<uint64_t> spaced = {0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0};
    const Case cases[] = {
        // From line 0 the third cell would leave line 12 out.
        {"most ink", given(4, 4, 3), touchingInk(), touchingBridges(), 1, 3},
        // Four cells hold all the ink from line 0 or line 1; from line 0
        // their edges cut 9 pairs of touching pixels, from line 1 none.
        {"fewest pairs cut", given(4, 4, 4), touchingInk(), touchingBridges(), 1, 3},
        {"the start given", atThree, touchingInk(), touchingBridges(), 3, 3},
        // Windows of 4 from line 1 or 2 hold both glyphs and cut nothing:
        // the first ink line, where the converter begins.
        {"nearest the first ink", given(4, 5, 2), spaced, std::vector<uint64_t>(12, 0), 2, 2},
        // Windows of 3 from line 1 leave lines 4 and 9 out.
        {"narrow windows", given(3, 5, 2), spaced, std::vector<uint64_t>(12, 0), 2, 2},
        // Ink lines 2-3 and 12 of 14: windows from line 2 or line 1 hold
        // them all, but from line 2 the last runs past the sheet's end.
        {"on the sheet", given(3, 5, 3), {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, std::vector<uint64_t>(14, 0),
         1, 2},
        // Ink lines 9-10 and 13-14 of 16, in the last two of four cells of
        // 4: the blank cells before them are counted, so they begin at 0.
        {"blank cells first", given(4, 4, 4), {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0},
         std::vector<uint64_t>(16, 0), 0, 2},
        // A title on lines 0-1 above glyphs on lines 5-8 and 10-13: the
        // two windows from the title would leave the second glyph out.
        {"below a title", given(4, 5, 2), {2, 2, 0, 0, 0, 3, 3, 3, 3, 0, 3, 3, 3, 3, 0},
         std::vector<uint64_t>(15, 0), 5, 2},
    };
    for (const Case& c : cases) {
        const AxisGrid grid = givenGrid(c.given, c.ink, c.bridges);
        EXPECT_EQ(grid.start, c.start) << c.name;
        EXPECT_EQ(grid.inkCells, c.inkCells) << c.name;
    }
}

}  // namespace

namespace {

// An offset that starts the windows far before the sheet: only those over
// it are read, so this takes no time, where each window read in turn
// would take hours.
TEST(GivenGrid, WindowsFarBeforeTheSheet) {
    const int64_t before = int64_t{1} << 40;
    AxisGiven far = given(4, 4, before + 3);
    far.startGiven = true;
    far.start = 1 - 4 * before;
    const AxisGrid grid = givenGrid(far, touchingInk(), touchingBridges());
    EXPECT_EQ(grid.start, far.start);
    EXPECT_EQ(grid.inkCells, 3);  // the windows from lines 1, 5 and 9
}

}  // namespace

namespace {

// Windows far taller than their pitch, from far before the sheet (given
// values the converter would refuse, but the inspector must answer): at a
// pitch of 1, window k begins on line 8 - 2^41 + k and holds 2^41 lines, so
// it holds ink (lines 1-12) for k = 0 ... 2^41 + 4.
TEST(GivenGrid, WindowsThatEachHoldTheWholeSheet) {
    const int64_t before = int64_t{1} << 40;
    AxisGiven tall = given(2 * before, 1, 4 * before);
    tall.startGiven = true;
    tall.start = 8 - 2 * before;
    const AxisGrid grid = givenGrid(tall, touchingInk(), touchingBridges());
    EXPECT_EQ(grid.inkCells, 2 * before + 5);
}

}  // namespace
