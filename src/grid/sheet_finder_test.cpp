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

}  // namespace
