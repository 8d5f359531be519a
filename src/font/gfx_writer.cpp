/*
 * Writes a font model as C source for the Adafruit GFX library. gfxFontText joins comments,
 * preamble, bitmap array, glyph table and font structure in an order that declares each name
 * before its use. bitmapArray and glyphTable walk the glyphs separately and must agree on their
 * order and on the bytes each takes, or the offsets would point into the wrong bitmap.
 */
#include "font/gfx_writer.h"

#include "font/font_text.h"
#include "font/glyph_bits.h"

namespace {

// The library reads yOffset from the baseline row, which holds the letters'
// bottom pixels itself: a box whose top is that row has yOffset 0.
int32_t yOffset(const FontModel& model, const FontGlyph& glyph) {
    // Lines count downward, so a top above the baseline is negative: top 1 with baseline 3 gives
    // -2.
    return glyph.box.empty() ? 0 : glyph.box.top - model.baseline;
}

// The PROGMEM fallback has to follow the include, so that a definition from the library's header
// comes first and stands.
const char* const kPreamble =
    "#include <stdint.h>\n\n"
    "// GFXglyph and GFXfont come from the library's own header, as its fonts\n"
    "// take them; where another header holds them, define\n"
    "// RUNEPLATE_GFXFONT_HEADER to it (e.g. -DRUNEPLATE_GFXFONT_HEADER='\"gfxfont.h\"').\n"
    "#ifndef RUNEPLATE_GFXFONT_HEADER\n"
    "#define RUNEPLATE_GFXFONT_HEADER <Adafruit_GFX.h>\n"
    "#endif\n"
    "#include RUNEPLATE_GFXFONT_HEADER\n\n"
    "// AVR keeps fonts in flash; elsewhere PROGMEM means nothing.\n"
    "#ifndef PROGMEM\n#define PROGMEM\n#endif\n\n";

std::string bitmapArray(const FontModel& model, const std::string& name) {
    std::string text = "const uint8_t " + name + "Bitmaps[] PROGMEM = {\n";
    bool anyInk = false;
    // The index is needed because the pixels of glyph i lie in cells[i].
    for (size_t i = 0; i < model.glyphs.size(); ++i) {
        const FontGlyph& g = model.glyphs[i];
        // In a fixed font a blank glyph has the window as its box, so it is not skipped and writes
        // zero bytes.
        if (g.box.empty()) continue;
        appendFormat(text, "    // %s: box %dx%d, xOffset 0, yOffset %d, advance %d\n",
                     characterLabel(g.code).c_str(), g.box.width, g.box.height,
                     yOffset(model, g), g.advance);
        text += artComment(boxArt(model.cells[i], g.box), 4);
        const std::vector<uint8_t> bits = boxBitStream(model.cells[i], g.box);
        text += "    " + byteList(bits.data(), bits.size()) + "\n";
        // Set as soon as bytes are written, even the zero bytes of a blank glyph.
        anyInk = anyInk || !bits.empty();
    }
    // C has no empty arrays.
    if (!anyInk) text += "    0x00  // no glyph has ink\n";
    return text + "};\n\n";
}

std::string glyphTable(const FontModel& model, const std::string& name) {
    std::string text = "const GFXglyph " + name + "Glyphs[] PROGMEM = {\n";
    text += "    // bitmapOffset, width, height, xAdvance, xOffset, yOffset\n";
    uint64_t offset = 0;
    // Glyphs without a box get an entry too, since the library finds a glyph by its code minus the
    // first code. Leaving one out would shift all that follow.
    for (const FontGlyph& g : model.glyphs) {
        appendFormat(text, "    {%5llu, %3d, %3d, %3d, 0, %4d},  // %s%s\n",
                     static_cast<unsigned long long>(offset), g.box.width, g.box.height,
                     g.advance, yOffset(model, g), characterLabel(g.code).c_str(),
                     g.ink.empty() ? ", no ink" : "");
        // This is the size boxBitStream returns: a 4 x 3 box takes 2 bytes, so the next entry
        // starts at 2.
        offset += (uint64_t(g.box.width) * uint64_t(g.box.height) + 7) / 8;
    }
    return text + "};\n\n";
}

}  // namespace

std::string gfxFontText(const FontModel& model, const FontFile& file) {
    const std::string& name = file.name;
    std::string text;
    // A newline in the path would otherwise end the comment and leave the rest as code.
    appendFormat(text, "// font created by Runeplate from %s\n", commentSafe(file.sourcePath).c_str());
    appendFormat(text, "// Adafruit GFX font %s: %s\n\n", name.c_str(), fontSummary(model).c_str());
    text += kPreamble;
    text += bitmapArray(model, name);
    text += glyphTable(model, name);
    // front() and back() need at least one glyph; codeRangeRefusal turns down a count of 0.
    const uint32_t first = model.glyphs.front().code;
    const uint32_t last = model.glyphs.back().code;
    // The casts drop const because the members of GFXfont are pointers to non-const data. The name
    // is written unchanged, so it must already be a C identifier, such as cIdentifier makes.
    appendFormat(text,
                 "const GFXfont %s PROGMEM = {(uint8_t *)%sBitmaps, (GFXglyph *)%sGlyphs, "
                 "0x%02X, 0x%02X, %d};\n",
                 name.c_str(), name.c_str(), name.c_str(), first, last, model.lineHeight);
    return text;
}
