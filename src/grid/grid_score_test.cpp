#include "grid/grid_score.h"

#include <gtest/gtest.h>

#include "grids.h"

namespace {

// One direction drawn as text: each ink line is the digit of the piece it
// belongs to (a piece weighs as many lines as it covers), '.' is paper.
ScoreAxis drawnAxis(const std::string& lines) {
    ScoreAxis axis;
    std::vector<PieceSpan> byName(10, PieceSpan{-1, -1, 0});
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool ink = lines[i] != '.';
        axis.ink.push_back(ink ? 1 : 0);
        if (!ink) continue;
        PieceSpan& p = byName[static_cast<size_t>(lines[i] - '0')];
        if (p.first < 0) p.first = static_cast<int64_t>(i);
        p.last = static_cast<int64_t>(i);
        ++p.weight;
    }
    for (const PieceSpan& p : byName)
        if (p.first >= 0) axis.pieces.push_back(p), axis.totalWeight += p.weight;
    return axis;
}

TEST(GridScore, EveryTermAddsItsWeight) {
    // Each term counts against a grid, and cut glyphs count the most.
    double AxisScore::*terms[] = {&AxisScore::outside, &AxisScore::edges,    &AxisScore::placement,
                                  &AxisScore::split,   &AxisScore::innerGap, &AxisScore::repeat};
    const double weights[] = {kOutsideWeight, kEdgeWeight, kPlacementWeight, kSplitWeight, kInnerGapWeight, kRepeatWeight};
    for (size_t i = 0; i < 6; ++i) {
        AxisScore s;
        s.*terms[i] = 1;
        EXPECT_DOUBLE_EQ(s.total(), weights[i]) << i;
        EXPECT_GT(weights[i], 0) << i;
        EXPECT_GT(kCutWeight, weights[i]) << i;
    }
    // Cut glyphs: a few (glyphs that touch) weigh little, many the most.
    AxisScore s;
    s.cut = 0.05;
    EXPECT_DOUBLE_EQ(s.total(), kTouchingWeight * 0.05);
    s.cut = 0.5;
    EXPECT_DOUBLE_EQ(s.total(), kTouchingWeight * kTouchingShare + kCutWeight * 0.4);
    EXPECT_GT(kCutWeight, kTouchingWeight);
    EXPECT_GT(kTouchingWeight, 0);
    // Pieces joined across thin edges weigh as glyphs that touch, however many.
    s.cut = 0;
    s.joined = 0.5;
    EXPECT_DOUBLE_EQ(s.total(), kTouchingWeight * 0.5);
}

// Pairs of ink pixels across each line and the one before, as text: a
// digit a line (the first line pairs with nothing before it).
std::vector<uint64_t> drawnBridges(const std::string& pairs) {
    std::vector<uint64_t> bridges;
    for (const char c : pairs) bridges.push_back(static_cast<uint64_t>(c - '0'));
    return bridges;
}

// Cells of 4 whose glyphs join thickly within themselves and by a stroke
// across the edges at 4, 8, ... 24: those edges are under a third as
// thick as the span's mean line. Moved a line, the edges cross the
// glyphs' own strokes; with two inner edges, or paper between the
// windows, nothing is told.
TEST(GridScore, EdgeJoinsAreThinWhereTouchingGlyphsMeet) {
    const std::vector<uint64_t> bridges = drawnBridges("0444144414441444144414441444");
    // Lines 1-27 pair 21 * 4 + 6 * 1 = 90 pixels; the 6 edges 1 each.
    EXPECT_NEAR(edgeJoins(bridges, foundGrid(0, 4, 4, 7)), 1.0 / (90.0 / 27), 1e-9);
    // Lines 2-24 pair 17 * 4 + 6 = 74, the 5 edges at 5, 9, ... 21 4 each.
    EXPECT_NEAR(edgeJoins(bridges, foundGrid(1, 4, 4, 6)), 4.0 / (74.0 / 23), 1e-9);
    EXPECT_EQ(edgeJoins(bridges, foundGrid(0, 4, 4, 3)), 1);
    EXPECT_EQ(edgeJoins(bridges, foundGrid(0, 3, 4, 7)), 1);
    EXPECT_EQ(edgeJoins(std::vector<uint64_t>(28, 0), foundGrid(0, 4, 4, 7)), 1);
}

