#include "grid/grid_close.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/components.h"
#include "grid/sheet_signals.h"
#include "grids.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

// A chart of cells of 3 x 3 at a pitch of 4 both ways: hex digits above
// the five glyph columns and beside the five glyph rows, the corner blank.
FontSheet labelledChart() {
    const std::vector<std::string> digits = {"x../x../x..", "xx./..x/xx.", "xxx/..x/xxx", "x.x/xxx/..x", ".xx/x../.xx"};
    const std::vector<std::string> glyphs = {"xxx/xxx/xxx", ".x./xxx/.x.", "x.x/.x./x.x", "..x/.x./x..",
                                             "xxx/x.x/xxx", ".x./x.x/.x.", "xx./xx./...", "..x/..x/xxx"};
    std::vector<std::string> art(24, std::string(24, '.'));
    for (size_t k = 0; k < 5; ++k) {
        place(art, 4 * (k + 1), 0, digits[k]);
        place(art, 0, 4 * (k + 1), digits[k]);
        for (size_t c = 0; c < 5; ++c) place(art, 4 * (c + 1), 4 * (k + 1), glyphs[(k * 3 + c) % 8]);
    }
    return sheetFromArt(art, 24);
}

ScoredAxis scored(const AxisGrid& grid, double placement = 0) {
    ScoredAxis s;
    s.grid = grid;
    s.score.placement = placement;
    return s;
}

// The same chart below a row of cells that holds a title: a bar 3 lines
// tall across the edges of the first three cells.
FontSheet titledChart() {
    const FontSheet chart = labelledChart();
    std::vector<std::string> art(28, std::string(24, '.'));
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 2; x < 14; ++x) art[y][x] = 'x';
    for (int64_t y = 0; y < 24; ++y)
        for (int64_t x = 0; x < 24; ++x)
            if (chart.storedRow(chart.height - 1 - static_cast<int32_t>(y))[x >> 3] & (0x80 >> (x & 7)))
                art[static_cast<size_t>(y + 4)][static_cast<size_t>(x)] = 'x';
    return sheetFromArt(art, 24);
}

// The score's rows begin at the title's row of cells: they are taken from
// the labels on, and scored so (the title set apart costs a quarter of
// its share as ink outside the windows). Rows that begin at the labels,
// and a sheet with no labels, are left as they are.
TEST(GridClose, AChartsTitleRowIsNoRowOfCells) {
    const FontSheet sheet = titledChart();
    const ScoreAxis rows = scoreAxisOf(inkComponents(sheet), rowInk(sheet), true);
    GridDecision d;
    d.rows = scored(foundGrid(0, 4, 4, 7));
    d.columns = scored(foundGrid(0, 4, 4, 6));
    labelsLeaveOutTitle(sheet, rows, d);
    EXPECT_EQ(d.rows.grid.start, 4);
    EXPECT_EQ(d.rows.grid.count, 6);
    EXPECT_EQ(d.rows.grid.inkCells, 6);
    EXPECT_GT(d.rows.score.outside, 0);
    EXPECT_DOUBLE_EQ(d.rows.cost, d.rows.score.total());

    labelsLeaveOutTitle(sheet, rows, d);
    EXPECT_EQ(d.rows.grid.start, 4);
    EXPECT_EQ(d.rows.grid.count, 6);

    const FontSheet plain = labelledChart();
    GridDecision untitled;
    untitled.rows = untitled.columns = scored(foundGrid(0, 4, 4, 6));
    labelsLeaveOutTitle(plain, scoreAxisOf(inkComponents(plain), rowInk(plain), true), untitled);
    EXPECT_EQ(untitled.rows.grid.start, 0);
    EXPECT_EQ(untitled.rows.grid.count, 6);
}

// The score chose the labels' pitch of 4 both ways, close to a runner-up
// each way. A runner-up of twice the pitch holds two labels a window: the
// labels decide. One of the same pitch, a window wider, holds them as
// labels too: it stays close.
TEST(GridClose, ALabelledChartsPitchDecidesAgainstTwiceIt) {
    const FontSheet sheet = labelledChart();
    const AxisGrid cells = foundGrid(0, 3, 4, 6);
    struct Case {
        AxisGrid runnerUp;
        bool close;
    };
    const Case cases[] = {{foundGrid(0, 7, 8, 3), false}, {foundGrid(0, 4, 4, 6), true}};
    for (const Case& c : cases)
        for (const bool rows : {true, false}) {
            GridDecision d;
            d.rows = d.columns = scored(cells);
            (rows ? d.rowsClose : d.columnsClose) = true;
            (rows ? d.rowsRunnerUp : d.columnsRunnerUp) = RunnerUp{true, scored(c.runnerUp), 0.01};
            labelsDecide(sheet, d);
            EXPECT_EQ(rows ? d.rowsClose : d.columnsClose, c.close) << c.runnerUp.pitch << (rows ? " rows" : " columns");
        }
}

