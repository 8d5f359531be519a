#include "grid/grid_check.h"

#include <gtest/gtest.h>

#include "grid/components.h"
#include "grids.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

InkComponent piece(int64_t left, int64_t top, int64_t right, int64_t bottom, uint64_t pixels) {
    return {left, top, right, bottom, pixels};
}

// Cells of 4 lines at a pitch of 5 both ways, two each way: windows 0-3
// and 5-8, paper on line 4.
TEST(GridCheck, WeighsThePiecesAWindowCuts) {
    const AxisGrid spaced = foundGrid(0, 4, 5, 2);
    const std::vector<InkComponent> pieces = {
        piece(0, 0, 3, 3, 10),   // a glyph in cell (0, 0)
        piece(3, 5, 4, 6, 2),    // a stray mark across an edge: left out
        piece(2, 5, 5, 8, 6),    // runs from cell (1, 0) over the paper into (1, 1)
        piece(0, 10, 8, 12, 40), // a title below every window: never written
    };
    const GridCheck check = checkGrid(pieces, spaced, spaced);
    EXPECT_EQ(check.checkedPixels, 16u);
    EXPECT_EQ(check.columnCutPixels, 6u);
    EXPECT_EQ(check.columnCutPieces, 1);
    EXPECT_EQ(check.rowCutPixels, 0u);
    EXPECT_EQ(check.rowCutPieces, 0);
    EXPECT_EQ(check.crossingCells, 2);
    EXPECT_FALSE(check.slices(false));
    EXPECT_FALSE(check.slices(true));
}

// Whole cells of 4 that touch: a piece across their edge is written, half
// in each (box drawing), so no cell loses ink to paper; but when most of
// the ink lies across the edges, the cells slice the glyphs.
TEST(GridCheck, PiecesAcrossTheEdgesOfWholeCells) {
    const AxisGrid whole = foundGrid(0, 4, 4, 2);
    const std::vector<InkComponent> fewAcross = {piece(0, 0, 3, 3, 9), piece(0, 4, 3, 7, 9), piece(2, 2, 5, 2, 4)};
    GridCheck check = checkGrid(fewAcross, whole, whole);
    EXPECT_EQ(check.columnCutPieces, 1);
    EXPECT_EQ(check.crossingCells, 0);
    EXPECT_FALSE(check.slices(false));

    const std::vector<InkComponent> halves = {piece(0, 2, 3, 5, 12), piece(4, 2, 7, 5, 12), piece(0, 0, 3, 1, 3)};
    check = checkGrid(halves, whole, whole);
    EXPECT_EQ(check.rowCutPixels, 24u);
    EXPECT_EQ(check.checkedPixels, 27u);
    EXPECT_TRUE(check.slices(true));
    EXPECT_FALSE(check.slices(false));
    EXPECT_EQ(check.crossingCells, 0);
}

// Box drawing across the column edges of a strip of four whole cells of
// 4: every piece is cut, and the cells would slice the glyphs; where the
// edges pair a pixel across them against three or four within the glyphs,
// the pieces are glyphs that touch, and the cells stand. The rows are read
// apart: their bridges say nothing of the columns.
TEST(GridCheck, PiecesCutAtThinEdgesAreGlyphsThatTouch) {
    const AxisGrid row = foundGrid(0, 4, 4, 1), columns = foundGrid(0, 4, 4, 4);
    const std::vector<InkComponent> pieces = {piece(0, 0, 5, 3, 12), piece(6, 0, 13, 3, 16), piece(14, 0, 15, 3, 6)};
    const std::vector<uint64_t> thin = {0, 3, 4, 3, 1, 3, 4, 3, 1, 3, 4, 3, 1, 3, 4, 3};
    GridCheck check = checkGrid(pieces, row, columns);
    EXPECT_TRUE(check.slices(false));
    EXPECT_FALSE(check.columnsTouch);
    check = checkGrid(pieces, row, columns, {}, thin);
    EXPECT_TRUE(check.columnsTouch);
    EXPECT_FALSE(check.slices(false));
    EXPECT_FALSE(check.rowsTouch);
    // Edges as thick as the glyphs' own lines: sliced.
    const std::vector<uint64_t> thick(16, 3);
    EXPECT_TRUE(checkGrid(pieces, row, columns, {}, thick).slices(false));
    EXPECT_TRUE(checkGrid(pieces, row, columns, thin, {}).slices(false));
}