// Cells touch one way where fewer than one line in eight between the first
// ink and the last is blank; blank lines outside that span do not count.
TEST(GridScore, CellsTouchWhereHardlyALineIsBlank) {
    EXPECT_TRUE(touchesThrough({0, 0, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_TRUE(touchesThrough({0, 1, 1, 1, 0, 1, 1, 1, 1, 1}));  // 1 blank in 9
    EXPECT_FALSE(touchesThrough({0, 1, 1, 1, 0, 1, 1, 1, 1, 0}));  // 1 blank in 8
    EXPECT_FALSE(touchesThrough({0, 0, 0}));
}

// Six glyphs of 4 lines that touch in three pairs: the right grid of whole
// cells cuts every pair. Where its edges are thin joins, the cut pieces are
// glyphs that touch, and weigh as such; where they are as thick as the
// glyphs' own lines, they are glyphs cut in two.
TEST(GridScore, PiecesCutAtThinEdgesWeighAsTouching) {
    ScoreAxis axis = drawnAxis("000000001111111122222222");
    axis.bridges = drawnBridges("044414441444144414441444");
    AxisScore s = scoreAxisGrid(axis, foundGrid(0, 4, 4, 6));
    EXPECT_EQ(s.cut, 0);
    EXPECT_DOUBLE_EQ(s.joined, 1.0);
    EXPECT_DOUBLE_EQ(s.cutCost(), kTouchingWeight);
    axis.bridges = drawnBridges("044444444444444444444444");
    s = scoreAxisGrid(axis, foundGrid(0, 4, 4, 6));
    EXPECT_DOUBLE_EQ(s.cut, 1.0);
    EXPECT_EQ(s.joined, 0);
    EXPECT_GT(s.cutCost(), kTouchingWeight);
    // Cells of 8, each holding two of those cells of 4: the line in the
    // middle of each window joins as thinly as its edges, and the pieces
    // the cells of 8 cut are no glyphs that touch.
    axis = drawnAxis("00001111111122222222333333334444");
    axis.bridges = drawnBridges("04441444144414441444144414441444");
    EXPECT_TRUE(thinWithin(axis.bridges, foundGrid(0, 8, 8, 4)));
    EXPECT_FALSE(thinWithin(axis.bridges, foundGrid(0, 4, 4, 8)));
    s = scoreAxisGrid(axis, foundGrid(0, 8, 8, 4));
    EXPECT_EQ(s.joined, 0);
    EXPECT_GT(s.cut, 0);
    // No bridges read: nothing is told, and a cut is a cut.
    axis = drawnAxis("000000001111111122222222");
    axis.bridges.clear();
    EXPECT_DOUBLE_EQ(scoreAxisGrid(axis, foundGrid(0, 4, 4, 6)).cut, 1.0);
}

// Cells of 12 over glyphs of 4 that touch, joined thinly every 4 lines:
// the cells' thirds join as thinly as their edges, so each cell holds
// three that touch (their halves, line 6 of each, run through the glyphs'
// own strokes). Cells of 12 from line 1 hold none: their halves and thirds
// run through the strokes, and of their quarters only the first joins thinly.
TEST(GridScore, CellsWhoseThirdsJoinThinlyHoldSeveral) {
    const std::vector<uint64_t> bridges = drawnBridges("044414441444144414441444144414441444144414441444");
    EXPECT_TRUE(thinWithin(bridges, foundGrid(0, 12, 12, 4)));
    EXPECT_FALSE(thinWithin(bridges, foundGrid(1, 12, 12, 4)));
}

// Glyphs of 4 lines at a pitch of 5: windows there cut nothing; moved two
// lines down they cut every glyph.
TEST(GridScore, CutPiecesWeighByTheirPixels) {
    const ScoreAxis axis = drawnAxis("0000.1111.2222");
    AxisScore s = scoreAxisGrid(axis, foundGrid(0, 4, 5, 3));
    EXPECT_EQ(s.cut, 0);
    EXPECT_EQ(s.cutPieces, 0);
    s = scoreAxisGrid(axis, foundGrid(2, 4, 5, 3));
    // Piece 0 (lines 0-3) reaches window 0 (2-5) only in part; 1 and 2 likewise.
    EXPECT_DOUBLE_EQ(s.cut, 1.0);
    EXPECT_EQ(s.cutPieces, 3);
}

// A given count far past the sheet scores as its windows over the sheet,
// at once; a window far larger than the sheet explains nothing.
TEST(GridScore, OnlyTheWindowsOverTheSheetCount) {
    const ScoreAxis axis = drawnAxis("0000.1111.2222");
    const AxisScore s = scoreAxisGrid(axis, foundGrid(0, 4, 5, 2000000000));
    EXPECT_EQ(s.cut, 0);
    EXPECT_EQ(s.outside, 0);
    EXPECT_EQ(s.placement, 0);
    EXPECT_EQ(s.splitWindows, 0);
    EXPECT_EQ(scoreAxisGrid(axis, foundGrid(-999999998, 4, 5, 2000000000)).cut, 1.0);
    EXPECT_EQ(scoreAxisGrid(axis, foundGrid(0, 2000000000, 2000000000, 1)).outside, 1.0);
}

// Ink between the windows counts in full; a block past the last window
// (a title below, labels) a quarter.
TEST(GridScore, InkSetApartCostsLessThanInkBetweenWindows) {
    const ScoreAxis axis = drawnAxis("00..11..22....33");
    // Windows 0-1 and 8-9: piece 1 (lines 4-5) between, piece 3 (14-15) after.
    const AxisScore s = scoreAxisGrid(axis, foundGrid(0, 2, 8, 2));
    EXPECT_DOUBLE_EQ(s.outside, 2.0 / 8 + kApartShare * 2.0 / 8);
    EXPECT_DOUBLE_EQ(s.leftOut, 2.0 / 8);  // glyphs left out: the ink between only
    EXPECT_EQ(s.cut, 0);
    // Windows over the first three glyphs leave only the block below out.
    EXPECT_DOUBLE_EQ(scoreAxisGrid(axis, foundGrid(0, 2, 4, 3)).outside, kApartShare * 2.0 / 8);
    // One window over all of it leaves nothing out.
    EXPECT_DOUBLE_EQ(scoreAxisGrid(axis, foundGrid(0, 16, 16, 1)).outside, 0);
}

// A block set apart on one side is a title or labels; blocks on both
// sides of the windows are glyphs they left out at either end.
TEST(GridScore, InkSetApartOnBothSidesIsGlyphsLeftOut) {
    const ScoreAxis axis = drawnAxis("00..11..22..33");
    // Windows over pieces 1 and 2 (lines 4-5, 8-9): 0 before, 3 after.
    AxisScore s = scoreAxisGrid(axis, foundGrid(4, 2, 4, 2));
    EXPECT_DOUBLE_EQ(s.leftOut, 4.0 / 8);
    EXPECT_DOUBLE_EQ(s.outside, 4.0 / 8);
    // Over pieces 1 to 3: piece 0 before only.
    s = scoreAxisGrid(axis, foundGrid(4, 2, 4, 3));
    EXPECT_EQ(s.leftOut, 0);
    EXPECT_DOUBLE_EQ(s.outside, kApartShare * 2.0 / 8);
}

// Glyph rows the windows leave out, farther on than a title or labels
// lie, count as ink among the cells.
TEST(GridScore, InkFarPastTheWindowsIsNotSetApart) {
    // Windows of 2 at a pitch of 3 over lines 0-1 only: piece 1 lies
    // within three pitches after them (up to line 10), piece 2 beyond.
    const ScoreAxis axis = drawnAxis("00.......11.....22");
    const AxisScore s = scoreAxisGrid(axis, foundGrid(0, 2, 3, 1));
    EXPECT_DOUBLE_EQ(s.outside, kApartShare * 2.0 / 6 + 2.0 / 6);
    EXPECT_DOUBLE_EQ(s.leftOut, 2.0 / 6);
    // Before the first window alike.
    const AxisScore before = scoreAxisGrid(drawnAxis("22.....11.......00"), foundGrid(16, 2, 3, 1));
    EXPECT_DOUBLE_EQ(before.outside, kApartShare * 2.0 / 6 + 2.0 / 6);
}

// Whole cells: the lighter of each inked cell's two edge lines against its
// mean line.
TEST(GridScore, EdgeLinesOfWholeCells) {
    ScoreAxis axis = drawnAxis("0000000");
    axis.ink = {0, 2, 4, 2, 0, 2, 4, 2};
    // Cells 0-3 and 4-7 each begin on a blank line.
    EXPECT_DOUBLE_EQ(scoreAxisGrid(axis, foundGrid(0, 4, 4, 2)).edges, 0);
    // Cell 2-5: edges 4 and 2, mean (4 + 2 + 0 + 2) / 4 = 2: 2 / 2.
    EXPECT_DOUBLE_EQ(scoreAxisGrid(axis, foundGrid(2, 4, 4, 1)).edges, 1.0);
    // A single window with paper around it: no line between windows.
    EXPECT_DOUBLE_EQ(scoreAxisGrid(axis, foundGrid(2, 3, 4, 1)).edges, 0);
}

// Windows with lines between them: the ink of those lines against the
// windows' mean line, as leaving a glyph's light edge out of its window is
// no better than holding it.
TEST(GridScore, InkBetweenTheWindows) {
    ScoreAxis axis = drawnAxis("00.11.");
    // Windows 0-1 and 3-4: line 2 between them, line 5 after the last.
    axis.ink = {2, 2, 0, 2, 2, 1};
    EXPECT_DOUBLE_EQ(scoreAxisGrid(axis, foundGrid(0, 2, 3, 2)).edges, 0);
    // Line 2 with 1 pixel against a mean window line of 8 / 4 = 2.
    axis.ink = {2, 2, 1, 2, 2, 0};
    EXPECT_DOUBLE_EQ(scoreAxisGrid(axis, foundGrid(0, 2, 3, 2)).edges, 0.5);
}

// The glyphs sit alike in cells of their own pitch, and drift by a line
// per cell in cells a line short.
TEST(GridScore, PlacementOfThePiecesInTheirWindows) {
    const ScoreAxis axis = drawnAxis(".0....1....2....");
    EXPECT_DOUBLE_EQ(scoreAxisGrid(axis, foundGrid(0, 5, 5, 3)).placement, 0);
    // Cells of 4: piece 0 begins 1 line into its cell, 1 two, 2 three; from
    // the end 2, 1, 0. No offset holds more than a third.
    EXPECT_DOUBLE_EQ(scoreAxisGrid(axis, foundGrid(0, 4, 4, 4)).placement, 1 - 1.0 / 3);
}

// Two glyphs in one window, with paper between them.
TEST(GridScore, WindowsWhoseInkFallsInTwo) {
    const ScoreAxis axis = drawnAxis("00.11.22.33");
    AxisScore s = scoreAxisGrid(axis, foundGrid(0, 2, 3, 4));
    EXPECT_EQ(s.split, 0);
    s = scoreAxisGrid(axis, foundGrid(0, 5, 6, 2));
    EXPECT_EQ(s.splitWindows, 2);
    EXPECT_DOUBLE_EQ(s.split, 1.0);
    // One window of three that falls in two is chance: windows 0-4 (split),
    // 6-10 and 12-16 (one piece each).
    const ScoreAxis chance = drawnAxis("00.11.222.....333");
    s = scoreAxisGrid(chance, foundGrid(0, 5, 6, 3));
    EXPECT_EQ(s.splitWindows, 1);
    EXPECT_DOUBLE_EQ(s.splitShare, 1.0 / 3);
    EXPECT_EQ(s.split, 0);
    // Two of three: a third of the way from chance to all.
    s = scoreAxisGrid(drawnAxis("00.11.22.33.44"), foundGrid(0, 5, 6, 3));
    EXPECT_EQ(s.splitWindows, 2);
    EXPECT_DOUBLE_EQ(s.split, 2 * 2.0 / 3 - 1);
    // Pieces that overlap in a window are one glyph.
    EXPECT_EQ(scoreAxisGrid(drawnAxis("0000"), foundGrid(0, 4, 4, 1)).splitWindows, 0);
}

// Two rows of glyphs that touch, each with its last line nearly blank: a
// window of both has that line in its middle.
TEST(GridScore, NearlyBlankLinesInsideTheWindows) {
    ScoreAxis axis;
    axis.ink = {8, 12, 8, 1, 8, 12, 8, 0};
    // Windows of 4: inner lines 1-2 hold 12 + 12 and 8 + 8, the mean line
    // 57 / 4: none nearly blank.
    EXPECT_DOUBLE_EQ(scoreAxisGrid(axis, foundGrid(0, 4, 4, 2)).innerGap, 0);
    // One window of 8: line 3 holds 1 against a mean of 57 / 8.
    EXPECT_DOUBLE_EQ(scoreAxisGrid(axis, foundGrid(0, 8, 8, 1)).innerGap, 1 - 4 * 8.0 / 57);
    // Line 7, blank, is the window's last: no gap inside.
    axis.ink[3] = 8;
    EXPECT_DOUBLE_EQ(scoreAxisGrid(axis, foundGrid(0, 8, 8, 1)).innerGap, 0);
}

TEST(GridScore, StrayMarksAndLargePiecesWeighLittle) {
    // A mark of 2 pixels is left out; the 100-pixel piece weighs as the
    // median piece (9 pixels). The two glyphs over lines 0-2 are one span
    // down, of both their weights; across, each piece is a span of its own.
    std::vector<InkComponent> pieces = {{0, 0, 2, 2, 9}, {0, 4, 1, 4, 2}, {4, 0, 6, 2, 9}, {0, 6, 30, 9, 100}};
    const ScoreAxis rows = scoreAxisOf(pieces, std::vector<uint64_t>(10, 1), true);
    ASSERT_EQ(rows.pieces.size(), 2u);
    EXPECT_EQ(rows.totalWeight, 27u);
    EXPECT_EQ((std::vector<int64_t>{rows.pieces[0].first, rows.pieces[0].last, rows.pieces[0].pieces}),
              (std::vector<int64_t>{0, 2, 2}));
    EXPECT_EQ(rows.pieces[0].weight, 18u);
    EXPECT_EQ((std::vector<int64_t>{rows.pieces[1].first, rows.pieces[1].last, rows.pieces[1].pieces}),
              (std::vector<int64_t>{6, 9, 1}));
    EXPECT_EQ(rows.pieces[1].weight, 9u);
    const ScoreAxis columns = scoreAxisOf(pieces, std::vector<uint64_t>(31, 1), false);
    ASSERT_EQ(columns.pieces.size(), 3u);
    EXPECT_EQ(columns.totalWeight, 27u);
    EXPECT_EQ(columns.pieces[2].first, 4);
    EXPECT_EQ(columns.pieces[2].last, 6);
}

// Pieces over the same lines, scored as one span, still count one by one
// where a window's edge cuts them.
TEST(GridScore, PiecesOfOneSpanAreCountedEachWhereCut) {
    const std::vector<InkComponent> pieces = {{0, 2, 2, 5, 8}, {4, 2, 6, 5, 8}, {8, 2, 10, 5, 8}};
    const ScoreAxis rows = scoreAxisOf(pieces, std::vector<uint64_t>(8, 1), true);
    ASSERT_EQ(rows.pieces.size(), 1u);
    // Windows of 4 lines from line 0: lines 2-5 cross the edge at line 4.
    const AxisScore score = scoreAxisGrid(rows, foundGrid(0, 4, 4, 2));
    EXPECT_EQ(score.cutPieces, 3);
    EXPECT_DOUBLE_EQ(score.cut, 1.0);
}

// Only pieces a window could hold count: piece 1 (5 lines) is longer than
// the windows of 4 and cut by every phase; piece 2 (2 lines) straddles the
// edge at line 8 of cells from 0, not of cells from 1.
TEST(GridScore, PiecesCutWithinALength) {
    const ScoreAxis axis = drawnAxis("11111..22....3..");
    EXPECT_EQ(piecesCutWithin(axis, foundGrid(0, 4, 4, 4), 4), 1);
    EXPECT_EQ(piecesCutWithin(axis, foundGrid(1, 4, 4, 4), 4), 0);
    // Counted up to a longer length, the long piece counts too.
    EXPECT_EQ(piecesCutWithin(axis, foundGrid(0, 4, 4, 4), 5), 2);
    EXPECT_EQ(piecesCutWithin(axis, foundGrid(1, 4, 4, 4), 5), 1);
}

TEST(GridScore, PriorsFavourTheFontsPeopleDraw) {
    const AxisGrid rows16 = foundGrid(0, 16, 16, 16), columns16 = foundGrid(0, 8, 8, 16);
    const AxisGrid rows17 = foundGrid(0, 16, 16, 17), columns17 = foundGrid(0, 8, 8, 17);
    // 16 a row, 256 in all.
    EXPECT_DOUBLE_EQ(priorCost(rows16, columns16), -0.04);
    EXPECT_DOUBLE_EQ(priorCost(rows17, columns17), 0);
    // Cells three times as tall as wide, or flatter than square.
    EXPECT_DOUBLE_EQ(priorCost(foundGrid(0, 24, 24, 3), foundGrid(0, 8, 8, 5)), 0.02);
    EXPECT_DOUBLE_EQ(priorCost(foundGrid(0, 6, 6, 3), foundGrid(0, 8, 8, 5)), 0.02);
}

// Cells of a shape people draw, but of a size few do: a fifth as much
// again. 15 cells in 3 rows of 5 take no bonus for their count.
TEST(GridScore, PriorsDoubtCellsTooSmallOrTooLargeForGlyphs) {
    const AxisGrid columns = foundGrid(0, 8, 8, 5);
    // Cells of 8 x 12 and the largest and smallest of the usual sizes.
    EXPECT_DOUBLE_EQ(priorCost(foundGrid(0, 12, 12, 3), columns), 0);
    EXPECT_DOUBLE_EQ(priorCost(foundGrid(0, 32, 32, 3), foundGrid(0, 32, 32, 5)), 0);
    EXPECT_DOUBLE_EQ(priorCost(foundGrid(0, 5, 5, 3), foundGrid(0, 3, 3, 5)), 0);
    // 20 x 40: too tall; 3 x 4: too short; 2 x 5: too narrow.
    EXPECT_DOUBLE_EQ(priorCost(foundGrid(0, 40, 40, 3), foundGrid(0, 20, 20, 5)), 0.01);
    EXPECT_DOUBLE_EQ(priorCost(foundGrid(0, 4, 4, 3), foundGrid(0, 3, 3, 5)), 0.01);
    EXPECT_DOUBLE_EQ(priorCost(foundGrid(0, 5, 5, 3), foundGrid(0, 2, 2, 5)), 0.01);
    // 40 x 40: too large both ways, yet doubted once.
    EXPECT_DOUBLE_EQ(priorCost(foundGrid(0, 40, 40, 3), foundGrid(0, 40, 40, 5)), 0.01);
}

// Ink per line of two glyph rows of 8 lines that touch, each leaving its
// last line light, and of one glyph row of 16 lines (blank above its
// capitals, a light descender below): windows of 16 that stack the two
// rows look alike in their halves, the tall glyph's do not.
TEST(GridScore, GlyphRowsStackedInAWindowRepeat) {
    const std::vector<uint64_t> row = {30, 28, 40, 42, 44, 40, 36, 8};
    std::vector<uint64_t> stacked;
    for (int k = 0; k < 4; ++k) stacked.insert(stacked.end(), row.begin(), row.end());
    const std::vector<uint64_t> tall = {0, 2, 50, 50, 48, 46, 50, 60, 50, 44, 50, 60, 6, 4, 1, 0};
    EXPECT_GT(repeatedRows(stacked, foundGrid(0, 16, 16, 2)), 0.9);
    EXPECT_LT(repeatedRows(tall, foundGrid(0, 16, 16, 1)), kRepeatFrom);
    // Windows of one glyph row hold nothing to repeat.
    EXPECT_EQ(repeatedRows(stacked, foundGrid(0, 8, 8, 4)), 0);
}

// The score reads it for rows only, as a cost that grows with it.
TEST(GridScore, RepeatingRowsCostTheRowsGrid) {
    ScoreAxis axis;
    const std::vector<uint64_t> row = {30, 28, 40, 42, 44, 40, 36, 8};
    for (int k = 0; k < 4; ++k) axis.ink.insert(axis.ink.end(), row.begin(), row.end());
    for (int64_t k = 0; k < 4; ++k) axis.pieces.push_back({8 * k, 8 * k + 6, 10}), axis.totalWeight += 10;
    const AxisGrid twoRows = foundGrid(0, 16, 16, 2);
    const AxisScore across = scoreAxisGrid(axis, twoRows);
    axis.rows = true;
    const AxisScore down = scoreAxisGrid(axis, twoRows);
    EXPECT_EQ(across.repeat, 0);
    EXPECT_GT(down.repeat, 0.5);
    EXPECT_GT(down.total(), across.total());
}

}  // namespace
