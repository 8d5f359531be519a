/*
 * Builds the text of a BDF font from a FontModel. bdfFontText settles the pixel size, then joins
 * the header, one block per glyph and the closing line. The header needs figures over the whole
 * font (average advance, spacing class, common bounding box), so it walks the glyphs before the
 * first block is written. Window lines, counted downwards, become offsets counted up from the
 * baseline.
 */
#include "font/bdf_writer.h"

#include <algorithm>

#include "font/font_text.h"
#include "font/glyph_bits.h"

namespace {

// BDF counts up from the baseline, which lies just below the letters: a box
// whose bottom line is the baseline row starts at 0.
int32_t bottomOffset(const FontModel& model, const InkBox& box) {
    return box.empty() ? 0 : model.baseline - box.bottom();
}

struct Bounds {
    int32_t width = 0, height = 0, bottom = 0;
};

// The union of the stored boxes; the window where no glyph has one.
Bounds unionOfBoxes(const FontModel& model) {
    // high is one past the top row, so high - low is the height: boxes at -2 with 7 rows and at 0
    // with 8 rows span -2 to 8, height 10. Boxes are written with a left offset of 0, so the
    // widest gives the width.
    int64_t width = 0, low = INT64_MAX, high = INT64_MIN;
    for (const FontGlyph& g : model.glyphs) {
        if (g.box.empty()) continue;
        const int64_t bottom = bottomOffset(model, g.box);
        width = std::max<int64_t>(width, g.box.width);
        low = std::min(low, bottom);
        high = std::max(high, bottom + g.box.height);
    }
    // low keeps its start value only if every box was empty.
    if (low == INT64_MAX) {
        width = model.windowWidth;
        low = int64_t{model.baseline} - (int64_t{model.windowHeight} - 1);
        high = low + model.windowHeight;
    }
    return {static_cast<int32_t>(width), static_cast<int32_t>(high - low), static_cast<int32_t>(low)};
}

// The XLFD spacing: a character cell, one advance for all, or proportional.
char spacing(const FontModel& model) {
    // An empty box is no whole window, so a single one turns 'c' into 'm' even when the advances
    // agree.
    bool sameAdvance = true, wholeWindows = true;
    for (const FontGlyph& g : model.glyphs) {
        sameAdvance = sameAdvance && g.advance == model.glyphs.front().advance;
        wholeWindows = wholeWindows && g.box.width == static_cast<int32_t>(model.windowWidth) &&
                       g.box.height == static_cast<int32_t>(model.windowHeight) && g.box.left == 0;
    }
    return !sameAdvance ? 'p' : wholeWindows ? 'c' : 'm';
}

std::string header(const FontModel& model, const FontFile& file, int32_t pixels) {
    int64_t advances = 0;
    for (const FontGlyph& g : model.glyphs) advances += g.advance;
    const long long count = static_cast<long long>(model.glyphs.size());
    // Tenths of a pixel, rounded to the nearest: advances 5 and 2 give (70 + 1) / 2 = 35. The
    // division needs at least one glyph.
    const long long average = (advances * 10 + count / 2) / count;
    const Bounds bounds = unionOfBoxes(model);
    std::string text = "STARTFONT 2.1\n";
    appendFormat(text, "COMMENT font created by Runeplate from %s\n",
                 commentSafe(file.sourcePath).c_str());
    appendFormat(text, "FONT -runeplate-%s-medium-r-normal--%d-%d-72-72-%c-%lld-iso10646-1\n",
                 file.name.c_str(), pixels, pixels * 10, spacing(model), average);
    appendFormat(text, "SIZE %d 72 72\n", pixels);
    appendFormat(text, "FONTBOUNDINGBOX %d %d 0 %d\n", bounds.width, bounds.height, bounds.bottom);
    // The console tools read the cell's width from AVERAGE_WIDTH.
    appendFormat(text, "STARTPROPERTIES 7\nFONT_ASCENT %d\nFONT_DESCENT %d\n", model.ascent,
                 model.descent);
    appendFormat(text, "PIXEL_SIZE %d\nSPACING \"%c\"\nAVERAGE_WIDTH %lld\n", pixels,
                 spacing(model) - 'a' + 'A', average);
    // These two complete the seven properties announced by STARTPROPERTIES; that number must
    // change with the list.
    text += "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\n";
    appendFormat(text, "CHARS %lld\n", count);
    return text;
}

// The pixels come from the cell at the same index, so cells and glyphs must run in parallel.
// Adding pixels / 2 rounds SWIDTH: advance 5 at 3 pixels gives 5001 / 3 = 1667.
std::string glyphText(const FontModel& model, size_t i, int32_t pixels) {
    const FontGlyph& g = model.glyphs[i];
    std::string text;
    appendFormat(text, "STARTCHAR uni%04X\nENCODING %u\n", g.code, g.code);
    // SWIDTH is in thousandths of the point size, which is the pixel size at 72 dpi.
    appendFormat(text, "SWIDTH %lld 0\nDWIDTH %d 0\n",
                 (static_cast<long long>(g.advance) * 1000 + pixels / 2) / pixels, g.advance);
    appendFormat(text, "BBX %d %d 0 %d\nBITMAP\n", g.box.width, g.box.height,
                 bottomOffset(model, g.box));
    const std::vector<uint8_t> lines = boxLines(model.cells[i], g.box);
    // Rows are padded to whole bytes: width 4 takes 1, width 9 takes 2.
    const size_t stride = (static_cast<size_t>(g.box.width) + 7) / 8;
    // An empty box has stride 0, which would never move the index on; it gets no rows after
    // BITMAP.
    for (size_t at = 0; stride != 0 && at < lines.size(); at += stride) {
        for (size_t k = 0; k < stride; ++k) appendFormat(text, "%02X", lines[at + k]);
        text += '\n';
    }
    return text + "ENDCHAR\n";
}

}  // namespace

std::string bdfFontText(const FontModel& model, const FontFile& file) {
    // At least 1, because glyphText divides by it.
    const int32_t pixels = std::max(model.ascent + model.descent, 1);
    std::string text = header(model, file, pixels);
    for (size_t i = 0; i < model.glyphs.size(); ++i) text += glyphText(model, i, pixels);
    return text + "ENDFONT\n";
}
