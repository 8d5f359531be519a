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
    struct At {
        int64_t band, line;
        uint32_t ink;
    };
    const auto expectInk = [](const BandProfile& profile, int64_t bands, const std::vector<At>& cells) {
        ASSERT_EQ(profile.bands, bands);
        for (const At& at : cells) EXPECT_EQ(profile.at(at.band, at.line), at.ink) << at.band << " " << at.line;
    };
    // Rows 0-1 and row 2; the other eight cells begin past the sheet.
    expectInk(columnsByCell(sheet, {0, 2, 10}), 2, {{0, 0, 1}, {0, 1, 1}, {0, 5, 0}, {1, 1, 0}, {1, 5, 1}});
    // Columns 0-3, 4-7, ...: eight cells fit the 32 columns.
    expectInk(rowsByCell(sheet, {0, 4, 100}), 8, {{0, 0, 2}, {1, 0, 1}, {0, 2, 1}, {1, 2, 2}, {2, 2, 0}});
    // A start given far before the sheet: of two billion cells of one row,
    // only the three over rows 0 to 2 are bands (a band per cell before
    // the sheet once ran out of memory).
    expectInk(columnsByCell(sheet, {-1'290'000'000, 1, 2'100'000'000}), 3,
              {{0, 0, 1}, {0, 4, 1}, {1, 0, 0}, {2, 0, 1}, {2, 5, 1}});
    // Columns -6 to -3 lie before the sheet; -2 to 1 holds columns 0 and 1.
    expectInk(rowsByCell(sheet, {-6, 4, 3}), 2, {{0, 0, 2}, {0, 2, 1}, {1, 0, 1}, {1, 2, 2}});
}

TEST(CellBands, CellsOfAGrid) {
    const CellRun cells = cellsOf(foundGrid(3, 5, 7, 9));
    EXPECT_EQ(cells.start, 3);
    EXPECT_EQ(cells.pitch, 7);
    EXPECT_EQ(cells.count, 9);
}

}  // namespace
