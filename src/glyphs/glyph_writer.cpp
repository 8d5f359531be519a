#include "glyphs/glyph_writer.h"

#include <cstring>

#include "sheet/font_sheet.h"
#include "textout/byte_text.h"
#include "textout/text_sink.h"

bool drawPixels(uint8_t value, char*& out, uint32_t& pixelsDrawn, uint32_t charWidth) {
    // Drawing stops at the first pixel that reaches charWidth, so at least one
    // pixel is drawn even when the count is already there.
    const uint32_t left = pixelsDrawn < charWidth ? charWidth - pixelsDrawn : 1;
    const uint32_t n = left < 8 ? left : 8;
    std::memcpy(out, byte_text::pixelArt(value), 8);
    out += n;
    if (n < left) {
        pixelsDrawn += n;
        return false;
    }
    pixelsDrawn = 0;
    *out++ = '\n';
    return true;
}

bool writeByteArt(uint8_t value, char*& file, char*& console, uint32_t& pixelsDrawn,
                  uint32_t charWidth) {
    const char* const start = file;
    const bool ended = drawPixels(value, file, pixelsDrawn, charWidth);
    // A fixed-size copy of the room drawPixels may use; only what it drew counts.
    std::memcpy(console, start, 9);
    console += file - start;
    return ended;
}

void FontSheet::writeGlyph(TextSink& file, TextSink& console, const std::vector<uint8_t>& glyph,
                           uint32_t charWidth, bool flat, bool littleEndian) {
    uint32_t pixelsDrawn = 0;
    if (!flat) file.write("{\n", 2);
    const uint64_t lineBytes = (uint64_t{charWidth} + 7) / 8;
    // A line's text: its byte literals, " // ", at most 8 art characters per
    // byte and the line break, formatted in place.
    const uint64_t textSize = 6 * lineBytes + 4 + 8 * lineBytes + 1;
    // Only whole lines exist in a glyph buffer; a ragged tail would not be one.
    for (uint64_t p = 0; lineBytes != 0 && p + lineBytes <= glyph.size(); p += lineBytes) {
        const uint8_t* line = glyph.data() + p;
        char* out = file.beginText(textSize);
        for (uint64_t i = 0; i < lineBytes; ++i) {
            std::memcpy(out, byte_text::hexLiteral(line[littleEndian ? lineBytes - 1 - i : i]), 6);
            out += 6;
        }
        std::memcpy(out, " // ", 4);
        out += 4;
        char* art = console.beginText(8 * lineBytes + 1);
        for (uint64_t i = 0; i < lineBytes; ++i) writeByteArt(line[i], out, art, pixelsDrawn, charWidth);
        console.endText(art);
        file.endText(out);
        recordLine(line, lineBytes);
    }
    if (!flat) file.write("},", 2);
    file.put('\n');
    console.put('\n');
}