// One large piece of box drawing across a column edge, beside three small
// glyphs each in its cell: weighed by its pixels the large piece would
// outweigh them all (40 of 67), but it weighs no more than the median
// piece, so 9 of 36 is cut and the grid stands.
TEST(GridCheck, ALargePieceWeighsNoMoreThanTheMedianOne) {
    const AxisGrid spaced = foundGrid(0, 4, 5, 2);
    const std::vector<InkComponent> pieces = {piece(0, 0, 2, 2, 9), piece(5, 0, 7, 2, 9), piece(0, 5, 2, 7, 9),
                                              piece(2, 5, 7, 8, 40)};
    const GridCheck check = checkGrid(pieces, spaced, spaced);
    EXPECT_EQ(check.columnCutPixels, 40u);
    EXPECT_EQ(check.checkedPixels, 67u);
    EXPECT_EQ(check.columnCutWeight, 9u);
    EXPECT_EQ(check.checkedWeight, 36u);
    EXPECT_FALSE(check.slices(false));
}

// Two glyph rows of windows 6 lines tall at a pitch of 7 (lines 0-5 and
// 7-12), two columns of 3 at a pitch of 4. A row whose ink takes no more
// than a third of its lines, on the side of the other row, is the accents (or
// the hooks below) of the other's glyphs: the two are one taller row.
TEST(GridCheck, TwoRowsThatAreThePartsOfOneGlyphRow) {
    const std::string tall = "x.x/x.x/xxx/x.x/x.x/x.x", accent = "xxx/.x.", hook = ".x./xxx";
    struct Case {
        const char* what;
        std::string upper, lower;
        size_t upperAt, lowerAt;
        int64_t halfRows;
    };
    const Case cases[] = {
        {"accents over letters", accent, tall, 4, 7, 0},
        {"hooks under letters", tall, hook, 0, 7, 0},
        {"two rows of letters", tall, tall, 0, 7, -1},
        {"small glyphs away from the letters", accent, tall, 0, 7, -1},
        {"hooks away from the letters", tall, hook, 0, 11, -1},
        {"low glyphs in half their row", "xxx/.x./xxx", tall, 3, 7, -1},
    };
    const AxisGrid rows = foundGrid(0, 6, 7, 2), columns = foundGrid(0, 3, 4, 2);
    for (const Case& c : cases) {
        std::vector<std::string> art(13, std::string(8, '.'));
        for (const size_t x : {size_t{0}, size_t{4}}) {
            place(art, x, c.upperAt, c.upper);
            place(art, x, c.lowerAt, c.lower);
        }
        const std::vector<InkComponent> pieces = inkComponents(sheetFromArt(art, 8));
        EXPECT_EQ(halfRowPair(pieces, rows, columns), c.halfRows) << c.what;
        EXPECT_EQ(checkGrid(pieces, rows, columns).halfRows, c.halfRows) << c.what;
    }
    // Four rows of windows, shapes drawn at the lines given, in both columns.
    const auto fourRows = [&](const std::vector<std::pair<size_t, std::string>>& shapes) {
        std::vector<std::string> art(27, std::string(8, '.'));
        for (const size_t x : {size_t{0}, size_t{4}})
            for (const auto& [y, shape] : shapes) place(art, x, y, shape);
        return halfRowPair(inkComponents(sheetFromArt(art, 8)), foundGrid(0, 6, 7, 4), columns);
    };
    // A row of accents above one row of letters, among four rows: a row of
    // glyphs (combining marks), not a glyph row cut in two.
    EXPECT_EQ(fourRows({{0, tall}, {7, tall}, {18, accent}, {21, tall}}), -1);
    // Twice as many rows of halves: every other row.
    EXPECT_EQ(fourRows({{4, accent}, {7, tall}, {18, accent}, {21, tall}}), 0);
}

