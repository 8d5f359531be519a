/*
 * Checks how a glyph buffer becomes text and dictionary entries. Each line goes to the file as
 * byte literals and pixel art, to the console as art alone, and into the sheet's line dictionary.
 * The last tests also drive the drawing helpers directly on character arrays and push a line past
 * the size of the sink's block.
 */
#include "glyphs/glyph_writer.h"

#include <gtest/gtest.h>

#include "plain_vector.h"

#include "sheet/font_sheet.h"
#include "textout/text_sink.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Written {
    std::string file;
    std::string console;
};

// The sinks are new on each call while the sheet belongs to the caller, so dictionary entries and
// indices build up over several calls on one sheet.
Written write(FontSheet& sheet, const Bytes& glyph, uint32_t width, bool flat, bool littleEndian) {
    TextSink file;
    TextSink console;
    sheet.writeGlyph(file, console, glyph, width, flat, littleEndian);
    return {file.text(), console.text()};
}

// Copies out the bare bytes so that whole dictionaries compare with ==.
std::vector<Bytes> entries(const FontSheet& sheet) {
    std::vector<Bytes> lines;
    for (const LineEntry& e : sheet.lineDictionary) lines.push_back(e.lineBytes);
    return lines;
}

TEST(WriteGlyph, WorkedExampleInBothByteOrders) {
    FontSheet little;
    Written w = write(little, {0xC0, 0x10}, 12, true, true);
    // Byte order turns only the literals around; the art and the recorded line keep the order of
    // the buffer. At 12 pixels the low four bits of 0x10 are not drawn.
    EXPECT_EQ(w.file, "0x10, 0xc0,  // xx.........x\n\n");
    EXPECT_EQ(w.console, "xx.........x\n\n");
    EXPECT_EQ(entries(little), (std::vector<Bytes>{{0xC0, 0x10}}));

    FontSheet big;
    w = write(big, {0xC0, 0x10}, 12, true, false);
    EXPECT_EQ(w.file, "0xc0, 0x10,  // xx.........x\n\n");
    EXPECT_EQ(entries(big), entries(little));
}

TEST(WriteGlyph, EmptyGlyph) {
    FontSheet sheet;
    Written braced = write(sheet, {}, 8, false, true);
    // The braces and the closing line break are written even without lines, and the console still
    // gets its blank line.
    EXPECT_EQ(braced.file, "{\n},\n");
    EXPECT_EQ(braced.console, "\n");
    Written flat = write(sheet, {}, 8, true, true);
    EXPECT_EQ(flat.file, "\n");
    EXPECT_EQ(flat.console, "\n");
    EXPECT_TRUE(sheet.lineDictionary.empty());
    EXPECT_TRUE(sheet.lineIndices.empty());
}

TEST(WriteGlyph, Width16LittleEndianShowsRightByteFirst) {
    FontSheet sheet;
    Written w = write(sheet, {0x81, 0x42, 0xAB, 0x00}, 16, false, true);
    // The swap stays within each two-byte line; the lines themselves keep their order.
    EXPECT_EQ(w.file,
              "{\n"
              "0x42, 0x81,  // x......x.x....x.\n"
              "0x00, 0xab,  // x.x.x.xx........\n"
              "},\n");
    EXPECT_EQ(w.console, "x......x.x....x.\nx.x.x.xx........\n\n");
    EXPECT_EQ(entries(sheet), (std::vector<Bytes>{{0x81, 0x42}, {0xAB, 0x00}}));
}

TEST(WriteGlyph, NarrowWidthDrawsOnlyItsPixels) {
    FontSheet sheet;
    Written w = write(sheet, {0xE0, 0xA0}, 3, true, false);
    // The literal shows the whole byte, while the art stops after three pixels.
    EXPECT_EQ(w.file, "0xe0,  // xxx\n0xa0,  // x.x\n\n");
    EXPECT_EQ(w.console, "xxx\nx.x\n\n");
}