TEST(GridClose, TheRulesLeaveGlyphsOutPastAShare) {
    const auto candidates = [](double rulesLeftOut, double otherLeftOut) {
        std::vector<ScoredAxis> list(2);
        list[0].fromRules = true;
        list[0].score.leftOut = rulesLeftOut;
        list[1].score.leftOut = otherLeftOut;
        return list;
    };
    EXPECT_TRUE(rulesLeaveGlyphsOut(candidates(kGlyphsLeftOut, 0)));
    EXPECT_FALSE(rulesLeaveGlyphsOut(candidates(kGlyphsLeftOut / 2, 0)));
    EXPECT_FALSE(rulesLeaveGlyphsOut(candidates(0, 1)));  // only the rules' grid counts
    EXPECT_FALSE(rulesLeaveGlyphsOut({}));
}

// The score's grid, close to a runner-up one way: at the same pitch, that
// direction is not found and its phase is hidden (the offset decides); at
// another pitch, the two tie (the pitch decides). The other direction is
// the score's.
TEST(GridClose, WhereCloseTheUserIsAsked) {
    GridDecision d;
    d.rows = scored(foundGrid(35, 12, 12, 16), 0.25);
    d.columns = scored(foundGrid(1, 8, 8, 17));
    d.rowsOverruled = d.columnsOverruled = true;
    d.columnsClose = true;
    d.columnsRunnerUp = RunnerUp{true, scored(foundGrid(2, 8, 8, 17)), 0.02};
    SheetGrid g;
    g.rows = foundGrid(74, 14, 15, 9);
    g.columns = foundGrid(2, 7, 8, 15);
    askWhereClose(d, g);
    EXPECT_TRUE(g.rows.found);
    EXPECT_EQ(g.rows.start, 35);
    EXPECT_EQ(g.rows.count, 16);
    EXPECT_FALSE(g.columns.found);
    EXPECT_TRUE(g.columns.phaseHidden);
    EXPECT_EQ(g.columns.start, 1);
    EXPECT_FALSE(g.tie.found);

    d.columnsClose = false;
    d.rowsClose = true;
    d.rowsRunnerUp = RunnerUp{true, scored(foundGrid(35, 24, 24, 8), 0.5), 0.05};
    SheetGrid tied;
    askWhereClose(d, tied);
    EXPECT_TRUE(tied.columns.found);
    EXPECT_EQ(tied.columns.start, 1);
    ASSERT_TRUE(tied.tie.found);
    EXPECT_TRUE(tied.tie.rows);
    EXPECT_EQ(tied.tie.other.pitch, 24);
    EXPECT_EQ(tied.rows.pitch, 12);
    EXPECT_DOUBLE_EQ(tied.tie.agreement, 0.75);
    EXPECT_DOUBLE_EQ(tied.tie.otherAgreement, 0.5);
}

// Four cells of 4 lines from line 1, each glyph (3 lines) at one edge of
// its cell, or all in the middle of theirs (`middle`).
ScoreAxis glyphsAtEdges(bool middle) {
    ScoreAxis axis;
    axis.ink.assign(18, 0);
    for (int64_t k = 0; k < 4; ++k) {
        const int64_t first = middle ? 2 + 4 * k : k % 2 == 0 ? 1 + 4 * k : 2 + 4 * k;
        const int64_t last = middle ? first + 1 : first + 2;
        axis.pieces.push_back({first, last, static_cast<uint64_t>(last - first + 1)});
        axis.totalWeight += static_cast<uint64_t>(last - first + 1);
        for (int64_t i = first; i <= last; ++i) axis.ink[static_cast<size_t>(i)] = 1;
    }
    return axis;
}

