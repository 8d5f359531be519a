#include "grid/dense_cells.h"

#include <gtest/gtest.h>

#include "finder_sheets.h"
#include "grid/sheet_finder.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

// 16 x 16 cells of 4 x 4: each glyph at (1, 1) of its cell, so the blank
// line is on the left and on top; every 37th cell a full block, so those
// lines are not blank across the sheet.
TEST(DenseCells, DenseSheetWithTheBlankLineOnTheLeft) {
    std::vector<std::string> art(64);
    for (size_t k = 0; k < 256; ++k) {
        const size_t x = (k % 16) * 4, y = (k / 16) * 4;
        if (k % 37 == 5)
            place(art, x, y, "xxxx/xxxx/xxxx/xxxx");
        else
            place(art, x + 1, y + 1, kSolidGlyphs[k % 8]);
    }
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 64), {}, {}, 64);
    expectAxis(grid.columns, {0, 4, 4, 16}, "columns");
    expectAxis(grid.rows, {0, 4, 4, 16}, "rows");
    EXPECT_TRUE(grid.columns.wholeCells);
    EXPECT_FALSE(grid.columns.separatorLast);
    EXPECT_FALSE(grid.rows.separatorLast);
    EXPECT_FALSE(grid.tie.found);
}

// The same tileset behind a border of 2 blank lines left and above, with a
// one-pixel mark in its corner: the cells begin where the glyphs do, not
// at the mark.
TEST(DenseCells, DenseSheetInABorderWithAMark) {
    std::vector<std::string> art(66, std::string(66, '.'));
    for (size_t k = 0; k < 256; ++k) {
        const size_t x = 2 + (k % 16) * 4, y = 2 + (k / 16) * 4;
        if (k % 37 == 5)
            place(art, x, y, "xxxx/xxxx/xxxx/xxxx");
        else
            place(art, x + 1, y + 1, kSolidGlyphs[k % 8]);
    }
    place(art, 0, 0, "x");
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 66), {}, {}, 66);
    expectAxis(grid.columns, {2, 4, 4, 16}, "columns");
    expectAxis(grid.rows, {2, 4, 4, 16}, "rows");
}

// Given values are kept and the rest found with them: the same sheet with
// the cell given.
TEST(DenseCells, DenseSheetWithGivenCell) {
    std::vector<std::string> art(64);
    for (size_t k = 0; k < 256; ++k)
        place(art, (k % 16) * 4 + 1, (k / 16) * 4 + 1, k % 37 == 5 ? "xxx/xxx/xxx" : kSolidGlyphs[k % 8]);
    for (size_t y = 0; y < 64; y += 8) place(art, 0, y, "x");  // no line blank across
    for (size_t x = 0; x < 64; x += 8) place(art, x, 0, "x");
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 64), {4, 4, 0}, {4, 4, 0}, 64);
    expectAxis(grid.columns, {0, 4, 4, 16}, "columns");
    expectAxis(grid.rows, {0, 4, 4, 16}, "rows");
}

}  // namespace
