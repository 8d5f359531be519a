/*
 * Checks bdfFontText on a small two-glyph font, one glyph with ink and one blank. The proportional
 * variant is compared as a whole text, the fixed one by the lines that set a character-cell font
 * apart.
 */
#include "font/bdf_writer.h"

#include <gtest/gtest.h>

#include "tiny_font.h"

namespace {

// The average width is (70 + 1) / 2 = 35 tenths. Bitmap rows are padded to a byte, so the four
// pixels 0110 print as 60. Code 112 has an empty box, so its BITMAP is followed directly by
// ENDCHAR.
TEST(BdfWriter, ProportionalFont) {
    // Ascent 3 (lines 1 to 3), descent 0: 3 pixels, also the point size at
    // 72 dpi. Advances 5 and 2 average 3.5 pixels; SWIDTH 5000 / 3 and 2000 / 3.
    EXPECT_EQ(bdfFontText(tinyFont(true), tinyFile("tiny")),
              "STARTFONT 2.1\n"
              "COMMENT font created by Runeplate from sheets/tiny.bmp\n"
              "FONT -runeplate-tiny-medium-r-normal--3-30-72-72-p-35-iso10646-1\n"
              "SIZE 3 72 72\n"
              "FONTBOUNDINGBOX 4 3 0 0\n"
              "STARTPROPERTIES 7\nFONT_ASCENT 3\nFONT_DESCENT 0\nPIXEL_SIZE 3\nSPACING \"P\"\n"
              "AVERAGE_WIDTH 35\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n"
              "ENDPROPERTIES\n"
              "CHARS 2\n"
              "STARTCHAR uni006F\nENCODING 111\nSWIDTH 1667 0\nDWIDTH 5 0\nBBX 4 3 0 0\n"
              "BITMAP\n60\n90\n60\nENDCHAR\n"
              "STARTCHAR uni0070\nENCODING 112\nSWIDTH 667 0\nDWIDTH 2 0\nBBX 0 0 0 0\n"
              "BITMAP\nENDCHAR\n"
              "ENDFONT\n");
}

TEST(BdfWriter, FixedFontIsACharacterCellFont) {
    const std::string text = bdfFontText(tinyFont(false), tinyFile("tiny"));
    // Every box is the window, its bottom line one below the baseline.
    EXPECT_NE(text.find("FONT -runeplate-tiny-medium-r-normal--4-40-72-72-c-40-iso10646-1\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find("FONTBOUNDINGBOX 4 4 0 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("SPACING \"C\"\nAVERAGE_WIDTH 40\n"), std::string::npos) << text;
    EXPECT_NE(text.find("DWIDTH 4 0\nBBX 4 4 0 0\nBITMAP\n00\n60\n90\n60\nENDCHAR\n"),
              std::string::npos) << text;
    // The blank glyph keeps its window here and prints four zero rows, where the proportional font
    // writes none.
    EXPECT_NE(text.find("DWIDTH 4 0\nBBX 4 4 0 0\nBITMAP\n00\n00\n00\n00\nENDCHAR\n"),
              std::string::npos) << text;
}

}  // namespace
