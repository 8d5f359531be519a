#include "glyphs/glyph_writer.h"

#include "sheet/font_sheet.h"
#include "textout/byte_text.h"
#include "textout/text_sink.h"

void writeByteArt(uint8_t value, TextSink& file, TextSink& console, uint32_t& pixelsDrawn,
                  uint32_t charWidth) {
    // Drawing stops at the first pixel that reaches charWidth, so at least one
    // pixel is drawn even when the count is already there.
    uint32_t left = pixelsDrawn < charWidth ? charWidth - pixelsDrawn : 1;
    uint32_t n = left < 8 ? left : 8;
    const char* art = byte_text::pixelArt(value);
    file.write(art, n);
    console.write(art, n);
    if (n == left) {
        pixelsDrawn = 0;
        console.put('\n');
        file.put('\n');
    } else {
        pixelsDrawn += n;
    }
}

void FontSheet::writeGlyph(TextSink& file, TextSink& console, const std::vector<uint8_t>& glyph,
                           uint32_t charWidth, bool flat, bool littleEndian) {
    uint32_t pixelsDrawn = 0;
    if (!flat) file.write("{\n", 2);
    const uint64_t lineBytes = (uint64_t{charWidth} + 7) / 8;
    // Only whole lines exist in a glyph buffer; a ragged tail would not be one.
    for (uint64_t p = 0; lineBytes != 0 && p + lineBytes <= glyph.size(); p += lineBytes) {
        const uint8_t* line = glyph.data() + p;
        for (uint64_t i = 0; i < lineBytes; ++i)
            file.write(byte_text::hexLiteral(line[littleEndian ? lineBytes - 1 - i : i]), 6);
        recordLine(line, lineBytes);
        file.write(" // ", 4);
        for (uint64_t i = 0; i < lineBytes; ++i)
            writeByteArt(line[i], file, console, pixelsDrawn, charWidth);
    }
    if (!flat) file.write("},", 2);
    file.put('\n');
    console.put('\n');
}
