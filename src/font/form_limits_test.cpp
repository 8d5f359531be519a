/*
 * Probes the edges of what the output forms can hold. Whole messages are compared, so the value,
 * glyph and limit they name are checked as well. Code ranges are tested with plain numbers, while
 * the GFX fields and offsets go through models from buildFontModel, whose cells are filled with
 * ink to give boxes of known size.
 */
#include "font/form_limits.h"

#include <gtest/gtest.h>

#include "cell_art.h"

namespace {

TEST(FormLimits, CodeRangeTable) {
    struct Case {
        const char* name;
        int64_t first;
        uint64_t count;
        FontForm form;
        const char* expected;
    };
    // Pairs of cases stand on either side of a limit: 65526 + 10 - 1 = 65535 still fits, one code
    // higher does not. Messages give the first code in decimal and the last in hex.
    const std::vector<Case> cases = {
        {"ASCII", 32, 95, FontForm::gfx, ""},
        {"GFX up to its last code", 65535 - 9, 10, FontForm::gfx, ""},
        {"GFX past its last code", 65535 - 8, 10, FontForm::gfx,
         "the 10 glyphs from code point 65527 run to 0x10000, past the last code point of the GFX "
         "form (0xffff)"},
        {"BDF up to the last Unicode code", 0x10FFFF, 1, FontForm::bdf, ""},
        {"BDF past it", 0x10FFFF, 2, FontForm::bdf,
         "the 2 glyphs from code point 1114111 run to 0x110000, past the last code point of the BDF "
         "form (0x10ffff)"},
        {"pages past it", 0x110000, 1, FontForm::pages,
         "the 1 glyphs from code point 1114112 run to 0x110000, past the last code point of the "
         "pages form (0x10ffff)"},
        {"negative", -1, 5, FontForm::bdf, "first code point -1 is negative"},
        {"no glyphs", 32, 0, FontForm::gfx, "no glyph was cut from the sheet"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeRangeRefusal(c.first, c.count, c.form), c.expected) << c.name;
}

FontModel oneGlyph(uint32_t width, uint32_t height, int32_t baseline, int32_t lineHeight) {
    // Rows are padded to whole bytes: a width of 254 takes 32 bytes a row.
    const GlyphCell cell =
        cellFromBuffer(std::vector<uint8_t>((width + 7) / 8 * height, 0xFF), width, height);
    FontSettings s;
    s.baselineGiven = true;
    s.baseline = baseline;
    s.lineHeight = lineHeight;
    s.proportional = true;
    return buildFontModel({cell}, width, height, s);
}

TEST(FormLimits, GfxByteFieldsTable) {
    struct Case {
        const char* name;
        FontModel model;
        const char* expected;
    };
    // Width 254 gives the largest advance that fits, 255. Width 255 fits as a box but advances
    // 256; width 256 breaks both limits, and the box is reported first.
    const std::vector<Case> cases = {
        {"fits", oneGlyph(254, 200, 127, 255), ""},
        {"line height", oneGlyph(8, 8, 7, 256), "line height 256 does not fit a GFX font (0 to 255)"},
        {"box width", oneGlyph(256, 8, 7, 10),
         "box width 256 of glyph 0x20 does not fit a GFX font (0 to 255)"},
        {"advance", oneGlyph(255, 8, 7, 10),
         "advance 256 of glyph 0x20 does not fit a GFX font (0 to 255)"},
        {"offset above the baseline", oneGlyph(8, 200, 129, 200),
         "offset from the baseline -129 of glyph 0x20 does not fit a GFX font (-128 to 127)"},
    };
    for (const Case& c : cases) EXPECT_EQ(modelRefusal(c.model, FontForm::gfx), c.expected) << c.name;
    // BDF and pages have no such fields.
    EXPECT_EQ(modelRefusal(oneGlyph(300, 300, 0, 400), FontForm::bdf), "");
}

TEST(FormLimits, GfxBitmapOffsetsAreSixteenBits) {
    // 255 x 255 boxes take 8129 bytes: the ninth glyph would start at 65032,
    // the tenth at 73161.
    const GlyphCell cell = cellFromBuffer(std::vector<uint8_t>(32 * 255, 0xFF), 255, 255);
    FontSettings s;
    s.lineHeight = 255;
    // With the default spacing the advance would be 256, and the first glyph would be refused
    // before the offsets could grow.
    s.letterSpacing = 0;
    s.baselineGiven = true;
    s.baseline = 127;
    // The ninth glyph starts at 8 x 8129 = 65032 and is accepted, though its own bytes run past
    // 65535.
    EXPECT_EQ(modelRefusal(buildFontModel(std::vector<GlyphCell>(9, cell), 255, 255, s), FontForm::gfx), "");
    // The tenth glyph has code 32 + 9 = 41, which is 0x29.
    EXPECT_EQ(modelRefusal(buildFontModel(std::vector<GlyphCell>(10, cell), 255, 255, s), FontForm::gfx),
              "the bitmap reaches byte 73161 before glyph 0x29, past the 65535 a GFX font can address");
}

}  // namespace
