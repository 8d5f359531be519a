#include "font/glyph_bits.h"

#include <gtest/gtest.h>

#include "cell_art.h"

namespace {

// A 10 x 11 window: its ink box (columns 1 to 9, lines 0 to 10) crosses a
// byte boundary and is taller than one page.
GlyphCell tallCell() {
    return cellFromArt({
        ".x.......x",  // 0
        "..........",  // 1
        "..........",  // 2
        "..........",  // 3
        "..........",  // 4
        "..........",  // 5
        "..........",  // 6
        "..........",  // 7
        ".xxxxxxxxx",  // 8
        "..........",  // 9
        ".........x",  // 10
    });
}

TEST(GlyphBits, BitStreamRunsOnAcrossLines) {
    // A 3 x 3 box: x.x / .x. / xx. = 101 010 110, padded to 16 bits.
    const GlyphCell cell = cellFromArt({"....", ".x.x", "..x.", ".xx."});
    EXPECT_EQ(boxBitStream(cell, {1, 1, 3, 3}), (std::vector<uint8_t>{0xAB, 0x00}));
    // The first line of the tall glyph's box: x.......x, then eight blank lines
    // of 9 bits: 9 * 11 = 99 bits, 13 bytes.
    const std::vector<uint8_t> bits = boxBitStream(tallCell(), {1, 0, 9, 11});
    ASSERT_EQ(bits.size(), 13u);
    EXPECT_EQ(bits[0], 0x80);
    EXPECT_EQ(bits[1], 0x80);
    // Line 8 (bits 72 to 80) is all ink: byte 9 whole and the top bit of byte 10.
    EXPECT_EQ(bits[9], 0xFF);
    EXPECT_EQ(bits[10], 0x80);
    // Line 10's last pixel is bit 98: the third bit of byte 12.
    EXPECT_EQ(bits[12], 0x20);
}

TEST(GlyphBits, BoxLinesArePaddedToBytes) {
    const std::vector<uint8_t> lines = boxLines(tallCell(), {1, 8, 9, 3});
    EXPECT_EQ(lines, (std::vector<uint8_t>{0xFF, 0x80, 0x00, 0x00, 0x00, 0x80}));
}

TEST(GlyphBits, PagesHoldColumnsWithBitZeroOnTop) {
    const std::vector<uint8_t> pages = windowPages(tallCell(), 0);
    ASSERT_EQ(pages.size(), 2u * 10u);
    // Page 0: line 0 in bit 0 at columns 1 and 9.
    EXPECT_EQ(pages[0], 0x00);
    EXPECT_EQ(pages[1], 0x01);
    EXPECT_EQ(pages[9], 0x01);
    // Page 1: line 8 in bit 0 at columns 1 to 9, line 10 in bit 2 at column 9.
    EXPECT_EQ(pages[10], 0x00);
    EXPECT_EQ(pages[11], 0x01);
    EXPECT_EQ(pages[19], 0x05);
    // Taken from column 1 on, the columns move left and paper fills the right.
    const std::vector<uint8_t> shifted = windowPages(tallCell(), 1);
    EXPECT_EQ(shifted[0], 0x01);
    EXPECT_EQ(shifted[9], 0x00);
    EXPECT_EQ(shifted[18], 0x05);
}

}  // namespace
