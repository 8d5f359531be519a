#include "grid/repeat_grids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using Windows = std::tuple<int64_t, int64_t, int64_t, int64_t>;  // start, size, pitch, count

std::vector<Windows> windowsOf(const std::vector<AxisGrid>& grids) {
    std::vector<Windows> out;
    for (const AxisGrid& g : grids) out.emplace_back(g.start, g.size, g.pitch, g.count);
    return out;
}

// 24 lines at a pitch of 6, each period's ink from `period`, in `bands`
// bands alike.
BandProfile periodic(const std::vector<uint32_t>& period, int64_t bands) {
    BandProfile profile{24, bands, {}};
    for (int64_t b = 0; b < bands; ++b)
        for (size_t i = 0; i < 24; ++i) profile.ink.push_back(period[i % period.size()]);
    return profile;
}

const std::vector<uint32_t> kSpaced = {0, 3, 3, 3, 3, 0};  // glyphs on lines 1-4 of 6
const std::vector<uint32_t> kWhole = {1, 3, 3, 3, 3, 2};   // no line blank

TEST(RepeatGrids, ThePitchesTheInkRepeatsAt) {
    const std::vector<uint64_t> ink = periodic(kSpaced, 1).total();
    const std::vector<int64_t> pitches = repeatingPitches(ink, 4, 12, 3);
    ASSERT_FALSE(pitches.empty());
    EXPECT_EQ(pitches[0], 6);  // its multiples repeat as well, and come after it
    EXPECT_NE(std::find(pitches.begin(), pitches.end(), 12), pitches.end());
    // Only local peaks: 7 repeats worse than 6 beside it.
    EXPECT_EQ(std::find(pitches.begin(), pitches.end(), 7), pitches.end());
    EXPECT_EQ(repeatingPitches(ink, 4, 12, 1).size(), 1u);
}

// Two inked lines and two blank, six times: the ink repeats exactly at 4,
// 8 and 12, a third as well at an odd pitch, and not at all at 6 or 10.
// Only the peaks count, however many are asked for.
TEST(RepeatGrids, OnlyThePeaksOfRepetition) {
    std::vector<uint64_t> ink;
    for (int k = 0; k < 6; ++k) ink.insert(ink.end(), {2, 2, 0, 0});
    EXPECT_EQ(repeatingPitches(ink, 4, 12, 10), (std::vector<int64_t>{4, 8, 12}));
}

TEST(RepeatGrids, LinesBlankInEveryCellAreTheGap) {
    // Offsets 5 and 0 blank: windows of lines 1-4, 7-10, ...
    EXPECT_EQ(windowsOf(foldedGrids(periodic(kSpaced, 1), 6)), (std::vector<Windows>{Windows(1, 4, 6, 4)}));
}

TEST(RepeatGrids, WithoutAGapWholeCellsAtTheLightestLines) {
    // Offset 0 lightest, then 5: cells from there or the line after.
    const std::vector<AxisGrid> grids = foldedGrids(periodic(kWhole, 1), 6);
    const std::vector<Windows> w = windowsOf(grids);
    EXPECT_EQ(w, (std::vector<Windows>{Windows(0, 6, 6, 4), Windows(-5, 6, 6, 5), Windows(-1, 6, 6, 5),
                                       Windows(0, 6, 6, 4)}));
    for (const AxisGrid& g : grids) EXPECT_TRUE(g.wholeCells);
}

// A title across the gap in one band of eight hides no gap; in one of two
// it may be glyphs that touch, and the cells are whole.
TEST(RepeatGrids, ATitleInOneBandOfEight) {
    BandProfile ink = periodic(kSpaced, 8);
    ink.ink[0] = ink.ink[5] = 1;  // band 0, lines 0 and 5
    std::vector<Windows> w = windowsOf(foldedGrids(ink, 6));
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w[0], Windows(1, 4, 6, 4));
    // Nearly blank only: whole cells stay open too.
    EXPECT_NE(std::find(w.begin(), w.end(), Windows(0, 6, 6, 4)), w.end());
    ink = periodic(kSpaced, 2);
    ink.ink[0] = ink.ink[5] = 1;
    w = windowsOf(foldedGrids(ink, 6));
    EXPECT_EQ(std::find(w.begin(), w.end(), Windows(1, 4, 6, 4)), w.end());
    EXPECT_NE(std::find(w.begin(), w.end(), Windows(0, 6, 6, 4)), w.end());
}

}  // namespace