// Whole cells of 4 x 4 that touch, 4 a row, 2 rows. A glyph whose ink
// reaches one line past its column edge into a cell that holds nothing
// else has crossed it (both cells count); one line into a cell with a
// glyph of its own (even one of marks too small to be pieces), two lines on (box drawing), or a line below a row edge
// is no such sign.
TEST(GridCheck, AGlyphReachingOneLineIntoTheBlankCellBeside) {
    struct Case {
        const char* name;
        std::vector<std::string> art;
        int64_t overhang;
    };
    const std::vector<Case> cases = {
        {"into the blank cell after", {".xxxx", ".x", ".x"}, 2},
        {"into the blank cell before", {"...xxxx", "....x", "....x"}, 2},
        {"into a cell with a glyph", {".xxxx.xx", ".x....xx", ".x....xx"}, 0},
        {"into a cell with a glyph of dots", {".xxxx", ".x", ".x..x.x", "....x.x"}, 0},
        {"drawn to the edges", {"", "xxxxxxxx", "x......x"}, 0},
        {"a line below a row edge", {"", ".x", ".x", ".x", ".xx"}, 0},
    };
    const AxisGrid whole = foundGrid(0, 4, 4, 4), rows = foundGrid(0, 4, 4, 2);
    for (const Case& c : cases) {
        std::vector<std::string> art = c.art;
        art.resize(8);
        const GridCheck check = checkGrid(inkComponents(sheetFromArt(art, 16)), rows, whole);
        EXPECT_EQ(check.overhangCells, c.overhang) << c.name;
        EXPECT_EQ(check.crossingCells, 0) << c.name;
        EXPECT_EQ(check.crossedCells, c.overhang) << c.name;
    }
}


// Windows 12 lines tall, eight columns of 4 at a pitch of 5. Two rows of
// glyphs 4 lines tall drawn in one window (lines 0-3 and 6-9) are two rows
// whatever a descender crossing the lines between them in one cell; accents
// over tall letters, tall glyphs alone (even drawn with a blank line between
// every two of theirs), or a lower row in half the cells only, are not.
TEST(GridCheck, AWindowThatHoldsTwoRowsOfGlyphs) {
    const std::string glyph = "xxx/x.x/x.x/xxx", tailed = "xxx/x.x/x.x/xxx/..x/..x/..x", accent = "xxx/.x.",
                      letter = "x.x/x.x/xxx/x.x/x.x/x.x/x.x/x.x",
                      scan = "xxx/.../xxx/.../xxx/.../xxx/.../xxx/.../xxx";
    struct Case {
        const char* what;
        std::string upper, lower, first;  // `first`: the upper glyph of column 0
        size_t lowerAt;
        int64_t stacked;
    };
    const Case cases[] = {
        {"two rows of glyphs", glyph, glyph, glyph, 6, 0},
        {"a descender between them", glyph, glyph, tailed, 6, 0},
        {"accents over letters", accent, letter, accent, 3, -1},
        {"tall letters alone", letter, "", letter, 6, -1},
        {"a tall glyph drawn in scan lines", scan, "", scan, 6, -1},
    };
    const AxisGrid rows = foundGrid(0, 12, 12, 1), columns = foundGrid(0, 4, 5, 8);
    for (const Case& c : cases) {
        std::vector<std::string> art(12, std::string(40, '.'));
        for (size_t k = 0; k < 8; ++k) {
            place(art, k * 5, 0, k == 0 ? c.first : c.upper);
            if (!c.lower.empty()) place(art, k * 5, c.lowerAt, c.lower);
        }
        const std::vector<InkComponent> pieces = inkComponents(sheetFromArt(art, 40));
        EXPECT_EQ(stackedRowWindow(pieces, rows, columns), c.stacked) << c.what;
        EXPECT_EQ(checkGrid(pieces, rows, columns).stackedRow, c.stacked) << c.what;
    }
    // The lower row in half the cells: most cells hold one row.
    std::vector<std::string> art(12, std::string(40, '.'));
    for (size_t k = 0; k < 8; ++k) {
        place(art, k * 5, 0, glyph);
        if (k % 2) place(art, k * 5, 6, glyph);
    }
    EXPECT_EQ(stackedRowWindow(inkComponents(sheetFromArt(art, 40)), rows, columns), -1);
    // Windows of half the height hold one row each.
    for (size_t k = 0; k < 8; ++k) place(art, k * 5, 6, glyph);
    EXPECT_EQ(stackedRowWindow(inkComponents(sheetFromArt(art, 40)), foundGrid(0, 6, 6, 2), columns), -1);
}

