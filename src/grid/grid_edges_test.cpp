#include "grid/grid_edges.h"

#include <gtest/gtest.h>

#include "finder_sheets.h"
#include "grids.h"
#include "grid/sheet_finder.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

// Cells of 4 x 4 with the blank line built in (right and bottom), the
// first two glyph rows blank: the grid continued to the edges fills the
// 16 rows, so those rows are cells.
TEST(GridEdges, LeadingBlankRowsThatAreCells) {
    std::vector<std::string> art(16);
    for (size_t k = 8; k < 16; ++k) place(art, (k % 4) * 4, (k / 4) * 4, kSolidGlyphs[k % 8]);
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 16);
    expectAxis(grid.rows, {0, 3, 4, 4}, "rows");
    EXPECT_EQ(grid.rows.leadingBlankCells, 2);
    expectAxis(grid.columns, {0, 3, 4, 4}, "columns");
    EXPECT_EQ(grid.columns.leadingBlankCells, 0);
}

// A strip whose row is one whole cell (no blank line above or below its
// glyphs) is a strip too: along it, one blank cell before the glyphs is
// the space, and two are as likely a margin.
TEST(GridEdges, AStripOfOneWholeRowBeginsWithOneBlankCellAtMost) {
    AxisGrid row = foundGrid(0, 4, 4, 1);
    row.wholeCells = true;
    row.inkCells = 1;
    for (const int64_t blank : {1, 2}) {
        AxisGrid rows = row, columns = foundGrid(4 * blank, 3, 4, 12 - blank);
        columns.inkCells = columns.count;
        GridTie tie;
        EXPECT_TRUE(fillBlankEdges(rows, columns, tie, 4, 48, {}, {}));
        expectAxis(columns, blank == 1 ? ExpectedAxis{0, 3, 4, 12} : ExpectedAxis{8, 3, 4, 10}, "columns");
        expectAxis(rows, {0, 4, 4, 1}, "rows");
    }
}

// The same blank rows as a margin: the sheet goes on past the last cell.
TEST(GridEdges, LeadingBlankRowsThatAreMargin) {
    std::vector<std::string> art(18);
    for (size_t k = 8; k < 16; ++k) place(art, (k % 4) * 4, (k / 4) * 4, kSolidGlyphs[k % 8]);
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 16);
    expectAxis(grid.rows, {8, 3, 4, 2}, "rows");
    EXPECT_EQ(grid.rows.leadingBlankCells, 0);
}

// The rows alone fill the sheet, the columns do not (one blank column more):
// a margin is as likely, so the blank rows stay outside the grid.
TEST(GridEdges, LeadingBlankRowsWhenOnlyTheRowsFill) {
    std::vector<std::string> art(16);
    for (size_t k = 8; k < 16; ++k) place(art, 1 + (k % 4) * 4, (k / 4) * 4, kSolidGlyphs[k % 8]);
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 17);
    expectAxis(grid.rows, {8, 3, 4, 2}, "rows");
    EXPECT_EQ(grid.rows.leadingBlankCells, 0);
}


TEST(GridEdges, FillsTheLinesWhenContinued) {
    struct Case {
        AxisGrid grid;
        int64_t lines;
        bool fills;
    };
    const Case cases[] = {
        {foundGrid(4, 3, 4, 2), 12, true},
        {foundGrid(5, 3, 4, 2), 12, true},   // the blank line before each window
        {foundGrid(4, 3, 4, 2), 13, false},  // a line left over
        {foundGrid(4, 3, 4, 2), 16, false},  // a cell's room left over
        {foundGrid(6, 3, 4, 2), 12, false},  // windows across the cells' edges
        {AxisGrid{}, 12, false},
    };
    for (const Case& c : cases) EXPECT_EQ(fillsEdges(c.grid, c.lines), c.fills) << c.grid.start << " " << c.lines;
}

TEST(GridEdges, LeadingBlankCellsToTheEdge) {
    AxisGrid grid = foundGrid(9, 3, 4, 2);
    fillToEdges(grid, 16, {});
    EXPECT_EQ(grid.start, 1);
    EXPECT_EQ(grid.count, 4);
    EXPECT_EQ(grid.leadingBlankCells, 2);

    AxisGrid few = foundGrid(9, 3, 4, 2);
    fillToEdges(few, 16, {}, 1);  // more than one blank cell: a margin
    EXPECT_EQ(few.start, 9);
    EXPECT_EQ(few.leadingBlankCells, 0);

    AxisGrid counted = foundGrid(9, 3, 4, 2);
    fillToEdges(counted, 16, {0, 0, 2});  // the count given stands
    EXPECT_EQ(counted.start, 9);
}

