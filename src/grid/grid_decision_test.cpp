#include "grid/grid_decision.h"

#include <gtest/gtest.h>

#include <iterator>

#include "grids.h"

namespace {

ScoredAxis scored(const AxisGrid& grid, double cost, bool fromRules = false) {
    ScoredAxis s;
    s.grid = grid;
    s.grid.inkCells = grid.count;
    s.score.glyphWindows = grid.count;
    s.cost = cost;
    s.score.placement = cost / kPlacementWeight;
    s.fromRules = fromRules;
    return s;
}

// Columns of 16 cells of 8, which every case shares; rows of 8-line cells
// (the rules') against 16-line ones.
const ScoredAxis kColumns = scored(foundGrid(0, 8, 8, 16), 0, true);

TEST(GridDecision, TheRulesStandUnlessBeatenClearly) {
    const ScoredAxis rules = scored(foundGrid(0, 8, 8, 4), 0.5, true);
    const ScoredAxis other = scored(foundGrid(0, 16, 16, 2), 0.5 - kClearMargin / 2);
    GridDecision d = decideGrid({rules, other}, {kColumns});
    EXPECT_EQ(d.rows.grid.pitch, 8);
    EXPECT_FALSE(d.rowsOverruled);
    EXPECT_FALSE(d.rowsClose);
    ASSERT_TRUE(d.rowsRunnerUp.found);
    EXPECT_EQ(d.rowsRunnerUp.axis.grid.pitch, 16);
    EXPECT_NEAR(d.rowsRunnerUp.margin, -kClearMargin / 2, 1e-12);
    EXPECT_FALSE(d.columnsRunnerUp.found);

    // Beaten by more than the margin: the score chooses.
    const ScoredAxis better = scored(foundGrid(0, 16, 16, 2), 0.5 - 2 * kClearMargin);
    d = decideGrid({rules, better}, {kColumns});
    EXPECT_EQ(d.rows.grid.pitch, 16);
    EXPECT_TRUE(d.rowsOverruled);
    EXPECT_FALSE(d.columnsOverruled);
    EXPECT_EQ(d.rowsRunnerUp.axis.grid.pitch, 8);
    EXPECT_NEAR(d.rowsRunnerUp.margin, 2 * kClearMargin, 1e-12);
    EXPECT_FALSE(d.rowsClose);
}

// Four grids that write alike (windows of 16 a line apart, all over the
// same two glyph rows) beat the rules' grid of 8: the rules' grid, fifth
// by cost, still competes, and is the runner-up the report names.
TEST(GridDecision, TheRulesGridCompetesHoweverFarBehind) {
    const ScoredAxis rules = scored(foundGrid(0, 8, 8, 4), 0.9, true);
    std::vector<ScoredAxis> rows = {rules};
    for (int64_t k = 0; k < 4; ++k) rows.push_back(scored(foundGrid(k, 16, 16, 2), 0.1 + 0.01 * static_cast<double>(k)));
    const GridDecision d = decideGrid(rows, {kColumns});
    EXPECT_EQ(d.rows.grid.pitch, 16);
    EXPECT_EQ(d.rows.grid.start, 0);
    EXPECT_TRUE(d.rowsOverruled);
    ASSERT_TRUE(d.rowsRunnerUp.found);
    EXPECT_TRUE(d.rowsRunnerUp.axis.fromRules);
    EXPECT_NEAR(d.rowsRunnerUp.margin, 0.8, 1e-12);
}

// Where the rules found no rows, the best of the candidates is taken, and
// two that write different fonts within the margin leave it to the user.
TEST(GridDecision, WithoutTheRulesAClearWinnerOrAsk) {
    const ScoredAxis a = scored(foundGrid(0, 8, 8, 4), 0.1), b = scored(foundGrid(0, 16, 16, 2), 0.5);
    GridDecision d = decideGrid({b, a}, {kColumns});
    EXPECT_EQ(d.rows.grid.pitch, 8);
    EXPECT_TRUE(d.rowsOverruled);
    EXPECT_FALSE(d.rowsClose);
    const ScoredAxis nearB = scored(foundGrid(0, 16, 16, 2), 0.1 + kClearMargin / 2);
    d = decideGrid({nearB, a}, {kColumns});
    EXPECT_EQ(d.rows.grid.pitch, 8);
    EXPECT_TRUE(d.rowsClose);
    // The same pitch over the same inked cells writes the same font: no
    // question to ask.
    const ScoredAxis sameFont = scored(foundGrid(1, 7, 8, 4), 0.1 + kClearMargin / 2);
    d = decideGrid({sameFont, a}, {kColumns});
    EXPECT_FALSE(d.rowsClose);
}

// The columns alike: the best grid taken without the rules, a rival
// within the margin that writes another font left to the user.
TEST(GridDecision, AClearWinnerOrAskForColumnsToo) {
    const ScoredAxis rows = scored(foundGrid(0, 16, 16, 4), 0, true);
    const ScoredAxis a = scored(foundGrid(0, 8, 8, 16), 0.1), far = scored(foundGrid(0, 16, 16, 8), 0.5);
    GridDecision d = decideGrid({rows}, {far, a});
    EXPECT_EQ(d.columns.grid.pitch, 8);
    EXPECT_TRUE(d.columnsOverruled);
    EXPECT_FALSE(d.columnsClose);
    EXPECT_FALSE(d.rowsClose);
    // 8 columns of 9 against 16 of 8: no prior between them.
    const ScoredAxis near = scored(foundGrid(0, 9, 9, 8), 0.1 + kClearMargin / 2);
    d = decideGrid({rows}, {near, scored(foundGrid(0, 8, 8, 8), 0.1)});
    EXPECT_EQ(d.columns.grid.pitch, 8);
    EXPECT_TRUE(d.columnsClose);
    EXPECT_FALSE(d.rowsClose);
}

// A window a cell early that holds only the edges of pieces its neighbour
// cuts holds no glyph: grids with as many windows holding a glyph write
// alike, though one more window holds ink.
TEST(GridDecision, WindowsOfSliversHoldNoGlyph) {
    ScoredAxis a = scored(foundGrid(8, 8, 8, 4), 0.1), early = scored(foundGrid(7, 8, 8, 5), 0.1 + kClearMargin / 2);
    a.score.glyphWindows = early.score.glyphWindows = 4;
    EXPECT_FALSE(decideGrid({early, a}, {kColumns}).rowsClose);
    early.score.glyphWindows = 5;
    GridDecision d = decideGrid({early, a}, {kColumns});
    EXPECT_EQ(d.rows.grid.start, 8);
    EXPECT_TRUE(d.rowsClose);
}

// Windows at another pitch write another font, though as many hold ink:
// nine lines a glyph row against eight.
TEST(GridDecision, AnotherPitchWritesAnotherFont) {
    const ScoredAxis a = scored(foundGrid(0, 8, 8, 4), 0.1), nine = scored(foundGrid(0, 9, 9, 4), 0.1 + kClearMargin / 2);
    const GridDecision d = decideGrid({nine, a}, {kColumns});
    EXPECT_EQ(d.rows.grid.pitch, 8);
    ASSERT_TRUE(d.rowsRunnerUp.found);
    EXPECT_EQ(d.rowsRunnerUp.axis.grid.pitch, 9);
    EXPECT_TRUE(d.rowsClose);
}

// Of two grids that write something else, the runner-up is the one
// nearer the winner, whichever was scored first: the close call is told.
TEST(GridDecision, TheRunnerUpIsTheNearestRival) {
    const ScoredAxis a = scored(foundGrid(0, 8, 8, 4), 0.1);
    const ScoredAxis far = scored(foundGrid(0, 16, 16, 2), 0.1 + 3 * kClearMargin);
    const ScoredAxis near = scored(foundGrid(0, 12, 12, 3), 0.1 + kClearMargin / 2);
    for (const bool farFirst : {true, false}) {
        const GridDecision d = decideGrid(farFirst ? std::vector<ScoredAxis>{far, near, a}
                                                   : std::vector<ScoredAxis>{near, far, a},
                                          {kColumns});
        ASSERT_TRUE(d.rowsRunnerUp.found) << farFirst;
        EXPECT_EQ(d.rowsRunnerUp.axis.grid.pitch, 12) << farFirst;
        EXPECT_NEAR(d.rowsRunnerUp.margin, kClearMargin / 2, 1e-12) << farFirst;
        EXPECT_TRUE(d.rowsClose) << farFirst;
    }
}

// A grid explains the ink by itself when it holds glyphs in two windows
// at least and leaves out, cuts or splits next to none of them. On a small
// sheet one pair of glyphs that touch weighs more than a twentieth: two
// pieces cut at most pass, up to a tenth; a third is more than a pair.
// On a long strip, a piece cut in sixteen glyph windows is glyphs that
// touch, up to a tenth of the weight; among five glyphs or more, a single
// window in two parts is a glyph drawn so (a double quote).
TEST(GridDecision, WhatExplainsTheInk) {
    struct Case {
        const char* what;
        int64_t inkCells;
        double cut;
        int64_t cutPieces;
        double splitShare, outside;
        bool explains;
        int64_t glyphWindows = 4;
        int64_t splitWindows = 0;
    };
    const Case cases[] = {
        {"clean", 4, 0, 0, 0, 0, true},
        {"a glyph here and there cut", 4, 0.04, 3, 0.09, 0.09, true},
        {"a single window", 1, 0, 0, 0, 0, false},
        {"glyphs cut", 4, 0.05, 5, 0, 0, false},
        {"one pair that touches, on a small sheet", 4, 0.06, 1, 0, 0, true},
        {"two pieces that weigh a tenth", 4, 0.1, 2, 0, 0, false},
        {"two pieces that weigh just under a tenth", 4, 0.09, 2, 0, 0, true},
        {"three pieces that weigh over a twentieth", 4, 0.06, 3, 0, 0, false},
        {"three pieces in 48 glyph windows", 48, 0.06, 3, 0, 0, true, 48},
        {"three pieces in 47 glyph windows", 48, 0.06, 3, 0, 0, false, 47},
        {"three pieces in 48 glyph windows that weigh a tenth", 48, 0.1, 3, 0, 0, false, 48},
        {"windows of two glyphs", 4, 0, 0, 0.1, 0, false},
        {"a double quote among five glyphs", 5, 0, 0, 0.2, 0, true, 5, 1},
        {"one window in two among four glyphs", 4, 0, 0, 0.25, 0, false, 4, 1},
        {"two windows in two among twenty glyphs", 20, 0, 0, 0.1, 0, false, 20, 2},
        {"glyph ink left out", 4, 0, 0, 0, 0.1, false},
    };
    for (const Case& c : cases) {
        ScoredAxis s = scored(foundGrid(0, 8, 8, 4), 0);
        s.grid.inkCells = c.inkCells;
        s.score.glyphWindows = c.glyphWindows;
        s.score.splitWindows = c.splitWindows;
        s.score.cut = c.cut;
        s.score.cutPieces = c.cutPieces;
        s.score.splitShare = c.splitShare;
        s.score.outside = c.outside;
        EXPECT_EQ(explainsTheInk(s), c.explains) << c.what;
    }
}

// A close call the other way does not hold back a clear one: the columns
// the rules found stand, with a near rival, and the rows they got wrong
// are taken from the score.
TEST(GridDecision, EachDirectionByItsOwnMargin) {
    const ScoredAxis rulesRows = scored(foundGrid(0, 30, 31, 1), 0.3, true);
    const ScoredAxis rows = scored(foundGrid(0, 16, 16, 2), 0.1);
    const ScoredAxis rivalColumns = scored(foundGrid(8, 8, 8, 15), 0.01);
    const GridDecision d = decideGrid({rulesRows, rows}, {kColumns, rivalColumns});
    EXPECT_TRUE(d.rowsOverruled);
    EXPECT_FALSE(d.rowsClose);
    EXPECT_FALSE(d.columnsOverruled);
    EXPECT_FALSE(d.columnsClose);
    EXPECT_EQ(d.columnsRunnerUp.axis.grid.count, 15);
}

// The priors break a tie between 17 cells a row (labels taken for glyphs)
// and 16.
TEST(GridDecision, PriorsBreakNearTies) {
    const ScoredAxis columns17 = scored(foundGrid(0, 8, 8, 17), 0.01);
    const ScoredAxis columns16 = scored(foundGrid(8, 8, 8, 16), 0.02);
    const ScoredAxis rows16 = scored(foundGrid(16, 16, 16, 16), 0.02);
    const GridDecision d = decideGrid({rows16}, {columns17, columns16});
    EXPECT_EQ(d.columns.grid.count, 16);
}

TEST(GridDecision, WhyARunnerUpLost) {
    ScoredAxis loser = scored(foundGrid(0, 8, 8, 154), 0);
    loser.score = AxisScore{};
    loser.score.cut = 0.9;
    loser.score.cutPieces = 212;
    EXPECT_EQ(whyItLost(loser, true), "154 rows at a vertical pitch of 8 would cut 212 pieces of glyph ink in two");
    loser.score = AxisScore{};
    loser.score.split = 1;
    loser.score.splitWindows = 1;
    EXPECT_EQ(whyItLost(loser, false),
              "154 columns at a horizontal pitch of 8 would put two glyphs, or the halves of one, in 1 window");
    loser.score = AxisScore{};
    loser.score.innerGap = 0.5;
    loser.score.placement = 0.5;
    EXPECT_EQ(whyItLost(loser, true), "154 rows at a vertical pitch of 8 would hold two glyph rows that touch in each window");
    EXPECT_EQ(whyItLost(loser, false),
              "154 columns at a horizontal pitch of 8 would hold two glyphs side by side that touch in each window");
    loser.score = AxisScore{};
    loser.score.outside = 0.125;
    EXPECT_EQ(whyItLost(loser, false),
              "154 columns at a horizontal pitch of 8 would leave 13 % of the glyph ink outside its windows");
}

}  // namespace