// Boxes 3 wide and 4 tall stacked in columns of cells: a window over 2.5
// times as tall as the cells are wide, whose ink leaves no line blank, may
// hold glyph rows that touch. Cells with paper between them are left alone
// up to 5 times as tall; so are a line blank in the ink, or a window no
// more than 2.5 times as tall.
TEST(GridCheck, AWindowFarTallerThanItsCellsAreWide) {
    struct Case {
        const char* what;
        std::vector<size_t> tops;  // of the boxes in each column
        int64_t cellWidth, cellPitch, windowHeight;
        int64_t tall;
    };
    const Case cases[] = {
        {"three rows that touch, cells of 4", {0, 4, 8}, 4, 4, 12, 0},
        {"the same in cells of 5", {0, 4, 8}, 5, 5, 12, -1},
        {"paper between the cells", {0, 4, 8}, 3, 4, 12, -1},
        {"five rows that touch, paper between the cells", {0, 4, 8, 12, 16}, 3, 4, 20, 0},
        {"four rows that touch, paper between wider cells", {0, 4, 8, 12}, 4, 5, 16, -1},
        {"a line blank between two of the rows", {0, 4, 9}, 4, 4, 13, -1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> art(static_cast<size_t>(c.windowHeight), std::string(40, '.'));
        for (size_t k = 0; k < 8; ++k)
            for (const size_t top : c.tops) place(art, k * static_cast<size_t>(c.cellPitch), top, "xxx/x.x/x.x/xxx");
        const std::vector<InkComponent> pieces = inkComponents(sheetFromArt(art, 40));
        const AxisGrid rows = foundGrid(0, c.windowHeight, c.windowHeight, 1);
        const AxisGrid columns = foundGrid(0, c.cellWidth, c.cellPitch, 8);
        EXPECT_EQ(tallRowWindow(pieces, rows, columns), c.tall) << c.what;
        EXPECT_EQ(checkGrid(pieces, rows, columns).tallRow, c.tall) << c.what;
    }
}

// Given values may set a window far taller than the sheet; the checks must
// weigh the sheet's ink, never allocate in the window's height (a fuzzed
// sheet with such a height once ran out of memory here).
TEST(GridCheck, AWindowFarTallerThanTheSheet) {
    std::vector<std::string> art(12, std::string(40, '.'));
    for (size_t k = 0; k < 8; ++k) {
        place(art, k * 5, 0, "xxx/x.x/x.x/xxx");
        place(art, k * 5, 6, "xxx/x.x/x.x/xxx");
    }
    const std::vector<InkComponent> pieces = inkComponents(sheetFromArt(art, 40));
    const int64_t huge = int64_t{1} << 40;
    const AxisGrid rows = foundGrid(0, huge, huge, 1), columns = foundGrid(0, 4, 5, 8);
    EXPECT_EQ(stackedRowWindow(pieces, rows, columns), -1);
    const GridCheck check = checkGrid(pieces, rows, columns);
    EXPECT_EQ(check.stackedRow, -1);
    EXPECT_EQ(check.checkedPixels, 8u * 2 * 10);
    EXPECT_EQ(check.rowCutPixels, 0u);
}

}  // namespace

