/*
 * Compares pieces of the generated source with text worked out by hand. A tiny font, 'o' with ink
 * and a blank 'p', is written once proportional and once fixed, which changes boxes, bytes and
 * offsets. A last font has no ink at all.
 */
#include "font/gfx_writer.h"

#include <gtest/gtest.h>

#include "tiny_font.h"

namespace {

TEST(GfxWriter, ProportionalGlyphs) {
    const std::string text = gfxFontText(tinyFont(true), tinyFile("tiny_4x4"));
    expectHas(text, "// font created by Runeplate from sheets/tiny.bmp\n");
    expectHas(text, "#define RUNEPLATE_GFXFONT_HEADER <Adafruit_GFX.h>\n#endif\n"
                    "#include RUNEPLATE_GFXFONT_HEADER\n");
    expectHas(text, "#ifndef PROGMEM\n#define PROGMEM\n#endif\n");
    // .xx. x..x .xx. as one stream: 0110 1001 0110 (0000).
    expectHas(text, "const uint8_t tiny_4x4Bitmaps[] PROGMEM = {\n"
                    "    // 'o' U+006F: box 4x3, xOffset 0, yOffset -2, advance 5\n"
                    "    // .xx.\n    // x..x\n    // .xx.\n"
                    "    0x69, 0x60,\n};\n");
    // The box's top line lies two above the baseline row; the blank glyph
    // stores nothing and starts where the bitmap ends.
    expectHas(text, "const GFXglyph tiny_4x4Glyphs[] PROGMEM = {\n"
                    "    // bitmapOffset, width, height, xAdvance, xOffset, yOffset\n"
                    "    {    0,   4,   3,   5, 0,   -2},  // 'o' U+006F\n"
                    "    {    2,   0,   0,   2, 0,    0},  // 'p' U+0070, no ink\n};\n");
    // The final 6 is the line height, which is separate from the window's 4 lines.
    expectHas(text, "const GFXfont tiny_4x4 PROGMEM = {(uint8_t *)tiny_4x4Bitmaps, "
                    "(GFXglyph *)tiny_4x4Glyphs, 0x6F, 0x70, 6};\n");
}

TEST(GfxWriter, FixedGlyphsStoreTheWholeWindow) {
    const std::string text = gfxFontText(tinyFont(false), tinyFile("tiny_4x4"));
    // 'o': .... .xx. x..x .xx. = 0000 0110 1001 0110; 'p' two blank bytes.
    expectHas(text, "    0x06, 0x96,\n");
    // The blank 'p' keeps its 4 x 4 box, and 16 pixels take 2 bytes.
    expectHas(text, "    0x00, 0x00,\n");
    expectHas(text, "    {    0,   4,   4,   4, 0,   -3},  // 'o' U+006F\n"
                    "    {    2,   4,   4,   4, 0,   -3},  // 'p' U+0070, no ink\n");
}

TEST(GfxWriter, AllBlankFontStillHasABitmapArray) {
    // The default settings are proportional, so the blank cell gets an empty box and bitmapArray
    // skips it. A fixed font would write its zero bytes instead.
    FontSettings s;
    const FontModel model = buildFontModel({cellFromArt({"..", ".."})}, 2, 2, s);
    expectHas(gfxFontText(model, tinyFile("blank_2x2")),
              "const uint8_t blank_2x2Bitmaps[] PROGMEM = {\n    0x00  // no glyph has ink\n};\n");
}

}  // namespace