namespace {

// A grid that is no worse than the rules' in any term but the edges beats
// them without a fault in theirs; worse in any one term, it does not.
TEST(GridDecision, WhatDominatesTheRulesGrid) {
    ScoredAxis rules = scored(foundGrid(0, 8, 9, 4), 0, true);
    AxisScore& r = rules.score;
    r.cut = r.outside = r.leftOut = r.split = r.innerGap = r.repeat = r.placement = r.edges = 0.5;
    ScoredAxis better = scored(foundGrid(0, 8, 8, 4), 0);
    AxisScore& b = better.score;
    b.cut = b.outside = b.leftOut = b.split = b.innerGap = b.repeat = b.placement = 0.4;
    b.edges = 0.9;  // whole cells may have ink on their edge lines
    EXPECT_TRUE(dominates(better, rules));
    EXPECT_TRUE(dominates(rules, rules));
    EXPECT_FALSE(dominates(rules, better));
    double AxisScore::*const terms[] = {&AxisScore::cut,      &AxisScore::outside, &AxisScore::leftOut,
                                        &AxisScore::split,    &AxisScore::innerGap, &AxisScore::repeat,
                                        &AxisScore::placement};
    for (size_t k = 0; k < std::size(terms); ++k) {
        ScoredAxis worse = better;
        worse.score.*terms[k] = 0.6;
        EXPECT_FALSE(dominates(worse, rules)) << "term " << k;
    }
}

// Windows that start before the sheet or end past it, against those that
// fit it to the line.
TEST(GridDecision, WhichGridsRunPastTheSheet) {
    struct Case {
        const char* what;
        AxisGrid grid;
        int64_t lines;
        bool past;
    };
    AxisGrid none = foundGrid(-4, 8, 9, 4);
    none.found = false;
    const Case cases[] = {
        {"windows 0-7 and 9-16 of 17 lines", foundGrid(0, 8, 9, 2), 17, false},
        {"windows 0-7 and 9-16 of 16 lines", foundGrid(0, 8, 9, 2), 16, true},
        {"windows -1-6 and 7-14 of 16 lines", foundGrid(-1, 8, 8, 2), 16, true},
        {"no grid", none, 16, false},
    };
    for (const Case& c : cases) EXPECT_EQ(pastTheSheet(c.grid, c.lines), c.past) << c.what;
}

// The rules' grid stands, though it runs past the sheet and a rival that
// fits scores better but not clearly: that way is marked close. Any one
// condition missing, it is not.
TEST(GridDecision, OutgrownRulesThatStandAreAskedAbout) {
    GridDecision base;
    base.rows = scored(foundGrid(0, 8, 9, 2), 0.2, true);
    base.columns = kColumns;
    base.rowsRunnerUp = {true, scored(foundGrid(0, 8, 8, 2), 0.15), -0.05};
    struct Case {
        const char* what;
        void (*change)(GridDecision&);
        bool asked;
    };
    const Case cases[] = {
        {"as it stands", [](GridDecision&) {}, true},
        {"the score's own grid kept", [](GridDecision& d) { d.rows.fromRules = false; }, false},
        {"no rival", [](GridDecision& d) { d.rowsRunnerUp.found = false; }, false},
        {"a rival that scores worse", [](GridDecision& d) { d.rowsRunnerUp.margin = 0.05; }, false},
        {"a rival that scores the same", [](GridDecision& d) { d.rowsRunnerUp.margin = 0; }, false},
        {"rules that fit the sheet", [](GridDecision& d) { d.rows.grid.pitch = 8; }, false},
        {"a rival that runs past it too", [](GridDecision& d) { d.rowsRunnerUp.axis.grid.start = 1; }, false},
        {"a rival that cuts glyphs", [](GridDecision& d) { d.rowsRunnerUp.axis.score.cut = 0.5; }, false},
    };
    for (const Case& c : cases) {
        GridDecision d = base;
        c.change(d);
        EXPECT_EQ(outgrownRulesStand(d, 16, 128), c.asked) << c.what;
        EXPECT_EQ(d.rowsClose, c.asked) << c.what;
        EXPECT_FALSE(d.columnsClose) << c.what;
    }
}

}  // namespace

