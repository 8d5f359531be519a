#include "grid/grid_phase.h"

#include <gtest/gtest.h>

#include "grids.h"

namespace {

// 24 whole cells of 4 lines from line 1 (line 0 and the last are margin).
// Each cell's glyph covers 3 of its lines: the first three in even cells,
// the last three in odd ones, unless `middle` keeps every glyph off both
// edges. `joins` adds a piece of 2 lines across the edge of cells 0 and 1.
ScoreAxis cellsInMargin(bool middle, bool joins) {
    ScoreAxis axis;
    axis.ink.assign(98, 0);
    const auto add = [&](int64_t first, int64_t last) {
        axis.pieces.push_back({first, last, static_cast<uint64_t>(last - first + 1)});
        axis.totalWeight += static_cast<uint64_t>(last - first + 1);
        for (int64_t i = first; i <= last; ++i) axis.ink[static_cast<size_t>(i)] = 1;
    };
    for (int64_t k = 0; k < 24; ++k) {
        const int64_t s = 1 + 4 * k;
        if (middle) add(s + 1, s + 2);
        else if (k % 2 == 0) add(s, s + 2);
        else add(s + 1, s + 3);
    }
    if (joins) add(4, 5);
    return axis;
}

AxisGrid hiddenAt(int64_t start) {
    AxisGrid g = foundGrid(start, 4, 4, 24);
    g.found = false;
    g.phaseHidden = true;
    g.wholeCells = true;
    g.failure = "hidden";
    return g;
}

TEST(GridPhase, ThePiecesTellWhereHiddenCellsBegin) {
    struct Case {
        const char* what;
        bool middle, joins;
        int64_t finderStart;
        bool settled;
    };
    const Case cases[] = {
        // A line either way cuts the glyphs that reach their cells' edges.
        {"glyphs at both edges, found a line early", false, false, 0, true},
        {"glyphs at both edges, found a line late", false, false, 2, true},
        {"glyphs at both edges, found in place", false, false, 1, true},
        // Nothing reaches an edge: no phase cuts anything.
        {"glyphs off both edges", true, false, 1, false},
        // The best phase cuts a piece: glyphs whose ink overhangs their
        // cell look just so, and no phase holds them.
        {"a piece across an edge", false, true, 1, false},
    };
    for (const Case& c : cases) {
        const AxisGrid g = settleHiddenPhase(cellsInMargin(c.middle, c.joins), hiddenAt(c.finderStart), {});
        EXPECT_EQ(g.found, c.settled) << c.what;
        EXPECT_EQ(g.phaseHidden, !c.settled) << c.what;
        if (c.settled) {
            EXPECT_EQ(g.start, 1) << c.what;
            EXPECT_EQ(g.inkCells, 24) << c.what;
            EXPECT_TRUE(g.failure.empty()) << c.what;
        } else {
            EXPECT_EQ(g.start, c.finderStart) << c.what;
        }
    }
}

// A given start places the cells, whatever the pieces say; a grid whose
// phase is not hidden is left as it is.
TEST(GridPhase, AGivenStartAndAFoundGridStand) {
    AxisGiven given;
    given.startGiven = true;
    given.start = 2;
    AxisGrid g = settleHiddenPhase(cellsInMargin(true, false), hiddenAt(1), given);
    EXPECT_TRUE(g.found);
    EXPECT_FALSE(g.phaseHidden);
    EXPECT_EQ(g.start, 2);
    EXPECT_EQ(g.inkCells, 24);

    const AxisGrid found = foundGrid(0, 4, 4, 24);
    g = settleHiddenPhase(cellsInMargin(false, false), found, {});
    EXPECT_EQ(g.start, 0);
    EXPECT_TRUE(g.found);
}

// Whole cells found a line off, as light edges or placement may choose
// them: the cells that cut no piece a window could hold, where the found
// ones cut two or more, are taken. Cells that cut a piece themselves, or
// a given start, stand; so do cells with a gap between them.
TEST(GridPhase, CellsALineOffThatCutNoPieceAreTaken) {
    struct Case {
        const char* what;
        bool joins;
        int64_t found;
        bool given;
        int64_t start;
    };
    const Case cases[] = {
        {"found a line early", false, 0, false, 1},
        {"found a line late", false, 2, false, 1},
        {"found in place", false, 1, false, 1},
        {"a piece across an edge of the best cells", true, 0, false, 0},
        {"a given start", false, 0, true, 0},
    };
    for (const Case& c : cases) {
        AxisGiven given;
        given.startGiven = c.given;
        given.start = c.found;
        const AxisGrid g = settleCutPhase(cellsInMargin(false, c.joins), foundGrid(c.found, 4, 4, 24), given);
        EXPECT_TRUE(g.found) << c.what;
        EXPECT_EQ(g.start, c.start) << c.what;
    }
    const AxisGrid gapped = foundGrid(0, 3, 4, 24);
    EXPECT_EQ(settleCutPhase(cellsInMargin(false, false), gapped, {}).start, 0);
}

// Cells a line off that cut no piece still stand back where they explain
// the ink worse otherwise: a mark on line 0, above the first glyph, lies in
// the found cells' first window but before the cells a line late, as ink
// left out. The found cells, which cut twelve glyphs, stand.
TEST(GridPhase, CellsALineOffThatLeaveInkOutStandBack) {
    ScoreAxis axis = cellsInMargin(false, false);
    axis.pieces.push_back({0, 0, 1});
    axis.totalWeight += 1;
    axis.ink[0] = 1;
    const AxisGrid g = settleCutPhase(axis, foundGrid(0, 4, 4, 24), {});
    EXPECT_TRUE(g.found);
    EXPECT_EQ(g.start, 0);
}

// The count that decides: none cut against two or more.
TEST(GridPhase, ClearlyFewerCutPieces) {
    EXPECT_TRUE(cutsClearlyFewer(0, 2));
    EXPECT_FALSE(cutsClearlyFewer(0, 1));
    EXPECT_FALSE(cutsClearlyFewer(1, 9));
    EXPECT_FALSE(cutsClearlyFewer(2, 0));
}

}  // namespace
