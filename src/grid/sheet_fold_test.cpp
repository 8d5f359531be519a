#include "grid/sheet_fold.h"

#include <gtest/gtest.h>

#include "finder_sheets.h"
#include "grid/sheet_finder.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

// A title bar above the grid and two label glyphs left of each glyph row,
// five columns from the grid: both stay outside it.
TEST(SheetFold, TitleAndRowLabelsStayOutside) {
    std::vector<std::string> art(22);
    place(art, 12, 0, "xxxxxxxxxxxxxxxxxxxxxxxxxxx/xxxxxxxxxxxxxxxxxxxxxxxxxxx");
    for (size_t r = 0; r < 4; ++r) {
        place(art, 0, 6 + r * 4, kSolidGlyphs[r]);
        place(art, 4, 6 + r * 4, kSolidGlyphs[r + 4]);
        for (size_t c = 0; c < 8; ++c) place(art, 12 + c * 4, 6 + r * 4, kSolidGlyphs[(r + c) % 8]);
    }
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 64), {}, {}, 64);
    expectAxis(grid.columns, {12, 3, 4, 8}, "columns");
    expectAxis(grid.rows, {6, 3, 4, 4}, "rows");
}

// A one-pixel mark two lines above the glyphs does not move the grid.
TEST(SheetFold, StrayMarkAboveTheGlyphs) {
    std::vector<std::string> art(16);
    for (size_t k = 0; k < 12; ++k) place(art, 1 + (k % 4) * 5, 3 + (k / 4) * 4, kSolidGlyphs[k % 8]);
    place(art, 7, 1, "x");
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 32);
    expectAxis(grid.rows, {3, 3, 4, 3}, "rows");
    expectAxis(grid.columns, {1, 3, 5, 4}, "columns");
}

// A title above twelve glyph rows, the first two of flat glyphs (one line
// of ink each, like box-drawing bars), so they sit apart from the rest
// like labels: they are glyph rows all the same, and only the title is
// left out.
TEST(SheetFold, FlatFirstGlyphRowsBelowATitleStayInTheGrid) {
    std::vector<std::string> art(104);
    place(art, 1, 3, "xxxxxxxxxxxxxx/xxxxxxxxxxxxxx/xxxxxxxxxxxxxx/xxxxxxxxxxxxxx");
    for (size_t r = 0; r < 12; ++r)
        for (size_t c = 0; c < 4; ++c) {
            const size_t x = 1 + c * 4, y = 8 + r * 8;
            if (r < 2)
                place(art, x, y + 1, "xxx");
            else
                place(art, x, y, "xxx/x.x/xxx/x.x/xxx");
        }
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 32);
    expectAxis(grid.rows, {8, 5, 8, 12}, "rows");
    expectAxis(grid.columns, {1, 3, 4, 4}, "columns");
}

// A title and a line of column labels above fourteen glyph rows whose
// first four are flat: set apart, those four would join the title and the
// labels in a group too tall to be only labels. The narrower group of the
// title and the labels is left out, and the flat rows are glyph rows.
TEST(SheetFold, TitleAndColumnLabelsAboveFlatGlyphRows) {
    std::vector<std::string> art(128);
    place(art, 1, 0, "xxxxxxxxxxxxxx/xxxxxxxxxxxxxx/xxxxxxxxxxxxxx/xxxxxxxxxxxxxx");
    for (size_t c = 0; c < 4; ++c) {
        place(art, 1 + c * 4, 7, "x.x/.x./x.x");
        for (size_t r = 0; r < 14; ++r) {
            const size_t x = 1 + c * 4, y = 16 + r * 8;
            if (r < 4)
                place(art, x, y + 2, "xxx");
            else
                place(art, x, y, "xxx/x.x/xxx/x.x/xxx");
        }
    }
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 32);
    expectAxis(grid.rows, {16, 5, 8, 14}, "rows");
    expectAxis(grid.columns, {1, 3, 4, 4}, "columns");
}

// A title four lines tall, five blank lines above six glyph rows three
// lines apart: it folds in as a glyph row only by widening the windows a
// line, so it is left out, though set apart by less than a label group.
TEST(SheetFold, TitleNearlyAPitchAboveStaysOutside) {
    std::vector<std::string> art(60);
    place(art, 1, 2, "xxx.xxx.xxx.x.x.xxx/x...x.x.x.x.xxx.x../x...x.x.x.x.x.x.xx./xxx.xxx.x.x.x.x.xxx");
    for (size_t r = 0; r < 6; ++r)
        for (size_t c = 0; c < 8; ++c)
            place(art, 1 + c * 4, 11 + r * 8, "xxx/x.x/xxx/x.x/xxx");
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 32);
    expectAxis(grid.rows, {11, 5, 8, 6}, "rows");
    expectAxis(grid.columns, {1, 3, 4, 8}, "columns");
}

