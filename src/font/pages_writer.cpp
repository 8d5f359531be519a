/*
 * Writes a font as C source text: header comments, an array of page bytes with each glyph's art
 * above its bytes and, for proportional fonts, a table of advances. The art and the bytes of a
 * glyph start at the same column, chosen by firstColumn. `cells` and `glyphs` are read in
 * parallel, and the model needs at least one glyph because the header takes the first one's code.
 */
#include "font/pages_writer.h"

#include <algorithm>

#include "font/font_text.h"
#include "font/glyph_bits.h"

namespace {

// A blank glyph has no left ink column to start from, so it keeps column 0 even in a proportional
// font.
uint32_t firstColumn(const FontModel& model, const FontGlyph& glyph) {
    return model.proportional && !glyph.ink.empty() ? static_cast<uint32_t>(glyph.ink.left) : 0;
}

std::string pageArray(const FontModel& model, const std::string& name) {
    const size_t width = model.windowWidth;
    std::string text = "const uint8_t " + name + "_pages[] = {\n";
    for (size_t i = 0; i < model.glyphs.size(); ++i) {
        const FontGlyph& g = model.glyphs[i];
        const uint32_t from = firstColumn(model, g);
        appendFormat(text, "    // %s%s, advance %d\n", characterLabel(g.code).c_str(),
                     g.ink.empty() ? ", no ink" : "", g.advance);
        // The window keeps its full width wherever it starts, so its right end can pass the cell's
        // edge: width 8 from column 2 covers columns 2 to 9.
        const InkBox window{static_cast<int32_t>(from), 0, static_cast<int32_t>(width),
                            static_cast<int32_t>(model.windowHeight)};
        text += artComment(boxArt(model.cells[i], window), 4);
        const std::vector<uint8_t> pages = windowPages(model.cells[i], from);
        // One text line a page. A 10 x 11 window gives 20 bytes, and page 1 starts at byte 10.
        for (size_t at = 0; width != 0 && at < pages.size(); at += width)
            appendFormat(text, "    %s  // page %zu\n", byteList(&pages[at], width).c_str(),
                         at / width);
    }
    // C has no empty arrays.
    if (width == 0 || model.windowHeight == 0) text += "    0x00  // no pixels\n";
    return text + "};\n";
}

std::string advanceTable(const FontModel& model, const std::string& name) {
    int32_t widest = 0;
    // The widest advance sets the element type of the whole table: one advance of 256 makes every
    // entry a uint16_t.
    for (const FontGlyph& g : model.glyphs) widest = std::max(widest, g.advance);
    std::string text = "\n// Each glyph's advance: its ink width and the letter spacing.\n";
    text += std::string("const ") + (widest > 255 ? "uint16_t " : "uint8_t ") + name +
            "_advances[] = {\n";
    for (const FontGlyph& g : model.glyphs)
        appendFormat(text, "    %d,  // %s\n", g.advance, characterLabel(g.code).c_str());
    return text + "};\n";
}

}  // namespace

std::string pagesFontText(const FontModel& model, const FontFile& file) {
    // Rounds up, so 11 lines take 2 pages. With 10 columns a glyph is then 20 bytes, and the
    // offset formula in the header holds for codes that follow each other without gaps.
    const unsigned pages = (model.windowHeight + 7) / 8;
    std::string text;
    appendFormat(text, "// font created by Runeplate from %s\n", commentSafe(file.sourcePath).c_str());
    appendFormat(text, "// display pages %s: %s\n", file.name.c_str(), fontSummary(model).c_str());
    appendFormat(text,
                 "// Each glyph is %u page%s of %u bytes, one a column from the left, bit 0 the "
                 "top line of the page;\n// the glyph of code c starts at byte (c - %u) * %u.\n\n",
                 pages, pages == 1 ? "" : "s", model.windowWidth, model.glyphs.front().code,
                 pages * model.windowWidth);
    text += "#include <stdint.h>\n\n";
    text += pageArray(model, file.name);
    if (model.proportional) text += advanceTable(model, file.name);
    return text;
}