namespace {

// A shape drawn at (x, y).
struct Drawn {
    size_t x, y;
    std::string shape;
};

const std::string kBox4 = "xxx/x.x/x.x/xxx", kBox5 = "xxx/x.x/x.x/x.x/xxx", kBox6 = "xxx/x.x/x.x/x.x/x.x/xxx";

// Eight cells of 4 that touch: `even` drawn in cells 0, 2, 4, 6 from line
// `evenTop`, `odd` in the others from `oddTop`, both at the cell's left edge.
std::vector<Drawn> alternating(size_t evenTop, const std::string& even, size_t oddTop, const std::string& odd) {
    std::vector<Drawn> drawn;
    for (size_t k = 0; k < 8; ++k) drawn.push_back({k * 4, k % 2 ? oddTop : evenTop, k % 2 ? odd : even});
    return drawn;
}

std::vector<InkComponent> drawnPieces(const std::vector<Drawn>& drawn, int64_t lines) {
    std::vector<std::string> art(static_cast<size_t>(lines), std::string(36, '.'));
    for (const Drawn& d : drawn) place(art, d.x, d.y, d.shape);
    return inkComponents(sheetFromArt(art, 36));
}

// The first tall row window of the drawing, as found alone and by the
// whole check, on a sheet as tall as the windows.
void expectTallRow(const std::vector<Drawn>& drawn, const AxisGrid& rows, const AxisGrid& columns, int64_t tall,
                   const char* what) {
    const std::vector<InkComponent> pieces = drawnPieces(drawn, rows.count * rows.pitch);
    EXPECT_EQ(tallRowWindow(pieces, rows, columns), tall) << what;
    EXPECT_EQ(checkGrid(pieces, rows, columns).tallRow, tall) << what;
}

}  // namespace

// One row window over eight cells of 4 that touch. The ink leaves no line
// blank where the glyphs of some cells begin on the line after those of
// others end, or where a glyph as tall as the window runs past short ones
// at both its ends; a mark of a pixel alone on a blank line closes no gap;
// a window exactly 2.5 times as tall as the cells are wide may hold one
// row, and so may a taller one whose ink is not; and without columns
// there are no cells to weigh it against.
TEST(GridCheck, WhatLeavesATallWindowsInkWithoutABlankLine) {
    std::vector<Drawn> tallBeside = {{0, 0, "xxx/x.x/x.x/x.x/x.x/x.x/x.x/x.x/x.x/x.x/xxx"}};
    for (size_t k = 1; k < 8; ++k) tallBeside.push_back({k * 4, k < 4 ? size_t{1} : size_t{5}, "xxx/xxx"});
    // Glyphs 2 wide, those of the odd cells a column in: the mark at (3, 5)
    // touches none of them.
    std::vector<Drawn> marked = alternating(0, "xx/xx/xx/xx/xx", 6, "xx/xx/xx/xx/xx");
    for (size_t k = 1; k < 8; k += 2) ++marked[k].x;
    marked.push_back({3, 5, "x"});
    struct Case {
        const char* what;
        std::vector<Drawn> drawn;
        int64_t windowHeight;
        bool columnsFound;
        int64_t tall;
    };
    const Case cases[] = {
        {"the odd cells' glyphs begin on the line after the even ones end", alternating(0, kBox5, 5, kBox6), 11, true,
         0},
        {"the same in a window 2.5 times as tall as the cells are wide", alternating(0, kBox5, 5, kBox5), 10, true, -1},
        {"a glyph as tall as the window beside short ones", tallBeside, 11, true, 0},
        {"glyphs 5 lines tall in a window of 11", alternating(0, kBox5, 0, kBox5), 11, true, -1},
        {"ink 11 lines tall in a window of 14", alternating(0, kBox5, 5, kBox6), 14, true, 0},
        {"a mark of a pixel alone on the blank line", marked, 11, true, -1},
        {"no columns found", alternating(0, kBox5, 5, kBox6), 11, false, -1},
    };
    for (const Case& c : cases)
        expectTallRow(c.drawn, foundGrid(0, c.windowHeight, c.windowHeight, 1),
                      c.columnsFound ? foundGrid(0, 4, 4, 8) : AxisGrid{}, c.tall, c.what);
}

