/*
 * Decides whether a font fits the chosen output form, and says in words why not. codeRangeRefusal
 * needs just the first code and a count, so it works before a model exists; modelRefusal examines
 * the built model, where only the GFX form sets limits. An empty string means that the font fits.
 */
#include "font/form_limits.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string str(int64_t value) { return std::to_string(value); }

std::string hex(uint64_t code) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(code));
    return text;
}

// "" when the value fits its field, else why not.
std::string beyond(const char* what, int64_t value, int64_t low, int64_t high,
                   const std::string& whose = "") {
    if (value >= low && value <= high) return "";
    return std::string(what) + " " + str(value) + whose + " does not fit a GFX font (" +
           str(low) + " to " + str(high) + ")";
}

std::string gfxRefusal(const FontModel& model) {
    std::string why = beyond("line height", model.lineHeight, 0, 255);
    uint64_t offset = 0;
    // Stops at the first reason found; a line height that does not fit keeps the loop from
    // starting.
    for (size_t i = 0; i < model.glyphs.size() && why.empty(); ++i) {
        const FontGlyph& g = model.glyphs[i];
        const std::string which = " of glyph " + hex(g.code);
        // Only the start of a bitmap must be addressable, so the last one may run past 65535.
        // Blank glyphs are checked too, as their table entries also hold an offset.
        if (offset > 65535)
            return "the bitmap reaches byte " + str(static_cast<int64_t>(offset)) +
                   " before glyph " + hex(g.code) + ", past the 65535 a GFX font can address";
        const std::string width = beyond("box width", g.box.width, 0, 255, which);
        const std::string height = beyond("box height", g.box.height, 0, 255, which);
        const std::string advance = beyond("advance", g.advance, 0, 255, which);
        const std::string yOffset =
            g.box.empty() ? ""
                          : beyond("offset from the baseline", int64_t{g.box.top} - model.baseline,
                                   -128, 127, which);
        // With several misfits in one glyph, the first in this order is reported.
        why = !width.empty() ? width : !height.empty() ? height : !advance.empty() ? advance : yOffset;
        // Each glyph starts on a new byte: 4 x 3 pixels take (12 + 7) / 8 = 2 bytes. glyphTable
        // and boxBitStream must round the same way.
        offset += (uint64_t(g.box.width) * uint64_t(g.box.height) + 7) / 8;
    }
    return why;
}

}  // namespace

uint32_t lastCodeOf(FontForm form) { return form == FontForm::gfx ? 0xFFFF : 0x10FFFF; }

std::string codeRangeRefusal(int64_t firstCode, uint64_t count, FontForm form) {
    // Without this test, 0 glyphs from code 32 would end at 31 below and pass.
    if (count == 0) return "no glyph was cut from the sheet";
    if (firstCode < 0) return "first code point " + str(firstCode) + " is negative";
    // The last code is inclusive: 10 glyphs from 65527 end at 65536, one past the GFX limit.
    const uint64_t last = static_cast<uint64_t>(firstCode) + count - 1;
    if (last <= lastCodeOf(form)) return "";
    return "the " + str(static_cast<int64_t>(count)) + " glyphs from code point " + str(firstCode) +
           " run to " + hex(last) + ", past the last code point of the " +
           (form == FontForm::gfx ? "GFX" : form == FontForm::bdf ? "BDF" : "pages") + " form (" +
           hex(lastCodeOf(form)) + ")";
}

std::string modelRefusal(const FontModel& model, FontForm form) {
    return form == FontForm::gfx ? gfxRefusal(model) : "";
}
