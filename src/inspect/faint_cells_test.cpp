// Windows written blank that hold only faint ink, on the sheet of twelve
// 3 x 3 cells (windows at x 1, 9, 17, 25 and y 1, 5, 9; H and J blank) with
// levels set by hand on white paper (faint: levels 0-223).
#include "inspect/faint_cells.h"

#include <gtest/gtest.h>

#include "sheet_art.h"
#include "small_sheets.h"

namespace {

AxisGrid axis(int64_t start, int64_t size, int64_t pitch, int64_t count) {
    AxisGrid g;
    g.found = true;
    g.start = start, g.size = size, g.pitch = pitch, g.count = count;
    g.inkCells = count;
    return g;
}

WindowPlan threeByThreePlan(int32_t numRows) {
    static const FontSheet sheet = sheetFromArt(threeByThreeSheet(), 32);
    CommandGrid grid;
    grid.charWidth = grid.charHeight = 3;
    grid.rasterX = 8, grid.rasterY = 4;
    grid.numRows = numRows, grid.numColumns = 4;
    return planWindows(sheet, grid, 1, 1, axis(1, 3, 4, 3), axis(1, 3, 8, 4));
}

ShadeSplit whitePaper() {
    ShadeSplit shades;
    shades.inkBelow = true;
    shades.faintFrom = 0;
    shades.faintTo = 223;
    return shades;
}

struct Pixel {
    int64_t x, y;
    uint8_t level;
};

std::vector<uint8_t> levels(const std::vector<Pixel>& pixels) {
    std::vector<uint8_t> all(32 * 12, 255);
    for (const Pixel& p : pixels) all[static_cast<size_t>(p.y * 32 + p.x)] = p.level;
    return all;
}

TEST(FaintCells, BlankWindowsWithFaintInkAreNamed) {
    std::vector<Pixel> pixels = {{25, 5, 180}, {26, 6, 200}, {27, 7, 223},  // in H
                                 {2, 2, 150},                              // in A, which has ink
                                 {5, 2, 150},                              // between windows
                                 {26, 5, 224}};                            // too light
    // J filled with a background grey: more than half its window.
    for (int64_t y = 9; y <= 11; ++y)
        for (int64_t x = 9; x <= 11; ++x) pixels.push_back({x, y, 190});
    const std::vector<FaintCell> cells =
        findFaintCells(threeByThreePlan(4), whitePaper(), levels(pixels), 32);
    ASSERT_EQ(cells.size(), 1u);
    const FaintCell& h = cells[0];
    EXPECT_EQ(h.glyphRow, 1u);
    EXPECT_EQ(h.column, 3u);
    EXPECT_EQ(h.pixels, 3u);
    EXPECT_EQ(h.left, 25);
    EXPECT_EQ(h.right, 27);
    EXPECT_EQ(h.top, 5);
    EXPECT_EQ(h.bottom, 7);
    EXPECT_EQ(h.inkiest, 180);
}

// With -nR 3 the last glyph row ends at J, its first blank cell, which is
// named too.
TEST(FaintCells, TheCellThatEndsTheLastRowIsNamed) {
    const std::vector<Pixel> pixels = {{10, 10, 100}, {11, 11, 120}, {18, 10, 100}};
    const std::vector<FaintCell> cells =
        findFaintCells(threeByThreePlan(3), whitePaper(), levels(pixels), 32);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].glyphRow, 2u);
    EXPECT_EQ(cells[0].column, 1u);
    EXPECT_EQ(cells[0].pixels, 2u);
    EXPECT_EQ(cells[0].inkiest, 100);
    // No levels kept: nothing to look at.
    EXPECT_TRUE(findFaintCells(threeByThreePlan(3), whitePaper(), {}, 32).empty());
}

}  // namespace
