#include "grid/grid_candidates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "grids.h"

namespace {

using Windows = std::tuple<int64_t, int64_t, int64_t, int64_t>;  // start, size, pitch, count

std::vector<Windows> windowsOf(const std::vector<AxisCandidate>& list) {
    std::vector<Windows> out;
    for (const AxisCandidate& c : list) out.emplace_back(c.grid.start, c.grid.size, c.grid.pitch, c.grid.count);
    return out;
}

bool has(const std::vector<Windows>& list, Windows w) { return std::find(list.begin(), list.end(), w) != list.end(); }

// 24 lines, ink on lines 2-21 (glyphs of 7 lines at a pitch of 8 from 2,
// the last cut short by the edge of the ink).
std::vector<uint64_t> inkOf24() {
    std::vector<uint64_t> ink(24, 0);
    for (int64_t i = 2; i <= 21; ++i)
        if ((i - 2) % 8 < 7) ink[static_cast<size_t>(i)] = 3;
    return ink;
}

TEST(GridCandidates, FromTheRulesAndEverySignal) {
    const std::vector<uint64_t> ink = inkOf24();
    const std::vector<AxisCandidate> list = axisCandidates(foundGrid(2, 7, 8, 3), {}, ink, 24, {});
    const std::vector<Windows> w = windowsOf(list);
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(list[0].fromRules);
    EXPECT_EQ(w[0], Windows(2, 7, 8, 3));
    EXPECT_EQ(list[0].grid.inkCells, 3);
    // The pitch doubled and halved.
    EXPECT_TRUE(has(w, Windows(2, 15, 16, 2)));
    // Halved, its last window (lines 22-24) holds no ink: margin, left out.
    EXPECT_TRUE(has(w, Windows(2, 3, 4, 5)));
    // Its windows a line wider, after their last line or before their first.
    EXPECT_TRUE(has(w, Windows(2, 8, 8, 3)));
    EXPECT_TRUE(has(w, Windows(1, 8, 8, 3)));
    // Whole cells over the sheet's 24 lines and over the ink's 20.
    for (int64_t pitch : {4, 6, 8, 12, 24}) EXPECT_TRUE(has(w, Windows(0, pitch, pitch, 24 / pitch))) << pitch;
    for (int64_t pitch : {4, 5, 10, 20}) EXPECT_TRUE(has(w, Windows(2, pitch, pitch, 20 / pitch))) << pitch;
    EXPECT_FALSE(has(w, Windows(0, 3, 3, 8)));  // cells of 3 lines hold no glyph
    for (size_t i = 1; i < list.size(); ++i) EXPECT_FALSE(list[i].fromRules);
}

// Whole cells over the sheet take in its margin as blank cells; they are
// left out at either end. The rules' own grid keeps its blank cells.
TEST(GridCandidates, BlankCellsAtTheEndsAreMargin) {
    std::vector<uint64_t> ink(24, 0);
    for (size_t i = 9; i < 15; ++i) ink[i] = 2;
    const std::vector<Windows> w = windowsOf(axisCandidates(foundGrid(0, 8, 8, 3), {}, ink, 24, {}));
    EXPECT_EQ(w[0], Windows(0, 8, 8, 3));
    EXPECT_TRUE(has(w, Windows(8, 8, 8, 1)));
    EXPECT_TRUE(has(w, Windows(8, 4, 4, 2)));  // cells of 4: 8-11 and 12-15 hold ink
    EXPECT_EQ(std::count(w.begin(), w.end(), Windows(0, 8, 8, 3)), 1);
}

TEST(GridCandidates, GivenValuesRuleOutTheRest) {
    const std::vector<uint64_t> ink = inkOf24();
    AxisGiven given;
    given.pitch = 8;
    for (const AxisCandidate& c : axisCandidates(foundGrid(2, 7, 8, 3), {}, ink, 24, given))
        EXPECT_EQ(c.grid.pitch, 8);
    given.size = 8;
    const std::vector<Windows> w = windowsOf(axisCandidates(foundGrid(2, 7, 8, 3), {}, ink, 24, given));
    // The rules' windows a line wider are cells of 8 as given, after their
    // last line or before their first; then whole cells over the sheet.
    EXPECT_EQ(w, (std::vector<Windows>{Windows(2, 8, 8, 3), Windows(1, 8, 8, 3), Windows(0, 8, 8, 3)}));
}

TEST(GridCandidates, AGivenCountFarPastTheSheet) {
    const std::vector<uint64_t> ink = inkOf24();
    EXPECT_EQ(inkedWindows(foundGrid(2, 7, 8, 2000000000), ink), 3);
    AxisGiven given;
    given.count = 2000000000;
    const std::vector<AxisCandidate> list = axisCandidates(foundGrid(2, 7, 8, 2000000000), {}, ink, 24, given);
    ASSERT_EQ(list.size(), 1u);  // only the rules' grid keeps the given count
    EXPECT_EQ(list[0].grid.inkCells, 3);
}

TEST(GridCandidates, InkedWindows) {
    const std::vector<uint64_t> ink = inkOf24();
    // Windows 0-7 (ink from 2), 8-15, 16-23: all inked; past the sheet none.
    EXPECT_EQ(inkedWindows(foundGrid(0, 8, 8, 3), ink), 3);
    EXPECT_EQ(inkedWindows(foundGrid(16, 8, 8, 3), ink), 1);
    // Lines 9, 17 are blank: windows of a line there hold nothing.
    EXPECT_EQ(inkedWindows(foundGrid(9, 1, 8, 2), ink), 0);
    // Windows -6 to -3 and -2 to 1 lie before the ink, 22 to 25 after it.
    const InkedWindows some = inkedWindowsOf(foundGrid(-6, 4, 4, 10), ink);
    EXPECT_EQ(some.count, 5);
    EXPECT_EQ(some.first, 2);
    EXPECT_EQ(some.last, 6);
    // Two billion windows of one line pitch, each far larger than the sheet:
    // those from 0 to 1,290,000,021 begin by line 21 and so hold ink.
    const InkedWindows huge = inkedWindowsOf(foundGrid(-1290000000, 2147483647, 1, 2100000000), ink);
    EXPECT_EQ(huge.count, 1290000022);
    EXPECT_EQ(huge.first, 0);
    EXPECT_EQ(huge.last, 1290000021);
    EXPECT_EQ(inkedWindowsOf(foundGrid(9, 1, 8, 2), ink).first, -1);
    EXPECT_EQ(wholeCells(2, 10, 2, ink).inkCells, 2);
    EXPECT_TRUE(wholeCells(2, 10, 2, ink).wholeCells);
}

// The pitches the ink repeats at give grids, seen in the bands of the
// other direction; seen as one band, only between lines blank across it.
TEST(GridCandidates, FromTheRepetitionOfTheInk) {
    // 24 lines, no line blank: at a pitch of 6, offset 0 is the lightest.
    std::vector<uint64_t> ink(24);
    for (size_t i = 0; i < 24; ++i) ink[i] = i % 6 == 0 ? 1 : 3;
    BandProfile bands{24, 8, {}};
    for (int b = 0; b < 8; ++b)
        for (const uint64_t line : ink) bands.ink.push_back(static_cast<uint32_t>(line));
    // Cells from line 1 (the line after the lightest): whole cells over the
    // sheet or its ink never begin there.
    const Windows afterLightest(-5, 6, 6, 5);
    EXPECT_TRUE(has(windowsOf(withRepetition({}, ink, {}, bands)), afterLightest));
    EXPECT_FALSE(has(windowsOf(withRepetition({}, ink, {}, {})), afterLightest));
    // Lines blank across the sheet: windows between them, from one band.
    for (size_t i = 0; i < 24; ++i) ink[i] = i % 6 == 0 || i % 6 == 5 ? 0 : 3;
    EXPECT_TRUE(has(windowsOf(withRepetition({}, ink, {}, {})), Windows(1, 4, 6, 4)));
}

}  // namespace
