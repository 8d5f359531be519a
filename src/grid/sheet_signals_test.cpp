#include "grid/sheet_signals.h"

#include <gtest/gtest.h>

#include "sheet_art.h"

namespace {

// Pairs of touching ink pixels, counted by hand: between rows 0 and 1 the
// columns 0 and 3, between rows 1 and 2 column 3; within the rows, (0, 1)
// in row 0, (1, 2) and (2, 3) in row 2, and in row 3 the pair (7, 8) that
// straddles two bytes.
TEST(SheetSignals, BridgesCountTouchingInkPixelsAcrossEachEdge) {
    const FontSheet sheet = sheetFromArt({"xx.x", "x..x", ".xxx", ".......xx"}, 32);
    EXPECT_EQ(rowBridges(sheet), (std::vector<uint64_t>{0, 2, 1, 0}));
    std::vector<uint64_t> columns(32, 0);
    columns[1] = 1, columns[2] = 1, columns[3] = 1, columns[8] = 1;
    EXPECT_EQ(columnBridges(sheet), columns);
}

// Rows 0-1 form band 0, row 2 is left out, row 3 is band 1; counted by hand.
TEST(SheetSignals, ColumnInkIsCountedWithinEachBandOfRows) {
    const FontSheet sheet = sheetFromArt({"xx.x", "x..x", "xxxx", ".......xx"}, 32);
    const BandProfile profile = columnInkByBand(sheet, {0, 0, -1, 1}, 2);
    ASSERT_EQ(profile.lines, 32);
    ASSERT_EQ(profile.bands, 2);
    std::vector<uint32_t> expected(64, 0);
    expected[0] = 2, expected[1] = 1, expected[3] = 2;
    expected[32 + 7] = 1, expected[32 + 8] = 1;
    EXPECT_EQ(profile.ink, expected);
    std::vector<uint64_t> all(32, 0);
    all[0] = 3, all[1] = 2, all[2] = 1, all[3] = 3, all[7] = 1, all[8] = 1;
    EXPECT_EQ(columnInk(sheet), all);
}

// Columns 0-1 and 8 form band 0, columns 2-7 band 1, the rest is left out.
TEST(SheetSignals, RowInkIsCountedWithinEachBandOfColumns) {
    const FontSheet sheet = sheetFromArt({"xx.x", "x..x", "xxxx", ".......xx"}, 32);
    std::vector<int32_t> bands(32, -1);
    bands[0] = bands[1] = bands[8] = 0;
    for (int x = 2; x < 8; ++x) bands[static_cast<size_t>(x)] = 1;
    const BandProfile profile = rowInkByBand(sheet, bands, 2);
    ASSERT_EQ(profile.lines, 4);
    EXPECT_EQ(profile.ink, (std::vector<uint32_t>{2, 1, 2, 1, 1, 1, 2, 1}));
    EXPECT_EQ(rowInk(sheet), (std::vector<uint64_t>{3, 2, 4, 2}));
}

// A band of 300 rows, more than the byte-wide counters hold at once.
TEST(SheetSignals, ColumnInkOfManyRowsIsExact) {
    std::vector<std::string> art(300, "x.......x");
    art[150] = "xxxxxxxxx";
    const FontSheet sheet = sheetFromArt(art, 32);
    const BandProfile profile = columnInkByBand(sheet, std::vector<int32_t>(300, 0), 1);
    EXPECT_EQ(profile.at(0, 0), 300u);
    EXPECT_EQ(profile.at(0, 1), 1u);
    EXPECT_EQ(profile.at(0, 8), 300u);
    EXPECT_EQ(profile.at(0, 9), 0u);
}

// Every pixel drawn as a block of 2 x 2 is a sheet drawn at twice its
// size; drawn twice as wide only, it is a font of wide glyphs, and taken
// as it is.
TEST(SheetSignals, ASheetDrawnLargerBothWaysOnly) {
    const std::vector<std::string> small = {"", ".xx..x", ".x...x", ".xx.xx", "", "..x..."};
    std::vector<std::string> square, wide;
    for (const std::string& row : small) {
        std::string twice;
        for (char c : row) twice += std::string(2, c);
        square.push_back(twice), square.push_back(twice);
        wide.push_back(twice);
    }
    const DrawnScale scaled = drawnScale(sheetFromArt(square, 32));
    EXPECT_EQ(scaled.scaleX, 2);
    EXPECT_EQ(scaled.scaleY, 2);
    EXPECT_EQ(scaled.phaseX, 0);
    EXPECT_EQ(scaled.phaseY, 0);
    EXPECT_FALSE(scaled.scanLines);
    const DrawnScale asItIs = drawnScale(sheetFromArt(wide, 32));
    EXPECT_FALSE(asItIs.scaled());
    EXPECT_EQ(asItIs.scaleX, 1);
    // A bar two lines tall that runs on to the sheet's right edge: its ink
    // changes at rows 2 and 4, but along the rows only once, at column 4.
    // Blocks two lines tall and one wide are no scale either.
    const DrawnScale bar = drawnScale(sheetFromArt({"", "", "....xxxxxxxxxxxxxxxxxxxxxxxxxxxx",
                                                    "....xxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
                                                   32));
    EXPECT_FALSE(bar.scaled());
}

}  // namespace
