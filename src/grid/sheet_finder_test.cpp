#include "grid/sheet_finder.h"

#include <gtest/gtest.h>

#include "finder_sheets.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

// A spaced sheet drawn at twice its size: found as drawn, the scale noted.
TEST(SheetFinder, ScaledTwice) {
    std::vector<std::string> small(12);
    for (size_t k = 0; k < 12; ++k) place(small, 1 + (k % 4) * 5, 1 + (k / 4) * 4, kSolidGlyphs[k % 8]);
    std::vector<std::string> art;
    for (const std::string& row : small) {
        std::string wide;
        for (char c : row) wide += std::string(2, c);
        art.push_back(wide);
        art.push_back(wide);
    }
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 64), {}, {}, 64);
    EXPECT_EQ(grid.scale.scaleX, 2);
    EXPECT_EQ(grid.scale.scaleY, 2);
    EXPECT_FALSE(grid.scale.scanLines);
    expectAxis(grid.columns, {2, 6, 10, 4}, "columns");
    expectAxis(grid.rows, {2, 6, 8, 3}, "rows");
}

// A column count given far past the sheet is kept, and the rows are found:
// whether the first glyph row is a one-letter title reads only the windows
// over the sheet (reading each of two billion in turn took a second here,
// and past the fuzzer's time limit under its instrumentation).
TEST(SheetFinder, AColumnCountGivenFarPastTheSheet) {
    std::vector<std::string> art(13);
    for (size_t k = 0; k < 27; ++k) place(art, 1 + (k % 9) * 4, 1 + (k / 9) * 4, kSolidGlyphs[k % 8]);
    AxisGiven columns;
    columns.size = 3, columns.pitch = 4, columns.count = 2000000000;
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 64), {}, columns, 64);
    EXPECT_EQ(grid.columns.count, 2000000000);
    expectAxis(grid.rows, {1, 3, 4, 3}, "rows");
}

// Given values both ways, over two rows of four glyphs of 3 x 3 at a pitch
// of 5 from (2, 6), under a title of solid blocks a column left of the
// cells (from x 1, at the same pitch): over the whole sheet, windows from
// x 1 hold the most ink, the title's, at the cost of a glyph column; in
// the ink of the glyph rows' span alone the windows begin at x 2.
TEST(SheetFinder, GivenValuesFindTheColumnsWithinTheRows) {
    std::vector<std::string> art(16, std::string(24, '.'));
    for (size_t k = 0; k < 4; ++k) {
        place(art, 1 + 5 * k, 0, "xxx/xxx/xxx");
        for (size_t row = 0; row < 2; ++row) place(art, 2 + 5 * k, 6 + 5 * row, "xx./x../xxx");
    }
    AxisGiven rows, columns;
    rows.size = columns.size = 3, rows.pitch = columns.pitch = 5;
    rows.count = 2, columns.count = 4;
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 24), rows, columns, 24);
    expectAxis(grid.columns, {2, 3, 5, 4}, "columns");
    expectAxis(grid.rows, {6, 3, 5, 2}, "rows");
}

}  // namespace