// The first two columns hold narrow glyphs at the left of their cells, so
// they stand apart from the rest like a group of row labels: the cells
// they lie in, one pitch before the others and then one more, are glyph
// columns all the same.
TEST(SheetFold, NarrowFirstGlyphColumnsStayInTheGrid) {
    std::vector<std::string> art(24);
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 10; ++c)
            place(art, 1 + c * 7, 1 + r * 7, c < 2 ? "x/x/x/x/x" : "xxxxx/x...x/x.x.x/x...x/xxxxx");
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 72), {}, {}, 72);
    expectAxis(grid.columns, {1, 5, 7, 10}, "columns");
    expectAxis(grid.rows, {1, 5, 7, 3}, "rows");
}

// Three glyph rows of `columns` glyphs of 3 x 5 at a pitch of 5 by 7 from
// (1, 8), below `letters` letters of `shape` drawn `apart` pixels apart
// from (1, top), as the sheet finder sees them.
SheetGrid titledGrid(size_t letters, size_t apart, size_t top, const char* shape, size_t columns) {
    std::vector<std::string> art(28);
    for (size_t k = 0; k < letters; ++k) place(art, 1 + k * apart, top, shape);
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < columns; ++c) place(art, 1 + c * 5, 8 + r * 7, "xxx/x.x/x.x/x.x/xxx");
    const int32_t width = columns > 8 ? 64 : 48;
    return findSheetGrid(sheetFromArt(art, width), {}, {}, width);
}

// A title in the glyphs' own font exactly a pitch above three glyph rows
// folds in as a glyph row. Its letters follow each other at four pixels,
// not at the cells' pitch of five, and fill the blank columns between the
// cells: it is a title, left out, and the columns fold without it.
TEST(SheetFold, TitleAPitchAboveIsNoGlyphRow) {
    const SheetGrid grid = titledGrid(6, 4, 1, "xxx/x.x/xxx/x.x/x.x", 8);
    expectAxis(grid.rows, {8, 5, 7, 3}, "rows");
    expectAxis(grid.columns, {1, 3, 5, 8}, "columns");
}

// Wide glyphs in the first glyph row reach into lines the rows below
// leave blank, yet leave a blank line between their cells: the columns
// fold with them at the same pitch, and the row stays a glyph row.
TEST(SheetFold, WideFirstGlyphRowIsNoTitle) {
    std::vector<std::string> art(28);
    for (size_t r = 0; r < 4; ++r)
        for (size_t c = 0; c < 8; ++c)
            place(art, (r == 0 ? 0 : 1) + c * 5, 1 + r * 7, r == 0 ? "xxxx/x..x/xxxx/x..x/x..x" : "xxx/x.x/x.x/x.x/xxx");
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 48), {}, {}, 48);
    expectAxis(grid.rows, {1, 5, 7, 4}, "rows");
    EXPECT_EQ(grid.columns.pitch, 5);
    EXPECT_EQ(grid.columns.count, 8);
}

// A title of one letter a pitch above three full glyph rows fits the
// first cell as a glyph would; a first glyph row of one glyph and seven
// blank cells above rows of glyphs is that title, and is left out.
TEST(SheetFold, LoneLetterAPitchAboveIsATitle) {
    const SheetGrid grid = titledGrid(1, 5, 1, "xxx/x../x../x../xxx", 8);
    expectAxis(grid.rows, {8, 5, 7, 3}, "rows");
    expectAxis(grid.columns, {1, 3, 5, 8}, "columns");
}

// A first glyph row of a few glyphs above rows of glyphs stays a glyph row.
TEST(SheetFold, FirstRowOfFewGlyphsIsNoTitle) {
    const SheetGrid grid = titledGrid(2, 5, 1, "xxx/x../x../x../xxx", 8);
    expectAxis(grid.rows, {1, 5, 7, 4}, "rows");
}

// A title close above the glyphs folds in with the rows at first, and its
// letters, at four pixels and not the cells' five, join the first cells
// into one run of ink that the columns leave out. Once the rows leave the
// title out, the columns are read again without it: every cell is there.
TEST(SheetFold, ColumnsReadAgainOnceTheRowsLeaveTheTitleOut) {
    const SheetGrid grid = titledGrid(4, 4, 2, "xxx/x.x/xxx/x.x", 12);
    expectAxis(grid.rows, {8, 5, 7, 3}, "rows");
    expectAxis(grid.columns, {1, 3, 5, 12}, "columns");
}

// Glyphs in the first row above cells the rows below leave blank every
// other one: the rows below alone fold at twice the pitch, yet the first
// row fits the finer cells and is no title.
TEST(SheetFold, FirstRowOverBlankCellsIsNoTitle) {
    std::vector<std::string> art(28);
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 8; ++c)
            if (r == 0 || c % 2 == 0) place(art, 1 + c * 5, 1 + r * 7, "xxx/x.x/x.x/x.x/xxx");
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 48), {}, {}, 48);
    expectAxis(grid.rows, {1, 5, 7, 3}, "rows");
    EXPECT_EQ(grid.columns.pitch, 5);
}

}  // namespace
