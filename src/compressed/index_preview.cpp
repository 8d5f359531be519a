#include "compressed/entry_texts.h"
#include "glyphs/glyph_writer.h"
#include "sheet/font_sheet.h"
#include "textout/text_sink.h"

void FontSheet::printIndexPreview(TextSink& console) const {
    const EntryTexts labels(lineDictionary.size(), [](size_t k, char* out) {
        size_t n = formatNumber(out, k, 4, '0');
        std::memcpy(out + n, "    ", 4);
        return n + 4;
    });
    uint64_t printed = 0;
    for (int32_t index : lineIndices) {
        const std::vector<uint8_t>& bytes = lineDictionary[static_cast<size_t>(index)].lineBytes;
        char* out = console.beginText(EntryTexts::kSlot + 8 * bytes.size() + 2);
        labels.copyTo(static_cast<size_t>(index), out);
        // The first charWidth pixels and a line break, drawn as the glyph
        // writer draws them: pixel order whatever byte order the files use.
        uint32_t drawn = 0;
        bool ended = false;
        for (uint8_t b : bytes)
            if (!ended) ended = drawPixels(b, out, drawn, charWidth);
        if (!ended) *out++ = '\n';
        if (charHeight != 0 && ++printed % charHeight == 0) *out++ = '\n';
        console.endText(out);
    }
}
