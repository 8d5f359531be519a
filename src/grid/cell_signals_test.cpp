#include "grid/cell_signals.h"

#include <gtest/gtest.h>

namespace {

// Ink counts per line of one band, from a list.
BandProfile counts(const std::vector<uint32_t>& ink) { return singleBand(ink); }

// Bands side by side: ink[band][line].
BandProfile bands(const std::vector<std::vector<uint32_t>>& ink) {
    BandProfile profile{static_cast<int64_t>(ink[0].size()), static_cast<int64_t>(ink.size()), {}};
    for (const auto& band : ink) profile.ink.insert(profile.ink.end(), band.begin(), band.end());
    return profile;
}

// A glyph's ink per line, repeated `cells` times at its own height.
std::vector<uint32_t> repeated(const std::vector<uint32_t>& glyph, int cells) {
    std::vector<uint32_t> out;
    for (int k = 0; k < cells; ++k) out.insert(out.end(), glyph.begin(), glyph.end());
    return out;
}

TEST(CellSignals, SeparatorShare) {
    struct Case {
        const char* name;
        BandProfile profile;
        CellRun cells;
        double last, first;
    };
    const std::vector<Case> cases = {
        // Three cells of 4 whose last line is always blank.
        {"blank line on the right", counts({2, 3, 3, 0, 1, 2, 2, 0, 4, 4, 1, 0}), {0, 4, 3}, 1.0, 0.0},
        {"blank line on the left", counts({0, 2, 3, 3, 0, 1, 2, 2, 0, 4, 4, 1}), {0, 4, 3}, 0.0, 1.0},
        // Band 0: cell 0 ends blank, cell 1 not; band 1: cell 0 not, cell 1
        // holds no ink and does not count: 1 of 3.
        {"dense, per cell", bands({{2, 3, 3, 0, 1, 2, 2, 1}, {2, 3, 3, 1, 0, 0, 0, 0}}), {0, 4, 2},
         1.0 / 3, 0.0},
        // Half the pitch: the cells [2,3] [3,0] [1,2] [2,0] end blank in 2 of 4.
        {"half the pitch", counts({2, 3, 3, 0, 1, 2, 2, 0}), {0, 2, 4}, 0.5, 0.0},
        // Lines before the profile are blank: the first cell starts a line
        // early, so both cells begin with a blank line and end with ink.
        {"cells from before the edge", counts({2, 3, 0, 5, 1, 0}), {-1, 3, 2}, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(separatorShare(c.profile, c.cells, true), c.last) << c.name;
        EXPECT_DOUBLE_EQ(separatorShare(c.profile, c.cells, false), c.first) << c.name;
    }
}

TEST(CellSignals, SeparatorContrastPicksTheCellBoundary) {
    // Two bands of cells of 4 lines: line 3 blank in every inked cell, line
    // 0 in one of four, lines 1 and 2 never: shares 0.25, 0, 0, 1; the
    // median (the upper of the middle two, 0.25) leaves 0.75.
    const BandProfile profile =
        bands({{1, 2, 2, 0, 0, 1, 1, 0}, {3, 1, 1, 0, 2, 2, 2, 0}});
    const SeparatorContrast at4 = separatorContrast(profile, {0, 4, 2});
    EXPECT_DOUBLE_EQ(at4.share, 1.0);
    EXPECT_TRUE(at4.lastLine);
    EXPECT_DOUBLE_EQ(at4.contrast, 0.75);
    // At a pitch of 2 every other cell ends inside a glyph: shares of lines
    // 0 and 1 over the 8 inked cells are 1/8 and 4/8; the contrast is 0.
    const SeparatorContrast at2 = separatorContrast(profile, {0, 2, 4});
    EXPECT_DOUBLE_EQ(at2.share, 0.5);
    EXPECT_DOUBLE_EQ(at2.contrast, 0.0);
}

// Glyphs of 6 lines whose ink fills lines 1 to 4 ({0, 1, 3, 3, 2, 0}): at
// their own pitch every cell agrees; one line shorter, each cell row slips
// by a line against the one before.
TEST(CellSignals, PlacementTellsThePitchFromOneLineShorter) {
    const std::vector<uint32_t> glyph = {0, 1, 3, 3, 2, 0};
    struct Case {
        const char* name;
        int cells;
        CellRun run;
        double agreement;
    };
    const std::vector<Case> cases = {
        {"2 cells, own pitch", 2, {0, 6, 2}, 1.0},
        // Cell 1 = lines 5-9: first ink at line 7 (offset 2), last at 9
        // (offset 4, cut off); firsts {1, 2}, lasts {4, 4}: (1 + 2) / 4.
        {"2 cells, one line short", 2, {0, 5, 2}, 0.75},
        {"3 cells, own pitch", 3, {0, 6, 3}, 1.0},
        // Cell 2 = lines 10-14: first ink line 13 (offset 3), last 14 (4);
        // firsts {1, 2, 3}, lasts {4, 4, 4}: (1 + 3) / 6.
        {"3 cells, one line short", 3, {0, 5, 3}, 4.0 / 6},
        // One line longer: cell 1 = lines 7-13, first ink 7 (offset 0),
        // last 10 (3); firsts {1, 0}, lasts {4, 3}: (1 + 1) / 4.
        {"2 cells, one line long", 2, {0, 7, 2}, 0.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(placementAgreement(counts(repeated(glyph, c.cells)), c.run), c.agreement)
            << c.name;
}

TEST(CellSignals, PeriodMatch) {
    const std::vector<uint64_t> ink = {1, 5, 5, 0, 1, 5, 5, 0};
    EXPECT_DOUBLE_EQ(periodMatch(ink, 4), 1.0);
    // Pairs (1,5) (5,0) (5,1) (0,5) (1,5) (5,0): smaller 3, larger 30.
    EXPECT_DOUBLE_EQ(periodMatch(ink, 2), 0.1);
    EXPECT_DOUBLE_EQ(periodMatch(ink, 8), 0.0);
}

TEST(CellSignals, RuleLines) {
    struct Case {
        const char* name;
        std::vector<uint64_t> ink;
        int64_t across;
        bool found;
        int64_t first, width, pitch, count;
    };
    const std::vector<Case> cases = {
        {"rules of one line", {20, 3, 5, 2, 20, 4, 1, 2, 20}, 20, true, 0, 1, 4, 3},
        {"rules of two lines", {20, 20, 1, 2, 1, 20, 20, 2, 4, 2, 20, 20}, 20, true, 0, 2, 5, 3},
        // The edge leaves one line of the last two-line rule: three rules.
        {"a rule cut by the edge", {20, 20, 1, 2, 1, 20, 20, 2, 4, 2, 20, 20, 1, 2, 1, 20}, 20, true, 0, 2, 5, 3},
        // A glyph row runs along the middle rule: it is still one of them.
        {"a glyph along a rule", {20, 3, 5, 2, 20, 19, 1, 2, 20}, 20, true, 0, 1, 4, 3},
        // A title line at 3/4 of the extent is not full enough... with no
        // second line at its spacing it is no grid either.
        {"a title line", {0, 14, 0, 3, 5, 2, 4, 1, 3}, 20, false, 0, 0, 0, 0},
        // Dense glyph lines: none near full.
        {"dense glyphs", {10, 12, 10, 2, 10, 12, 10, 2}, 20, false, 0, 0, 0, 0},
        // Full lines with full lines between them are a glyph's edges, not
        // rules with glyphs between.
        {"heavy glyphs", {20, 18, 18, 20, 18, 18, 20}, 20, false, 0, 0, 0, 0},
        // Two rules frame a single line of cells, at both ends of the ink.
        {"a frame", {0, 20, 3, 5, 2, 20, 0}, 20, true, 1, 1, 4, 2},
        // Two full lines with ink beyond them are strokes of glyphs (an
        // underline, a bar), not a frame.
        {"two full strokes among glyphs", {3, 20, 3, 5, 2, 20, 4, 1}, 20, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const RuleLines rules = findRuleLines(c.ink, c.across);
        EXPECT_EQ(rules.found, c.found) << c.name;
        if (!rules.found || !c.found) continue;
        EXPECT_EQ(rules.first, c.first) << c.name;
        EXPECT_EQ(rules.width, c.width) << c.name;
        EXPECT_EQ(rules.pitch, c.pitch) << c.name;
        EXPECT_EQ(rules.count, c.count) << c.name;
    }
}

TEST(CellSignals, ShortRuleLinesOnlyWhenAsked) {
    // Rules across a row of glyphs 8 lines tall, with strokes of 7 and 6
    // lines between them that are no rules.
    const std::vector<uint64_t> ink = {8, 3, 7, 2, 8, 4, 6, 2, 8};
    EXPECT_FALSE(findRuleLines(ink, 8).found);
    const RuleLines rules = findRuleLines(ink, 8, 6);
    ASSERT_TRUE(rules.found);
    EXPECT_EQ(rules.pitch, 4);
    EXPECT_EQ(rules.count, 3);
    EXPECT_FALSE(findRuleLines(ink, 5, 6).found);
}

TEST(CellSignals, GlyphSpan) {
    // `count` glyph rows of 4 lines (5, 6, 6, 5 pixels), 1 blank line apart.
    const auto glyphs = [](int count) {
        std::vector<uint64_t> ink;
        for (int k = 0; k < count; ++k) {
            if (k > 0) ink.push_back(0);
            ink.insert(ink.end(), {5, 6, 6, 5});
        }
        return ink;
    };
    const auto join = [](std::vector<uint64_t> a, const std::vector<uint64_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<uint64_t> sixBlank(6, 0), fiveBlank(5, 0);
    struct Case {
        const char* name;
        std::vector<uint64_t> ink;
        bool columns;
        int64_t first, last;
    };
    const std::vector<Case> cases = {
        {"no ink", {0, 0, 0}, false, 0, -1},
        {"from the first ink to the last", join({0, 0}, join(glyphs(2), {0})), false, 2, 10},
        // Lines 0 and 1-2: a pixel, then blank.
        {"a stray mark before", join({1, 0, 0}, glyphs(2)), false, 3, 11},
        {"a stray mark after", join(glyphs(2), {0, 0, 2}), false, 0, 8},
        {"three pixels are ink", join({3, 0, 0}, glyphs(2)), false, 0, 11},
        // A title of 3 lines, 6 blank ones, then 8 glyph rows (39 lines).
        {"a title above", join({3, 3, 3}, join(sixBlank, glyphs(8))), false, 9, 47},
        // Title, 6 blank, labels, 5 blank, then 16 glyph rows (79 lines).
        {"a title and labels above", join({3, 3, 3}, join(sixBlank, join({3, 3, 3}, join(fiveBlank, glyphs(16))))),
         false, 17, 95},
        // Three runs of ink are no title and labels above the rows, but may
        // be the digits of labels left of them.
        {"three runs above", join({3, 3, 0, 3, 0, 3}, join(sixBlank, glyphs(16))), false, 0, 90},
        {"three runs left", join({3, 3, 0, 3, 0, 3}, join(sixBlank, glyphs(16))), true, 12, 90},
        // A line of a glyph row whose other lines are blank is no title.
        {"one line before", join({32}, join(sixBlank, glyphs(8))), false, 0, 45},
        // Set apart, but as long as a fifth of what follows: glyph rows.
        {"too long to be a title", join({3, 3, 3}, join(sixBlank, glyphs(6))), false, 0, 37},
        // Set apart, but with as much ink as the rest: glyph rows.
        {"too heavy to be a title", join({40, 40, 40}, join(sixBlank, glyphs(8))), false, 0, 47},
    };
    for (const Case& c : cases) {
        const auto [first, last] = glyphSpan(c.ink, c.columns);
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(last, c.last) << c.name;
    }
    // Marks only, when asked: the title stays.
    const auto [first, last] = glyphSpan(join({1, 0, 0}, join({3, 3}, join(sixBlank, glyphs(8)))), false, false);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 49);
}

TEST(CellSignals, FillingPitches) {
    // 12 lines, ink to the end: the divisors of 12 from 3.
    EXPECT_EQ(fillingPitches(12, 11, 3, false), (std::vector<int64_t>{3, 4, 6, 12}));
    // Padded to 40 lines, ink up to line 33: cells up to the last ink that
    // end at most 31 lines short of 40, no further than 40.
    EXPECT_EQ(fillingPitches(40, 33, 17, true), (std::vector<int64_t>{17, 18, 19, 20, 34, 35, 36, 37, 38, 39, 40}));
}

// Cells wholly before line 0 are skipped, the one that reaches past it is not.
TEST(CellSignals, FirstCellOnSheet) {
    struct Case {
        CellRun cells;
        int64_t first;
    } cases[] = {
        {{0, 4, 5}, 0},   {{3, 4, 5}, 0},  {{-8, 4, 5}, 2}, {{-10, 4, 5}, 2},
        {{-1, 4, 5}, 0},  {{-40, 4, 5}, 5}, {{-8, 0, 5}, 0},
        {{-1'290'000'000, 1, 2'100'000'000}, 1'290'000'000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstCellOnSheet(c.cells), c.first) << c.cells.start << " " << c.cells.pitch;
}

}  // namespace
