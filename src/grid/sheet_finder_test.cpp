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

}  // namespace
