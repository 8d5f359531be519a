#include "grid/sheet_finder.h"

#include <gtest/gtest.h>

#include "finder_sheets.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

// A title bar above the grid and two label glyphs left of each glyph row,
// five columns from the grid: both stay outside it.
TEST(SheetFinder, TitleAndRowLabelsStayOutside) {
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

// A one-pixel mark two lines above the glyphs does not move the grid.
TEST(SheetFinder, StrayMarkAboveTheGlyphs) {
    std::vector<std::string> art(16);
    for (size_t k = 0; k < 12; ++k) place(art, 1 + (k % 4) * 5, 3 + (k / 4) * 4, kSolidGlyphs[k % 8]);
    place(art, 7, 1, "x");
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 32);
    expectAxis(grid.rows, {3, 3, 4, 3}, "rows");
    expectAxis(grid.columns, {1, 3, 5, 4}, "columns");
}

// Spaced glyph rows whose first one is cut by the top edge (only its lower
// three lines drawn): whole rows that happen to fill the sheet's height
// would cut the glyphs, so the rows are refused with what to add, at
// every height.
TEST(SheetFinder, FirstGlyphRowCutByTheEdgeIsRefusedAtEveryHeight) {
    for (size_t height = 13; height <= 24; ++height) {
        std::vector<std::string> art(height);
        for (size_t c = 0; c < 4; ++c) {
            place(art, 1 + c * 4, 0, "x.x/x.x/xxx");
            for (size_t r = 1; r < 3; ++r) place(art, 1 + c * 4, r * 5 - 1, "xxx/x.x/x.x/xxx");
        }
        const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 32);
        EXPECT_FALSE(grid.rows.found) << height;
        EXPECT_EQ(grid.rows.failure.rfind("the first cell begins 1 line before the edge", 0), 0u)
            << height << ": " << grid.rows.failure;
        expectAxis(grid.columns, {1, 3, 4, 4}, "columns");
    }
}

// A title and a line of labels, two blank lines above four glyph rows one
// blank line apart, the last at the bottom edge: the glyph rows are found
// and the title stays outside, though whole rows of the same pitch would
// hold it and fill the sheet.
TEST(SheetFinder, TitleSetApartStaysOutsideWholeRows) {
    std::vector<std::string> art(24);
    place(art, 2, 0, "x.x.xxx/xxx.x.x");
    place(art, 2, 4, "xx..x/x.x.x/xx..x");
    for (size_t k = 0; k < 28; ++k) place(art, 2 + (k % 7) * 4, 9 + (k / 7) * 4, kSolidGlyphs[(k + k / 7) % 8]);
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 32);
    expectAxis(grid.rows, {9, 3, 4, 4}, "rows");
    expectAxis(grid.columns, {2, 3, 4, 7}, "columns");
}

// A title above twelve glyph rows, the first two of flat glyphs (one line
// of ink each, like box-drawing bars), so they sit apart from the rest
// like labels: they are glyph rows all the same, and only the title is
// left out.
TEST(SheetFinder, FlatFirstGlyphRowsBelowATitleStayInTheGrid) {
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
TEST(SheetFinder, TitleAndColumnLabelsAboveFlatGlyphRows) {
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
TEST(SheetFinder, TitleNearlyAPitchAboveStaysOutside) {
    std::vector<std::string> art(60);
    place(art, 1, 2, "xxx.xxx.xxx.x.x.xxx/x...x.x.x.x.xxx.x../x...x.x.x.x.x.x.xx./xxx.xxx.x.x.x.x.xxx");
    for (size_t r = 0; r < 6; ++r)
        for (size_t c = 0; c < 8; ++c)
            place(art, 1 + c * 4, 11 + r * 8, "xxx/x.x/xxx/x.x/xxx");
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 32);
    expectAxis(grid.rows, {11, 5, 8, 6}, "rows");
    expectAxis(grid.columns, {1, 3, 4, 8}, "columns");
}

}  // namespace
