#include "grid/dense_choice.h"

#include <gtest/gtest.h>

#include "finder_sheets.h"
#include "grids.h"
#include "grid/sheet_finder.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

// A title and a line of labels, two blank lines above four glyph rows one
// blank line apart, the last at the bottom edge: the glyph rows are found
// and the title stays outside, though whole rows of the same pitch would
// hold it and fill the sheet.
TEST(DenseChoice, TitleSetApartStaysOutsideWholeRows) {
    std::vector<std::string> art(24);
    place(art, 2, 0, "x.x.xxx/xxx.x.x");
    place(art, 2, 4, "xx..x/x.x.x/xx..x");
    for (size_t k = 0; k < 28; ++k) place(art, 2 + (k % 7) * 4, 9 + (k / 7) * 4, kSolidGlyphs[(k + k / 7) % 8]);
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 32);
    expectAxis(grid.rows, {9, 3, 4, 4}, "rows");
    expectAxis(grid.columns, {2, 3, 4, 7}, "columns");
}

// Spaced glyph rows whose first one is cut by the top edge (only its lower
// three lines drawn): whole rows that happen to fill the sheet's height
// would cut the glyphs, so the rows are refused with what to add, at
// every height.
TEST(DenseChoice, FirstGlyphRowCutByTheEdgeIsRefusedAtEveryHeight) {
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


// A fold's pitch of k >= 2 whole cells, or a line short of it.
TEST(DenseChoice, TwoCellsForOne) {
    struct Case {
        int64_t cell, fold;
        bool twoForOne;
    };
    const Case cases[] = {{8, 16, true}, {8, 15, true}, {8, 14, false}, {8, 24, true},
                          {8, 23, true}, {8, 20, false}, {8, 8, false}, {8, 17, false}};
    for (const Case& c : cases) EXPECT_EQ(twoForOne(c.cell, c.fold), c.twoForOne) << c.cell << " " << c.fold;
}

// Ink per line: three glyph rows of 3 lines at pitch 4 from line 12, and
// ink above them. A title set apart by more blank lines than the one
// between glyph rows stays out of whole cells of the same pitch; one only
// a line apart, or a block of several rows of ink above, is glyphs.
TEST(DenseChoice, TitleSetApartFromTheFold) {
    const AxisGrid folded = foundGrid(12, 3, 4, 3);
    const AxisGrid dense = foundGrid(0, 4, 4, 6);
    const auto ink = [](std::vector<size_t> lines) {
        std::vector<uint64_t> counts(23, 0);
        for (size_t i : {12, 13, 14, 16, 17, 18, 20, 21, 22}) counts[i] = 5;
        for (size_t i : lines) counts[i] = 7;
        return counts;
    };
    EXPECT_TRUE(setApart(folded, dense, ink({8, 9})));
    EXPECT_FALSE(setApart(folded, dense, ink({9, 10})));
    EXPECT_FALSE(setApart(folded, dense, ink({0, 1, 2, 4, 5, 6, 8, 9})));
    // Ink between the fold's windows is not set apart.
    EXPECT_FALSE(setApart(folded, dense, ink({8, 15})));
}


// A strip of sixteen cells of 4 x 4, the sheet as wide as they are: the
// space first, thirteen glyphs that keep their last column blank (the
// last of them its last two), and two at the end that touch each other,
// which the blank lines leave out. They are glyphs, not a block set apart
// after the others: whole cells take them in, and the space before them.
TEST(DenseChoice, GlyphsThatTouchAtTheEndOfAStrip) {
    std::vector<std::string> art(4, std::string(64, '.'));
    for (size_t k = 1; k < 13; ++k) place(art, k * 4, 0, kSolidGlyphs[k % 8]);
    place(art, 52, 0, "xx/xx/x.");
    place(art, 56, 0, "...x/..x./...x");
    place(art, 60, 0, "x.../.x../x...");
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 64), {}, {}, 64);
    expectAxis(grid.columns, {0, 4, 4, 16}, "columns");
    expectAxis(grid.rows, {0, 3, 4, 1}, "rows");
}

// Ink the fold leaves out after its last window is never set apart, as a
// title before the first one is.
TEST(DenseChoice, InkAfterTheFoldIsNotSetApart) {
    const AxisGrid folded = foundGrid(0, 3, 4, 3);
    const AxisGrid dense = foundGrid(0, 4, 4, 6);
    std::vector<uint64_t> ink(23, 0);
    for (size_t i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) ink[i] = 5;
    EXPECT_TRUE(setApart(folded, dense, ink));
    ink[16] = ink[17] = 7;
    EXPECT_FALSE(setApart(folded, dense, ink));
}

// A fold that found no cells, or found them only because the pitch was
// given, or one long cell (a single one both ways, or one more than four
// pitches of the other direction long), leaves the direction to whole cells.
TEST(DenseChoice, WeakFolds) {
    const auto grid = [](int64_t size, int64_t inkCells, bool noSeparator = false) {
        AxisGrid g = foundGrid(0, size, size + 1, inkCells);
        g.inkCells = inkCells;
        g.noSeparator = noSeparator;
        return g;
    };
    const AxisGrid four = grid(7, 4), one = grid(7, 1);  // pitch 8
    EXPECT_TRUE(weak(AxisGrid{}, {}, four));
    EXPECT_TRUE(weak(grid(7, 4, true), {}, four));
    EXPECT_TRUE(weak(grid(7, 1), {}, one));
    EXPECT_TRUE(weak(grid(33, 1), {}, four));
    EXPECT_FALSE(weak(grid(32, 1), {}, four));
    EXPECT_FALSE(weak(grid(7, 1), {0, 8, 0}, one));  // the pitch given
    EXPECT_FALSE(weak(grid(7, 4), {}, one));
}

// Eight windows of 3 lines at pitch 4 holding 10 pixels a line: a fold
// whole cells may explain better leaves ink between its windows, a
// twentieth of the ink beyond them, or holds fewer than eight cells.
TEST(DenseChoice, DoubtfulFolds) {
    AxisGrid eight = foundGrid(0, 3, 4, 8);
    eight.inkCells = 8;
    const auto ink = [](size_t line, uint64_t pixels) {
        std::vector<uint64_t> counts(36, 0);
        for (size_t k = 0; k < 8; ++k)
            for (size_t i = 0; i < 3; ++i) counts[4 * k + i] = 10;
        counts[line] += pixels;
        return counts;
    };
    EXPECT_FALSE(doubtful(eight, {}, ink(0, 0)));
    EXPECT_TRUE(doubtful(eight, {}, ink(3, 1)));    // between the windows
    EXPECT_TRUE(doubtful(eight, {}, ink(34, 20)));  // 20 of 260 pixels beyond them
    EXPECT_FALSE(doubtful(eight, {}, ink(34, 5)));  // 5 of 245
    EXPECT_FALSE(doubtful(eight, {0, 4, 0}, ink(3, 1)));  // the pitch given
    AxisGrid seven = eight;
    seven.inkCells = 7;
    EXPECT_TRUE(doubtful(seven, {}, ink(0, 0)));
}

}  // namespace
