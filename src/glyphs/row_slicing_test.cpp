/*
 * Checks the bit shift of a row and the cutting of a row into glyph lines. appendRowSlices does
 * two things that are checked together: it adds one line to each buffer, and it shifts the row
 * left by the pitch times the number of buffers.
 */
#include "glyphs/row_slicing.h"

#include <gtest/gtest.h>

#include "sheet/font_sheet.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ShiftRowLeft, Cases) {
    struct Case {
        Bytes row;
        int64_t shift;
        Bytes expected;
    };
    // Shift 3 moves bits across the byte boundary: 0001 0010 0011 0100 becomes 1001 0001 1010
    // 0000. Shift 16 is the first that clears this row, and 23 brings the last bit of three bytes
    // to the front.
    const std::vector<Case> cases = {
        {{0x12, 0x34}, 0, {0x12, 0x34}},
        {{0x12, 0x34}, 3, {0x91, 0xA0}},
        {{0x12, 0x34}, 8, {0x34, 0x00}},
        {{0x12, 0x34}, 12, {0x40, 0x00}},
        {{0x12, 0x34}, 16, {0x00, 0x00}},
        {{0x12, 0x34}, 1000, {0x00, 0x00}},
        {{0x80, 0x00, 0x01}, 23, {0x80, 0x00, 0x00}},
        {{}, 0, {}},
        {{}, 5, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(shiftRowLeft(c.row, c.shift), c.expected) << c.shift;
}

TEST(AppendRowSlices, Cases) {
    struct Case {
        const char* name;
        Bytes row;
        uint32_t charWidth;
        int32_t rasterX;
        size_t buffers;
        std::vector<Bytes> expected;
        Bytes rowAfter;
    };
    // In the worked example the second slice starts at bit 6 and reads 0x0F, which the 5-pixel
    // mask cuts to 0x08; the row then moves 2 * 6 = 12 bits. Width 0 adds no bytes, yet the row
    // still moves by 2 * 2 bits.
    const std::vector<Case> cases = {
        {"worked example", {0xF8, 0x3E, 0, 0}, 5, 6, 2, {{0xF8}, {0x08}}, {0xE0, 0, 0, 0}},
        {"width 8 copies whole bytes", {0xAB, 0xCD, 0, 0}, 8, 8, 2, {{0xAB}, {0xCD}}, {0, 0, 0, 0}},
        {"width 9 keeps the top bit of the second byte", {0xFF, 0xFF, 0, 0}, 9, 9, 1, {{0xFF, 0x80}},
         {0xFE, 0, 0, 0}},
        {"pitch below the width overlaps", {0xA5, 0x3C, 0, 0}, 8, 4, 3, {{0xA5}, {0x53}, {0x3C}},
         {0xC0, 0, 0, 0}},
        {"pitch 0 gives every buffer the first slice", {0xA5, 0x3C, 0, 0}, 4, 0, 3,
         {{0xA0}, {0xA0}, {0xA0}}, {0xA5, 0x3C, 0, 0}},
        {"columns past the row get zeros", {0x01, 0x02, 0x03, 0x04}, 8, 16, 3,
         {{0x01}, {0x03}, {0x00}}, {0, 0, 0, 0}},
        {"no buffers, row untouched", {0x01, 0x02, 0x03, 0x04}, 8, 8, 0, {}, {0x01, 0x02, 0x03, 0x04}},
        {"width 0 appends nothing", {0xFF, 0, 0, 0}, 0, 2, 2, {{}, {}}, {0xF0, 0, 0, 0}},
    };
    FontSheet sheet;
    for (const Case& c : cases) {
        std::vector<Bytes> buffers(c.buffers);
        // The call changes the row, so it works on a copy and the table stays as written.
        Bytes row = c.row;
        sheet.appendRowSlices(buffers, row, c.charWidth, c.rasterX);
        EXPECT_EQ(buffers, c.expected) << c.name;
        EXPECT_EQ(row, c.rowAfter) << c.name;
    }
}

TEST(AppendRowSlices, BuffersGrowByOneLinePerCall) {
    FontSheet sheet;
    std::vector<Bytes> buffers(2);
    Bytes row = {0xFF, 0xFF, 0xFF, 0xFF};
    for (int i = 0; i < 3; ++i) {
        // A new copy for each call, because two slices at pitch 16 shift all 32 bits out and leave
        // zeros.
        Bytes copy = row;
        sheet.appendRowSlices(buffers, copy, 12, 16);
    }
    // Twelve pixels take two bytes with the low four bits cleared, and three calls make three such
    // lines.
    EXPECT_EQ(buffers[0], (Bytes{0xFF, 0xF0, 0xFF, 0xF0, 0xFF, 0xF0}));
    EXPECT_EQ(buffers[1], buffers[0]);
}

}  // namespace
