#include "grid/cell_bands.h"

#include <gtest/gtest.h>

#include "grids.h"
#include "sheet_art.h"

namespace {

// Three rows on a sheet 32 pixels wide as stored:
//   x x . . x . . .
//   . . . . . . . .
//   x . . . x x . .
std::vector<std::string> threeRows() { return {"xx..x", "", "x...xx"}; }

TEST(CellBands, InkWithinTheOtherDirectionsWindows) {
    const FontSheet sheet = sheetFromArt(threeRows(), 32);
    EXPECT_EQ(widthOf(sheet), 32);
    EXPECT_EQ(rowTotals(sheet, nullptr), (std::vector<uint64_t>{3, 0, 3}));
    // Windows of one column at 0 and 4.
    const AxisGrid columns = foundGrid(0, 1, 4, 2);
    EXPECT_EQ(rowTotals(sheet, &columns), (std::vector<uint64_t>{2, 0, 2}));
    std::vector<uint64_t> all(32, 0), firstRow(32, 0);
    all[0] = 2, all[1] = 1, all[4] = 2, all[5] = 1;
    firstRow[0] = 1, firstRow[1] = 1, firstRow[4] = 1;
    EXPECT_EQ(columnTotals(sheet, nullptr), all);
    const AxisGrid rows = foundGrid(0, 1, 2, 1);
    EXPECT_EQ(columnTotals(sheet, &rows), firstRow);
}

// Each cell of the other direction is a band; a count given far beyond
// the sheet makes no bands past it.
TEST(CellBands, InkByCell) {
    const FontSheet sheet = sheetFromArt(threeRows(), 32);
    const BandProfile columns = columnsByCell(sheet, {0, 2, 10});
    ASSERT_EQ(columns.bands, 2);
    EXPECT_EQ(columns.at(0, 0), 1u);
    EXPECT_EQ(columns.at(0, 1), 1u);
    EXPECT_EQ(columns.at(0, 5), 0u);
    EXPECT_EQ(columns.at(1, 1), 0u);
    EXPECT_EQ(columns.at(1, 5), 1u);

    const BandProfile rows = rowsByCell(sheet, {0, 4, 100});
    ASSERT_EQ(rows.bands, 8);
    EXPECT_EQ(rows.at(0, 0), 2u);
    EXPECT_EQ(rows.at(1, 0), 1u);
    EXPECT_EQ(rows.at(0, 2), 1u);
    EXPECT_EQ(rows.at(1, 2), 2u);
    EXPECT_EQ(rows.at(2, 2), 0u);
}

TEST(CellBands, CellsOfAGrid) {
    const CellRun cells = cellsOf(foundGrid(3, 5, 7, 9));
    EXPECT_EQ(cells.start, 3);
    EXPECT_EQ(cells.pitch, 7);
    EXPECT_EQ(cells.count, 9);
}

}  // namespace