// Row windows of 11 lines that touch, over nine cells of 4. A window whose
// ink leaves a line blank (boxes on lines 0-4 and 7-10 of it) or none
// (lines 0-4 and 5-10). Such windows must be half the inked ones at least,
// and a piece that crosses a window's edge belongs to neither window: a
// bar down the last cell from line 3 to 14 fills no blank line of the first.
TEST(GridCheck, TallWindowsMustBeHalfTheInkedOnes) {
    const auto windows = [](const std::vector<bool>& tall) {
        std::vector<Drawn> drawn;
        for (size_t w = 0; w < tall.size(); ++w)
            for (Drawn d : tall[w] ? alternating(0, kBox5, 5, kBox6) : alternating(0, kBox5, 7, kBox4)) {
                d.y += 11 * w;
                drawn.push_back(d);
            }
        return drawn;
    };
    std::vector<Drawn> bridged = windows({false, false});
    bridged.push_back({33, 3, "x/x/x/x/x/x/x/x/x/x/x/x"});
    struct Case {
        const char* what;
        std::vector<Drawn> drawn;
        int64_t windows;
        int64_t tall;
    };
    const Case cases[] = {
        {"the second of two", windows({false, true}), 2, 1},
        {"the second of three", windows({false, true, false}), 3, -1},
        {"neither of two, a bar across their edge", bridged, 2, -1},
    };
    for (const Case& c : cases)
        expectTallRow(c.drawn, foundGrid(0, 11, 11, c.windows), foundGrid(0, 4, 4, 9), c.tall, c.what);
}

// A window of 12 lines over eight cells of 4 at a pitch of 5: glyphs on
// lines 0-3 and 6-9, lines 4 and 5 blank in all cells but the last, whose
// glyph runs a stem up to line 4. Ink on the blank line is neither above
// nor below it: with the upper row in five cells of the eight the window
// holds one row (three in four are needed), in six, two.
TEST(GridCheck, InkOnTheBlankLineIsNeitherAboveNorBelowIt) {
    for (const size_t upper : {size_t{5}, size_t{6}}) {
        std::vector<std::string> art(12, std::string(40, '.'));
        for (size_t k = 0; k < 7; ++k) {
            if (k < upper) place(art, k * 5, 0, kBox4);
            place(art, k * 5, 6, kBox4);
        }
        place(art, 35, 4, ".x./.x./xxx/x.x/x.x/xxx");
        const std::vector<InkComponent> pieces = inkComponents(sheetFromArt(art, 40));
        EXPECT_EQ(stackedRowWindow(pieces, foundGrid(0, 12, 12, 1), foundGrid(0, 4, 5, 8)), upper == 6 ? 0 : -1)
            << upper;
    }
}

// Cells over 2.5 times as wide as the glyph rows are tall, both found.
TEST(GridCheck, CellsFarWiderThanTheRowsAreTall) {
    struct Case {
        int64_t rowHeight, cellWidth;
        bool rowsFound, columnsFound, wide;
    };
    const Case cases[] = {
        {8, 21, true, true, true},  {8, 20, true, true, false}, {15, 64, true, true, true},
        {15, 32, true, true, false}, {8, 21, false, true, false}, {8, 21, true, false, false},
    };
    for (const Case& c : cases) {
        AxisGrid rows = foundGrid(0, c.rowHeight, c.rowHeight, 2), columns = foundGrid(0, c.cellWidth, c.cellWidth, 2);
        rows.found = c.rowsFound;
        columns.found = c.columnsFound;
        EXPECT_EQ(cellsFarWiderThanTall(rows, columns), c.wide) << c.rowHeight << " " << c.cellWidth;
        EXPECT_EQ(checkGrid({}, rows, columns).wideColumns, c.wide) << c.rowHeight << " " << c.cellWidth;
    }
}