// Six glyph rows of 16 at pitch 8 from line 64, with no room for a seventh
// after them: two blank rows before make a font of 128.
TEST(GridEdges, BlankRowsThatMakeAWholeFont) {
    AxisGrid rows = foundGrid(64, 8, 8, 6);
    rows.inkCells = 6;
    AxisGrid columns = foundGrid(0, 8, 8, 16);
    columns.inkCells = 16;
    const std::vector<uint64_t> blankAbove(116, 0);
    wholeFontRows(rows, columns, 116, {}, blankAbove);
    EXPECT_EQ(rows.start, 48);
    EXPECT_EQ(rows.count, 8);
    EXPECT_EQ(rows.leadingBlankCells, 2);
    EXPECT_EQ(rows.leadingBlankFont, 128);

    AxisGrid roomy = foundGrid(64, 8, 8, 6);
    roomy.inkCells = 6;
    wholeFontRows(roomy, columns, 120, {}, std::vector<uint64_t>(120, 0));  // a seventh row fits: a margin
    EXPECT_EQ(roomy.leadingBlankCells, 0);

    // A title in the row before the glyphs: no blank glyph rows there.
    AxisGrid titled = foundGrid(64, 8, 8, 6);
    titled.inkCells = 6;
    std::vector<uint64_t> titleAbove(116, 0);
    titleAbove[58] = 5;
    wholeFontRows(titled, columns, 116, {}, titleAbove);
    EXPECT_EQ(titled.leadingBlankCells, 0);
    EXPECT_EQ(titled.start, 64);
    EXPECT_EQ(titled.count, 6);
}

// A single row of glyphs of 3 x 3 at a pitch of 4 from column 9, inside a
// margin: 15 of them begin with a blank cell (the space), as a row of 16
// does; 14 or 16 keep their margin, and so do two rows of 15.
TEST(GridEdges, BlankCellThatMakesAWholeRow) {
    struct Case {
        size_t glyphs, rows;
        ExpectedAxis columns;
        int64_t leadingBlank;
    };
    const Case cases[] = {
        {15, 1, {5, 3, 4, 16}, 1},
        {14, 1, {9, 3, 4, 14}, 0},
        {16, 1, {9, 3, 4, 16}, 0},
        {15, 2, {9, 3, 4, 15}, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> art(3 + 4 * c.rows + 2);
        for (size_t row = 0; row < c.rows; ++row)
            for (size_t k = 0; k < c.glyphs; ++k) place(art, 9 + 4 * k, 3 + 4 * row, kSolidGlyphs[k % 8]);
        const SheetGrid grid = findSheetGrid(sheetFromArt(art, 96), {}, {}, 9 + 4 * 16 + 3);
        expectAxis(grid.columns, c.columns, "columns");
        EXPECT_EQ(grid.columns.leadingBlankCells, c.leadingBlank) << c.glyphs << " glyphs, " << c.rows << " rows";
        EXPECT_EQ(grid.columns.leadingBlankRow, c.leadingBlank > 0);
    }
}

// Six whole cells of 4 lines; ink in the windows marked '#'. Blank cells at
// both ends are a margin a cell wide and are dropped; at one end only, or
// where the count or the start was given, or between spaced windows, they
// stand.
TEST(GridEdges, BlankWholeCellsAtBothEndsAreMargin) {
    struct Case {
        const char* cells;
        bool whole, countGiven, startGiven;
        int64_t start, count;
    };
    const Case cases[] = {
        {".####.", true, false, false, 4, 4},
        {"..##..", true, false, false, 8, 2},
        {".#####", true, false, false, 0, 6},
        {"#####.", true, false, false, 0, 6},
        {".####.", true, true, false, 0, 6},
        {".####.", true, false, true, 0, 6},
        {".####.", false, false, false, 0, 6},
    };
    for (const Case& c : cases) {
        std::vector<uint64_t> ink;
        for (const char* p = c.cells; *p; ++p)
            for (int line = 0; line < 4; ++line) ink.push_back(*p == '#' && line == 1 ? 3 : 0);
        AxisGrid grid = foundGrid(0, c.whole ? 4 : 3, 4, 6);
        grid.wholeCells = c.whole;
        grid.inkCells = 6;
        AxisGiven given;
        if (c.countGiven) given.count = 6;
        if (c.startGiven) given.startGiven = true;
        dropMarginCells(grid, ink, given);
        EXPECT_EQ(grid.start, c.start) << c.cells;
        EXPECT_EQ(grid.count, c.count) << c.cells;
        EXPECT_LE(grid.inkCells, grid.count) << c.cells;
    }
}

}  // namespace
