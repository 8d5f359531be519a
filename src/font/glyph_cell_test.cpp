/*
 * Checks ink boxes, the padding and masking of cut buffers and the ink count per line on windows
 * small enough to verify by eye.
 */
#include "font/glyph_cell.h"

#include <gtest/gtest.h>

#include "cell_art.h"

namespace {

TEST(GlyphCell, InkBoxTable) {
    struct Case {
        const char* name;
        std::vector<std::string> art;
        InkBox expected;
    };
    // Boxes read left, top, width, height. In the byte boundary case ink at columns 7, 8 and 10
    // gives left 7 and width 4.
    const std::vector<Case> cases = {
        {"blank", {"....", "...."}, {0, 0, 0, 0}},
        {"one pixel", {"....", "..x.", "...."}, {2, 1, 1, 1}},
        {"whole window", {"x..x", "....", "x..."}, {0, 0, 4, 3}},
        {"ink across a byte boundary",
         {"............", ".......x....", "........x.x.", "............"},
         {7, 1, 4, 2}},
        {"rightmost of a second byte", {"...........x", "x..........."}, {0, 0, 12, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(findInkBox(cellFromArt(c.art)), c.expected) << c.name;
}

TEST(GlyphCell, ShortBufferIsPaddedWithBlankLines) {
    const GlyphCell cell = cellFromBuffer({0x80, 0x01}, 8, 4);
    // Two one-byte lines fill half of the four-line window; the rest is added as zeros.
    EXPECT_EQ(cell.lines, (std::vector<uint8_t>{0x80, 0x01, 0, 0}));
    EXPECT_EQ(findInkBox(cell), (InkBox{0, 0, 8, 2}));
    // Bits past a 10-pixel window's right edge are dropped.
    const GlyphCell masked = cellFromBuffer({0xFF, 0xFF, 0x00, 0x3F}, 10, 2);
    EXPECT_EQ(masked.lines, (std::vector<uint8_t>{0xFF, 0xC0, 0x00, 0x00}));
    // 0x3F holds only bits past column 9, so the second line turns blank and the box is one line
    // high.
    EXPECT_EQ(findInkBox(masked), (InkBox{0, 0, 10, 1}));
}

TEST(GlyphCell, InkPerLineCountsEveryGlyph) {
    const std::vector<GlyphCell> cells = {cellFromArt({"xx.", "...", "x.x"}),
                                          cellFromArt({"x..", "xxx", "..."})};
    EXPECT_EQ(inkPerLine(cells, 3), (std::vector<uint64_t>{3, 3, 2}));
}

}  // namespace