// Columns close to cells a line off: the ones that cut no piece a window
// could hold, where the others cut two, are taken and the call is settled;
// where neither cuts any, it stays close. Rows not close are left alone.
TEST(GridClose, ThePiecesCutDecideAPhaseThatIsClose) {
    struct Case {
        const char* what;
        bool middle;
        int64_t chosen, runnerUp;
        bool close;
        int64_t start;
    };
    const Case cases[] = {
        {"the runner-up cuts none", false, 0, 1, false, 1},
        {"the chosen cuts none", false, 1, 0, false, 1},
        {"neither cuts any", true, 0, 1, true, 0},
    };
    for (const Case& c : cases) {
        GridDecision d;
        d.rows = scored(foundGrid(0, 8, 8, 2));
        d.columns = scored(foundGrid(c.chosen, 4, 4, 4));
        d.columnsClose = true;
        d.columnsRunnerUp = RunnerUp{true, scored(foundGrid(c.runnerUp, 4, 4, 4)), 0.02};
        d.rowsRunnerUp = RunnerUp{true, scored(foundGrid(1, 8, 8, 2)), 0.02};
        const ScoreAxis axis = glyphsAtEdges(c.middle);
        piecesDecidePhase(d, axis, axis);
        EXPECT_EQ(d.columnsClose, c.close) << c.what;
        EXPECT_EQ(d.columns.grid.start, c.start) << c.what;
        EXPECT_FALSE(d.rowsClose) << c.what;
        EXPECT_EQ(d.rows.grid.start, 0) << c.what;
    }
}

// Columns a line off that cut none of the glyphs, where the chosen cut
// two, but leave more ink outside their windows: they explain the sheet
// worse, and the call stays close, the chosen columns in place.
TEST(GridClose, APhaseThatCutsNoneButLeavesInkOutIsNotTaken) {
    GridDecision d;
    d.rows = scored(foundGrid(0, 8, 8, 2));
    d.columns = scored(foundGrid(0, 4, 4, 4));
    d.columnsClose = true;
    ScoredAxis runnerUp = scored(foundGrid(1, 4, 4, 4));
    runnerUp.score.outside = 0.2;
    d.columnsRunnerUp = RunnerUp{true, runnerUp, 0.02};
    const ScoreAxis axis = glyphsAtEdges(false);
    piecesDecidePhase(d, axis, axis);
    EXPECT_TRUE(d.columnsClose);
    EXPECT_EQ(d.columns.grid.start, 0);
}

// The rules tied two vertical pitches: the score settles the tie only where
// the grid it keeps beats the other by a clear margin, and only where it
// kept the rules' grid that way.
TEST(GridClose, TheScoreSettlesTheRulesTieByAClearMargin) {
    GridTie tie{true, true, foundGrid(25, 20, 22, 2), 0.52, 0.47};
    GridDecision d;
    d.rows = scored(foundGrid(27, 18, 19, 2));
    d.rows.cost = 0.18;
    std::vector<ScoredAxis> rows = {d.rows, scored(foundGrid(25, 20, 22, 2))};
    rows[1].cost = 0.18 + kClearMargin + 0.01;
    EXPECT_TRUE(scoreSettlesTie(tie, d, rows));
    rows[1].cost = 0.18 + kClearMargin - 0.01;
    EXPECT_FALSE(scoreSettlesTie(tie, d, rows));
    // The other pitch counts at its best: a phase of it that loses clearly
    // settles nothing.
    rows.push_back(scored(foundGrid(24, 20, 22, 2)));
    rows[2].cost = 1;
    EXPECT_FALSE(scoreSettlesTie(tie, d, rows));
    rows.pop_back();
    rows[1].cost = 1;
    d.rowsOverruled = true;
    EXPECT_FALSE(scoreSettlesTie(tie, d, rows));
    d.rowsOverruled = false;
    tie.found = false;
    EXPECT_FALSE(scoreSettlesTie(tie, d, rows));
}


// The tie named the other pitch with its own windows (20 lines at a pitch
// of 22): the same pitch with windows a line wider is another grid, which
// the user was not asked about: its cost neither keeps the tie nor settles it.
TEST(GridClose, OnlyTheTiesOwnWindowsStandForTheOtherPitch) {
    GridTie tie{true, true, foundGrid(25, 20, 22, 2), 0.52, 0.47};
    GridDecision d;
    d.rows = scored(foundGrid(27, 18, 19, 2));
    d.rows.cost = 0.18;
    std::vector<ScoredAxis> rows = {d.rows, scored(foundGrid(25, 20, 22, 2)), scored(foundGrid(25, 21, 22, 2))};
    rows[1].cost = 0.18 + kClearMargin + 0.01;
    rows[2].cost = 0.18;
    EXPECT_TRUE(scoreSettlesTie(tie, d, rows));
}

}  // namespace
