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

}  // namespace
