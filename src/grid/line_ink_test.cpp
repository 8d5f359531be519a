#include "grid/line_ink.h"

#include <gtest/gtest.h>

#include "sheet_art.h"

namespace {

TEST(LineInk, FirstLastAndSpan) {
    struct Case {
        std::vector<uint64_t> ink;
        int64_t first, last, span;
    };
    const Case cases[] = {
        {{0, 0, 3, 0, 1, 0}, 2, 4, 3},
        {{5}, 0, 0, 1},
        {{0, 0}, 2, -1, 0},  // no ink: first past the end, nothing spanned
        {{}, 0, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(firstInkOf(c.ink), c.first);
        EXPECT_EQ(lastInkOf(c.ink), c.last);
        EXPECT_EQ(spanOf(c.ink), c.span);
    }
}

TEST(LineInk, BlankLines) {
    EXPECT_EQ(blankOf({0, 2, 0, 1}), (std::vector<bool>{true, false, true, false}));
}

// Three glyph runs of 30 pixels between a one-pixel mark at each end: the
// marks are far lighter than the average run (their limit is 2 pixels),
// so their lines count as blank. A mark of 3 pixels stays, and with only
// two runs of ink nothing is taken for a mark.
TEST(LineInk, StrayMarksAtTheEndsAreDropped) {
    struct Case {
        std::vector<uint64_t> ink;
        const char* blank;  // '.' blank, 'x' ink
    };
    const Case cases[] = {
        {{1, 0, 10, 20, 0, 15, 15, 0, 20, 10, 0, 1}, "..xx.xx.xx.."},
        {{3, 0, 10, 20, 0, 15, 15, 0, 20, 10, 0, 1}, "x.xx.xx.xx.."},
        {{1, 0, 30}, "x.x"},
    };
    for (const Case& c : cases) {
        std::vector<bool> blank = blankOf(c.ink);
        dropStrays(blank, c.ink);
        EXPECT_EQ(blank, profile(c.blank)) << c.blank;
    }
}

// Lines [from, to) of 0 0 5 0 0: blank unless they take in line 2;
// lines past either end hold nothing.
TEST(LineInk, BlankLinesFromTo) {
    const std::vector<uint64_t> ink = {0, 0, 5, 0, 0};
    EXPECT_TRUE(blankLines(ink, 0, 2));
    EXPECT_FALSE(blankLines(ink, 0, 3));
    EXPECT_FALSE(blankLines(ink, 2, 3));
    EXPECT_TRUE(blankLines(ink, 3, 9));
    EXPECT_TRUE(blankLines(ink, -4, 2));
    EXPECT_FALSE(blankLines(ink, -4, 9));
}

}  // namespace
