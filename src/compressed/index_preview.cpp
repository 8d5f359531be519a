#include "sheet/font_sheet.h"
#include "textout/byte_text.h"
#include "textout/text_sink.h"

void FontSheet::printIndexPreview(TextSink& console) const {
    uint64_t printed = 0;
    for (int32_t index : lineIndices) {
        console.number(static_cast<unsigned long long>(index), 4, '0');
        console.write("    ", 4);
        // Pixel order always, whatever byte order the files use.
        uint64_t left = charWidth;
        for (uint8_t b : lineDictionary[static_cast<size_t>(index)].lineBytes) {
            if (left == 0) break;
            uint64_t n = left < 8 ? left : 8;
            console.write(byte_text::pixelArt(b), n);
            left -= n;
        }
        console.put('\n');
        if (charHeight != 0 && ++printed % charHeight == 0) console.put('\n');
    }
}
