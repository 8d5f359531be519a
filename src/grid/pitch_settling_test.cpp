#include "grid/pitch_settling.h"

#include <gtest/gtest.h>

#include "finder_sheets.h"
#include "grid/cell_bands.h"
#include "grid/sheet_finder.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

// Two glyph rows of bars: at pitches 5, 6 and 7 the bars sit alike in half
// the cells, so no pitch wins, and a given one is named as deciding.
TEST(PitchSettling, TwoGridsThatTie) {
    const std::vector<std::string> art = {"", "xxx", "....xxx", "", "", "", "", "xxx", "....xxx", ""};
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 32);
    ASSERT_TRUE(grid.tie.found);
    EXPECT_TRUE(grid.tie.rows);
    EXPECT_EQ(grid.rows.pitch, 6);
    EXPECT_NE(grid.tie.other.pitch, 6);
    EXPECT_DOUBLE_EQ(grid.tie.agreement, 0.5);
    EXPECT_DOUBLE_EQ(grid.tie.otherAgreement, 0.5);

    const SheetGrid given = findSheetGrid(sheetFromArt(art, 32), {0, 7, 0}, {}, 32);
    EXPECT_FALSE(given.tie.found);
    EXPECT_EQ(given.rows.pitch, 7);
    EXPECT_NE(given.rowPitchDecided, 0);
}

// Three glyph rows of five lines at a pitch of 7. No glyph of the first
// row reaches its top line, and those of the last reach neither end, so
// windows at a pitch of 6 hold the same ink, with each row's glyphs a line
// lower in their cells than the row's before. A title set apart above
// them, where a window at the pitch of 7 would take it in, is no glyph
// row: the pitch of 7 is tried without it, and the glyphs' places choose it.
TEST(PitchSettling, TitleSetApartDoesNotDecideThePitch) {
    std::vector<std::string> art(32);
    place(art, 1, 3, "xxx.xxx.xxx/.x...x..x.x/.x...x..xxx/.x...x..x..");
    const char* const middle = "...../xxxxx/x...x/xxxxx";
    const char* const full = "x...x/xxxxx/x...x/xxxxx/x...x";
    const char* const low = "...../xxxxx/x.x.x/xxxxx/x...x";
    const char* const rows[3][6] = {{middle, middle, low, low, middle, low},
                                    {full, middle, low, full, middle, low},
                                    {middle, middle, middle, middle, middle, middle}};
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 6; ++c) place(art, 1 + c * 7, 10 + r * 7, rows[r][c]);
    const FontSheet sheet = sheetFromArt(art, 48);
    AxisGrid columns, found;
    columns.found = found.found = true;
    columns.start = 1, columns.size = 5, columns.pitch = 7, columns.count = 6, columns.inkCells = 6;
    found.start = 11, found.size = 5, found.pitch = 6, found.count = 3, found.inkCells = 3;
    AxisGrid runnerUp;
    double best = 0, second = 0;
    const AxisGrid settled = settlePitch(found, rowTotals(sheet, &columns), {}, rowsByCell(sheet, cellsOf(columns)),
                                         runnerUp, best, second);
    EXPECT_EQ(settled.pitch, 7);
    EXPECT_EQ(settled.count, 3);
    EXPECT_EQ(settled.start, 10);
}

}  // namespace