// The rules' grid is at fault for glyphs it cuts (beyond what glyphs that
// touch explain), windows that fall in two or hold a nearly blank line,
// together; or for glyphs it leaves out. Ink set apart beside it (a title)
// and glyphs placed unalike are no fault.
TEST(GridDecision, WhatPutsTheRulesGridAtFault) {
    struct Case {
        const char* what;
        double cut, split, innerGap, leftOut, outside, placement;
        bool faulty;
    };
    const Case cases[] = {
        {"clean", 0, 0, 0, 0, 0, 0, false},
        {"glyphs that touch, a tenth of the weight", 0.1, 0, 0, 0, 0, 0, false},
        {"glyphs cut past that", 0.11, 0, 0, 0, 0, 0, true},
        {"windows in two", 0, 0.13, 0, 0, 0, 0, true},
        {"fewer windows in two", 0, 0.12, 0, 0, 0, 0, false},
        {"a nearly blank line inside", 0, 0, 0.13, 0, 0, 0, true},
        {"a little of each", 0.05, 0.05, 0.03, 0, 0, 0, true},
        {"a little less of each", 0.05, 0.05, 0.02, 0, 0, 0, false},
        {"glyphs left out", 0, 0, 0, 0.1, 0.1, 0, true},
        {"fewer glyphs left out", 0, 0, 0, 0.09, 0.09, 0, false},
        {"a title set apart", 0, 0, 0, 0, 0.5, 0, false},
        {"glyphs placed unalike", 0, 0, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        AxisScore s;
        s.cut = c.cut;
        s.split = c.split;
        s.innerGap = c.innerGap;
        s.leftOut = c.leftOut;
        s.outside = c.outside;
        s.placement = c.placement;
        EXPECT_EQ(rulesAtFault(s), c.faulty) << c.what;
    }
}
