// The converter's band loop as the inspector replays it, on the sheet of
// twelve 3 x 3 cells (columns at x = 1, 9, 17, 25, rows at y = 1, 5, 9;
// cells H and J blank), with every expected value worked out from the
// drawing.
#include "inspect/window_plan.h"

#include <gtest/gtest.h>

#include "sheet_art.h"
#include "small_sheets.h"

// Found by argument-dependent lookup, so beside LostInk.
static bool operator==(const LostInk& a, const LostInk& b) {
    return a.cellRow == b.cellRow && a.cellColumn == b.cellColumn && a.pixels == b.pixels &&
           a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

static void PrintTo(const LostInk& l, std::ostream* os) {
    *os << "{cell " << l.cellRow << "," << l.cellColumn << ": " << l.pixels << " px, x " << l.left
        << "-" << l.right << ", y " << l.top << "-" << l.bottom << "}";
}

namespace {

AxisGrid axis(int64_t start, int64_t size, int64_t pitch, int64_t count) {
    AxisGrid g;
    g.found = true;
    g.start = start;
    g.size = size;
    g.pitch = pitch;
    g.count = count;
    g.inkCells = count;
    return g;
}

const AxisGrid kRows = axis(1, 3, 4, 3);
const AxisGrid kColumns = axis(1, 3, 8, 4);

CommandGrid command(int32_t numRows, int32_t offsetX, int32_t offsetY) {
    CommandGrid grid;
    grid.charWidth = 3;
    grid.charHeight = 3;
    grid.rasterX = 8;
    grid.rasterY = 4;
    grid.numRows = numRows;
    grid.numColumns = 4;
    grid.offsetX = offsetX;
    grid.offsetY = offsetY;
    return grid;
}

// -oX 1 moves every window one column left of the glyphs (x 0-2, 8-10, ...):
// the right column of each glyph is lost, grouped by the cell of the found
// grid it lies in. A's right column holds ink on its first and last line.
TEST(WindowPlan, OffsetXMovesTheWindowsLeftAndLostInkIsBoxedPerCell) {
    const FontSheet sheet = sheetFromArt(threeByThreeSheet(), 32);
    const WindowPlan plan = planWindows(sheet, command(4, 1, 0), 1, 1, kRows, kColumns);
    EXPECT_EQ(plan.windowLeft, 0);
    // Right columns: A 2, B 2, C 1, D 3, E 1, F 1, G 2, I 1, K 3, L 3.
    EXPECT_EQ(plan.lostPixels, 19u);
    ASSERT_EQ(plan.lost.size(), 10u);
    EXPECT_EQ(plan.lost[0], (LostInk{0, 0, 2, 3, 1, 3, 3}));
    // K (glyph row 2, column 2): "..x/..x/xxx", right column x 19, y 9-11.
    EXPECT_EQ(plan.lost[8], (LostInk{2, 2, 3, 19, 9, 19, 11}));
}

// A mark at (5, 0) lies above the first cell row (which starts at y 1): it is
// in cell row -1, outside the grid, not in row 0. The windows start at the
// cells because the command moves them down from the mark by -oY 1.
TEST(WindowPlan, InkAboveTheGridIsInRowMinusOne) {
    std::vector<std::string> art = threeByThreeSheet();
    place(art, 5, 0, "x");
    const FontSheet sheet = sheetFromArt(art, 32);
    const WindowPlan plan = planWindows(sheet, command(4, 0, 1), 0, 1, kRows, kColumns);
    EXPECT_EQ(plan.lostPixels, 1u);
    ASSERT_EQ(plan.lost.size(), 1u);
    EXPECT_EQ(plan.lost[0], (LostInk{-1, 0, 1, 5, 0, 5, 0}));
}

// Lines read past the top or bottom edge repeat the edge row; they are
// counted only when that edge row holds ink.
TEST(WindowPlan, LinesPastTheEdgeCountOnlyWhenTheEdgeRowHasInk) {
    struct Case {
        const char* what;
        std::vector<std::string> art;
        int64_t gridTop;
        int32_t offsetY;
        uint64_t repeated;
    };
    std::vector<std::string> blankBelow = threeByThreeSheet();
    blankBelow.emplace_back();
    std::vector<std::string> atTheTop(12);
    for (size_t k = 0; k < threeByThreeGlyphs().size(); ++k)
        place(atTheTop, 1 + (k % 4) * 8, (k / 4) * 4, threeByThreeGlyphs()[k]);
    const std::vector<Case> cases = {
        // The last glyph row reads y 10-12; row 11 is I, K and L's bottom line.
        {"bottom row inked", threeByThreeSheet(), 1, 1, 1},
        // The last glyph row reads y 11-13; row 12 is blank.
        {"bottom row blank", blankBelow, 1, 2, 0},
        // The first glyph row reads y -1 to 1; row 0 is A to D's top line,
        // and the bottom row 11 is blank.
        {"top row inked", atTheTop, 0, -1, 1},
    };
    for (const Case& c : cases) {
        const FontSheet sheet = sheetFromArt(c.art, 32);
        const WindowPlan plan = planWindows(sheet, command(4, 0, c.offsetY), c.gridTop, 1,
                                            axis(c.gridTop + c.offsetY, 3, 4, 3), kColumns);
        EXPECT_EQ(plan.repeatedInkRows, c.repeated) << c.what;
    }
}

// Lost ink is of glyphs when it lies between or across the windows, next to
// ink that will be written, or in a window of the grid the sheet shows by
// itself (given values that no longer fit it); otherwise it is set apart
// from the glyphs (a mark outside every cell). Columns x 1-3, 9-11, 17-19,
// 25-27; rows y 1-3, 5-7, 9-11.
TEST(WindowPlan, LostInkOfGlyphsIsToldFromInkSetApart) {
    struct Case {
        const char* what;
        std::vector<std::pair<size_t, size_t>> marks;
        int32_t charWidth, numColumns, offsetY;
        bool ownGrid;
        uint64_t lost, ofGlyphs;
    };
    const std::vector<Case> cases = {
        // -cW 2: the third column of A B C D E F G I K L, 2+2+1+3+1+1+2+1+3+3
        // pixels. The windows end at x 26; D's x 27 touches its written
        // x 26, but L's (x 26 blank) touches nothing: 3 pixels set apart
        // unless the sheet's own grid holds them.
        {"third column cut", {}, 2, 4, 0, false, 19, 16},
        {"third column cut, own grid", {}, 2, 4, 0, true, 19, 19},
        // -nC 3: D (8 pixels) and L (6) lie right of every window, apart
        // from the written ink.
        {"last column left out", {}, 3, 3, 0, false, 14, 0},
        {"last column left out, own grid", {}, 3, 3, 0, true, 14, 14},
        // A mark between A and B: between the windows.
        {"mark between cells", {{5, 2}}, 3, 4, 0, true, 1, 1},
        // A mark right of L, past every window and cell.
        {"mark right of the grid", {{30, 5}}, 3, 4, 0, true, 1, 0},
        // A mark above the first glyph row; -oY 1 moves the windows to it.
        {"mark above the grid", {{5, 0}}, 3, 4, 1, true, 1, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> art = threeByThreeSheet();
        for (auto [x, y] : c.marks) place(art, x, y, "x");
        const FontSheet sheet = sheetFromArt(art, 32);
        CommandGrid grid = command(4, 0, c.offsetY);
        grid.charWidth = c.charWidth;
        grid.numColumns = c.numColumns;
        const AxisGrid none;
        const WindowPlan plan =
            planWindows(sheet, grid, c.offsetY == 0 ? 1 : 0, 1, kRows, kColumns, {}, {},
                        c.ownGrid ? kRows : none, c.ownGrid ? kColumns : none);
        EXPECT_EQ(plan.lostPixels, c.lost) << c.what;
        EXPECT_EQ(plan.glyphLostPixels, c.ofGlyphs) << c.what;
    }
}

}  // namespace