TEST(WriteGlyph, RepeatedLinesShareOneEntry) {
    FontSheet sheet;
    write(sheet, {0x18, 0x18, 0x00, 0x18}, 8, true, true);
    write(sheet, {0x00, 0x24}, 8, true, true);
    EXPECT_EQ(entries(sheet), (std::vector<Bytes>{{0x18}, {0x00}, {0x24}}));
    // The second glyph's 0x00 finds entry 1 from the first glyph, and 0x24 becomes entry 2.
    EXPECT_EQ(plain(sheet.lineIndices), (std::vector<int32_t>{0, 0, 1, 0, 1, 2}));
}

TEST(WriteGlyph, LongLinesShareEntriesToo) {
    FontSheet sheet;
    // Three bytes is the shortest length here that goes through the map instead of the lookup
    // table. The two lines differ in their last byte only, so the whole line has to count in the
    // comparison.
    const Bytes a = {1, 2, 3}, b = {1, 2, 4};
    Bytes glyph;
    for (const Bytes* line : {&a, &b, &a, &a, &b}) glyph.insert(glyph.end(), line->begin(), line->end());
    write(sheet, glyph, 24, true, true);
    EXPECT_EQ(entries(sheet), (std::vector<Bytes>{a, b}));
    EXPECT_EQ(plain(sheet.lineIndices), (std::vector<int32_t>{0, 1, 0, 0, 1}));
}

TEST(WriteGlyph, DistinctLinesNumberedInOrder) {
    FontSheet sheet;
    write(sheet, {0x01, 0x02, 0x03}, 8, true, true);
    write(sheet, {0x04, 0x05}, 8, true, true);
    // Numbering runs on from one glyph to the next: 0x04 gets 3, not 0.
    EXPECT_EQ(plain(sheet.lineIndices), (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST(WriteByteArt, StopsAtTheGlyphWidth) {
    // Each call copies 9 characters whatever it draws, so the arrays need room beyond the 13
    // characters expected in the end.
    char file[32] = {}, console[32] = {};
    char* f = file;
    char* c = console;
    uint32_t drawn = 0;
    EXPECT_FALSE(writeByteArt(0xFF, f, c, drawn, 12));
    EXPECT_EQ(drawn, 8u);
    // Four pixels are left of 12, so only the top half of 0xA5, x.x., is drawn before the line
    // break.
    EXPECT_TRUE(writeByteArt(0xA5, f, c, drawn, 12));
    EXPECT_EQ(drawn, 0u);
    EXPECT_EQ(std::string(file, f), "xxxxxxxxx.x.\n");
    EXPECT_EQ(std::string(console, c), "xxxxxxxxx.x.\n");
}

TEST(DrawPixels, DrawsOnePixelWhenTheCountIsAlreadyReached) {
    char text[32] = {};
    char* out = text;
    // The count already equals the width, which leaves no pixels to draw; one is drawn all the
    // same and the line ends.
    uint32_t drawn = 5;
    EXPECT_TRUE(drawPixels(0x80, out, drawn, 5));
    EXPECT_EQ(std::string(text, out), "x\n");
}

TEST(WriteGlyph, LinesLongerThanTheOutputBlock) {
    // 40000 pixels a line: its text does not fit the sink's 64 KiB block.
    ASSERT_GT(6 * 5000 + 4 + 40000 + 1, static_cast<int>(TextSink::kBlock));
    FontSheet sheet;
    // Two lines of 5000 bytes, each 70005 characters in the file. Ink in the very first and very
    // last pixel shows up text lost at either end.
    Bytes glyph(2 * 5000, 0);
    glyph[0] = 0x80;
    glyph[5000 + 4999] = 0x01;
    Written w = write(sheet, glyph, 40000, true, false);
    // Only `first` starts with a literal; `second` starts empty and gets its inked byte last.
    std::string first = "0x80, ", second;
    for (int i = 1; i < 5000; ++i) first += "0x00, ";
    for (int i = 0; i < 4999; ++i) second += "0x00, ";
    second += "0x01, ";
    const std::string art1 = "x" + std::string(39999, '.');
    const std::string art2 = std::string(39999, '.') + "x";
    EXPECT_EQ(w.file, first + " // " + art1 + "\n" + second + " // " + art2 + "\n\n");
    EXPECT_EQ(w.console, art1 + "\n" + art2 + "\n\n");
}

}  // namespace
