/*
 * Checks the exact text written for a 4 x 4 font of an 'o' and a blank 'p', first with fixed and
 * then with proportional glyphs.
 */
#include "font/pages_writer.h"

#include <gtest/gtest.h>

#include "tiny_font.h"

namespace {

// 'o' as columns, bit 0 the top line: 0x04 (line 2), 0x0a (lines 1 and 3)
// twice, 0x04.
TEST(PagesWriter, FixedGlyphsKeepTheWindow) {
    const std::string text = pagesFontText(tinyFont(false), tinyFile("tiny_4x4"));
    // 111 is the code of 'o', the first glyph; one page of 4 columns makes 4 bytes a glyph.
    expectHas(text, "// the glyph of code c starts at byte (c - 111) * 4.\n");
    expectHas(text, "const uint8_t tiny_4x4_pages[] = {\n"
                    "    // 'o' U+006F, advance 4\n"
                    "    // ....\n    // .xx.\n    // x..x\n    // .xx.\n"
                    "    0x04, 0x0a, 0x0a, 0x04,  // page 0\n"
                    "    // 'p' U+0070, no ink, advance 4\n"
                    "    // ....\n    // ....\n    // ....\n    // ....\n"
                    "    0x00, 0x00, 0x00, 0x00,  // page 0\n};\n");
    EXPECT_EQ(text.find("_advances"), std::string::npos);
}

TEST(PagesWriter, ProportionalGlyphsAddTheirAdvances) {
    const std::string text = pagesFontText(tinyFont(true), tinyFile("tiny_4x4"));
    // The ink of 'o' starts at column 0, so its bytes equal those of the fixed font.
    expectHas(text, "    0x04, 0x0a, 0x0a, 0x04,  // page 0\n");
    // 'o' is 4 columns of ink plus 1 of spacing, hence 5.
    expectHas(text, "const uint8_t tiny_4x4_advances[] = {\n"
                    "    5,  // 'o' U+006F\n    2,  // 'p' U+0070\n};\n");
}

}  // namespace
