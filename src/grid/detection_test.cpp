/*
 * Checks grid detection on two levels: FontSheet's row and column methods on small drawn sheets,
 * and the profile functions directly on flags. The sheet tests build profiles, then find the ink
 * bounds, and only then detect, because the phase search begins from the gridTop or gridLeft found
 * there. Output is captured so that the messages are compared along with the measured values.
 */
#include "grid/detection.h"

#include <gtest/gtest.h>

#include "capture.h"
#include "sheet_art.h"

namespace {

using Ranges = std::vector<std::pair<size_t, size_t>>;

// The ink ranges include both ends, so {2, 7} is a run of 6. On failure the expected start is the
// first ink row, since the search leaves it alone.
struct DetectionCase {
    const char* name;
    size_t n;
    Ranges ink;
    uint64_t runs;
    uint32_t longest;
    int32_t pitch;
    bool found;
    int32_t start;  // grid start afterwards
};

// Rows of a sheet 32 pixels wide, ink in column 0 on the given rows.
FontSheet rowsSheet(size_t n, const Ranges& ink) {
    std::vector<std::string> art(n);
    std::vector<bool> flags = inkRanges(n, ink);
    for (size_t r = 0; r < n; ++r) art[r] = flags[r] ? "." : "x";
    return sheetFromArt(art, 32);
}

// With four runs in 40 rows the pitch is 10 and two separators are tested. From start 3,
// candidates 6 to 3 meet ink on rows 15 to 12, while 2 finds rows 11 and 21 blank. The stray line
// makes the search begin at 0, so it tries only 3 to 0, which meet ink on rows 12 to 9; the offset
// 5 that would fit is out of reach.
TEST(Detection, RowExamples) {
    const std::vector<DetectionCase> cases = {
        {"three runs, start stays", 30, {{2, 7}, {12, 17}, {22, 27}}, 3, 6, 10, true, 2},
        {"four runs, start 3 moves to 2", 40, {{3, 7}, {12, 17}, {22, 27}, {32, 37}}, 4, 6, 10, true, 2},
        {"four runs, start 1 moves to 2", 40, {{1, 7}, {12, 17}, {22, 27}, {32, 37}}, 4, 7, 10, true, 2},
        {"two runs test no separator", 20, {{2, 7}, {12, 17}}, 2, 6, 10, true, 5},
        {"run reaching the end counts whole", 20, {{1, 5}, {10, 19}}, 2, 10, 10, true, 4},
        {"all blank: one run of N", 12, {}, 1, 12, 12, true, 12},
        {"remainder dropped from the pitch", 130,
         {{3, 12}, {19, 28}, {35, 44}, {51, 60}, {67, 76}, {83, 92}, {99, 108}, {115, 124}},
         8, 10, 16, true, 3},
        {"stray line above the first row", 40, {{0, 0}, {5, 12}, {15, 22}, {25, 32}}, 4, 8, 10, false, 0},
        {"separators past the end", 40, {{30, 30}, {33, 33}, {36, 36}, {39, 39}}, 4, 1, 10, false, 30},
    };
    for (const DetectionCase& c : cases) {
        FontSheet sheet = rowsSheet(c.n, c.ink);
        ASSERT_TRUE(sheet.buildRowProfile()) << c.name;
        ASSERT_TRUE(sheet.buildColumnProfile());
        sheet.findInkBounds();
        uint32_t height = 0;
        int32_t pitch = 0;
        uint64_t runs = 0;
        bool found = false;
        Captured io = capture([&] { found = sheet.detectRowGrid(height, pitch, runs); });
        // The measurements are checked for failed cases too, because they are written before the
        // phase search can fail.
        EXPECT_EQ(runs, c.runs) << c.name;
        EXPECT_EQ(height, c.longest) << c.name;
        EXPECT_EQ(pitch, c.pitch) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_EQ(sheet.gridTop, c.start) << c.name;
        if (found) {
            EXPECT_EQ(io.out, "") << c.name;
            char trace[160];
            std::snprintf(trace, sizeof trace, "RasterY: %d, rows: %d, charheight: %d, rowspacing %d\n",
                          c.pitch, static_cast<int>(c.runs), static_cast<int>(c.longest),
                          c.pitch - static_cast<int>(c.longest));
            EXPECT_EQ(io.err, trace) << c.name;
        } else {
            EXPECT_EQ(io.out, "no row spacing found\n") << c.name;
            EXPECT_EQ(io.err, "no row spacing found\n") << c.name;
        }
    }
}

// The start moves from 2 to 5 here, but the trace carries only the sizes: 20 / 2 = 10 for the
// pitch and 10 - 6 = 4 for the spacing.
TEST(Detection, TwoRunsTraceCarriesTheMeasuredValues) {
    FontSheet sheet = rowsSheet(20, {{2, 7}, {12, 17}});
    sheet.buildRowProfile();
    sheet.buildColumnProfile();
    sheet.findInkBounds();
    uint32_t h;
    int32_t pitch;
    uint64_t runs;
    Captured io = capture([&] { sheet.detectRowGrid(h, pitch, runs); });
    EXPECT_EQ(io.err, "RasterY: 10, rows: 2, charheight: 6, rowspacing 4\n");
}

TEST(Detection, Columns) {
    // Glyphs 3 wide at pitch 8 on a 32-pixel sheet, first ink in column 2.
    FontSheet sheet = sheetFromArt({"", "..xxx.....xxx.....xxx.....xxx"}, 32);
    ASSERT_TRUE(sheet.buildRowProfile());
    ASSERT_TRUE(sheet.buildColumnProfile());
    sheet.findInkBounds();
    uint32_t width = 0;
    int32_t pitch = 0;
    uint64_t columns = 0;
    Captured io = capture([&] { EXPECT_TRUE(sheet.detectColumnGrid(width, pitch, columns)); });
    EXPECT_EQ(width, 3u);
    EXPECT_EQ(columns, 4u);
    // All 32 columns count, including the three blank ones after the last glyph: 32 / 4 = 8.
    EXPECT_EQ(pitch, 8);
    // Candidates 5, 4 and 3 meet ink at line 12, 11 or 10; 2 is the first to pass.
    EXPECT_EQ(sheet.gridLeft, 2);
    EXPECT_EQ(io.err, "RasterX: 8, columns: 4, charwidth: 3, colspacing 5\n");
}

// Four runs give pitch 8, and the single ink column at 0 sets the start. Candidates 3 to 0 meet
// ink at columns 10 to 7, and the search ends before going negative.
TEST(Detection, ColumnFailureMessage) {
    FontSheet sheet = sheetFromArt({"x....xxxxxxxx..xxxxxxxx..xxxxxxx"}, 32);
    sheet.buildColumnProfile();
    sheet.findInkBounds();
    uint32_t width;
    int32_t pitch;
    uint64_t columns;
    bool found = true;
    Captured io = capture([&] { found = sheet.detectColumnGrid(width, pitch, columns); });
    EXPECT_FALSE(found);
    EXPECT_EQ(io.out, "no column spacing found\n");
    EXPECT_EQ(io.err, "no column spacing found\n");
}

TEST(SeparatorsAreBlank, IndexRules) {
    const std::vector<bool> flags = profile("xx.xx.xx.x");  // blank at 2, 5, 8
    EXPECT_TRUE(separatorsAreBlank(flags, 2, 7, 3));         // two runs: nothing tested
    EXPECT_TRUE(separatorsAreBlank(flags, 4, 0, 3));         // 2 and 5; 8 (last) untested
    EXPECT_FALSE(separatorsAreBlank(flags, 4, 1, 3));        // 3 is ink
    EXPECT_FALSE(separatorsAreBlank(flags, 5, 3, 3));        // 5, 8, then 11 is past the end
}

// The three profiles end a run in different ways: only at the end of the flags, only at a blank,
// and once each way. In the last one the final run of 1 must not replace the longest, 4.
TEST(MeasureInkRuns, StateMachine) {
    uint64_t count;
    uint32_t longest;
    measureInkRuns(profile("x"), count, longest);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(longest, 1u);
    measureInkRuns(profile("..xx..xxx."), count, longest);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(longest, 3u);
    measureInkRuns(profile("xxxx.x"), count, longest);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(longest, 4u);
}

TEST(AlignGridPhase, NeverBelowZero) {
    // Ink at 0-1 and 4-5, 8-9: pitch 4, three runs; only the separator before
    // cell 1 is tested. From start 0 the candidates are 3, 2, 1, 0: at 3 line 6
    // is blank, so 3 wins.
    std::vector<bool> flags = profile("xx..xx..xx..");
    int32_t start = 0;
    EXPECT_TRUE(alignGridPhase(flags, start, 4, 3));
    EXPECT_EQ(start, 3);
    // Nothing passes: start stays.
    flags = profile("xxxxxxxxxxx.");
    start = 1;
    EXPECT_FALSE(alignGridPhase(flags, start, 4, 3));
    EXPECT_EQ(start, 1);
    // One run: untouched.
    start = 7;
    EXPECT_TRUE(alignGridPhase(flags, start, 4, 1));
    EXPECT_EQ(start, 7);
}

}  // namespace
