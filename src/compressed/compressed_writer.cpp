/*
 * Writes a font as C source with two arrays, the distinct glyph lines and the indices into them,
 * and reports how the size compares with storing the lines in full. The array text goes out first
 * and the file is closed; the preview and the statistics follow on stdout once the close has
 * succeeded. The declared index type and the statistics both take their width from indexWidth, so
 * the reported size matches the array.
 */
#include "compressed/compressed_writer.h"

#include "compressed/entry_texts.h"

#include <cstdio>
#include <cstring>

#include "sheet/font_sheet.h"
#include "textout/byte_text.h"
#include "textout/text_sink.h"

std::string compressedPath(const std::string& destination) {
    std::string path = destination;
    size_t dot = path.rfind('.');
    path.insert(dot == std::string::npos ? path.size() : dot, "_C");
    return path;
}

// The width goes by the count, not the highest index: 255 entries take one byte, 256 take two and
// 65536 take four.
unsigned indexWidth(uint64_t entries) {
    if (entries < 256) return 1;
    if (entries < 65536) return 2;
    return 4;
}

std::string statisticsLine(uint64_t indices, uint64_t entries, uint64_t lineBytes) {
    char line[160];
    // Without entries there is no plain size to divide by, so the line carries no percentage.
    if (entries == 0) {
        std::snprintf(line, sizeof line, "\nOriginal: 0 bytes, compressed: 0 bytes\n");
        return line;
    }
    const uint64_t plain = indices * lineBytes;
    // For 1000 indices into 300 lines of 2 bytes this is 2 * 1000 + 300 * 2 = 2600, against 2000
    // plain: 130 %.
    const uint64_t packed = indexWidth(entries) * indices + entries * lineBytes;
    const double percent = static_cast<double>(packed) / static_cast<double>(plain) * 100.0;
    std::snprintf(line, sizeof line, "\nOriginal: %llu bytes, compressed: %llu bytes  == %2.0f %%\n",
                  static_cast<unsigned long long>(plain), static_cast<unsigned long long>(packed),
                  percent);
    return line;
}

bool FontSheet::writeCompressedFont(const std::string& destination,
                                    const ConversionOptions& options) const {
    const std::string path = compressedPath(destination);
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::printf("Unable to open the output file <%s>.", path.c_str());
        return false;
    }
    std::printf("Creating compressed font %s\n\n", path.c_str());

    const std::string base = arrayBaseName();
    const int width = static_cast<int>(charWidth);
    const int glyphHeight = static_cast<int>(charHeight);
    const bool littleEndian = options.littleEndian != 0;
    const unsigned indexBytes = indexWidth(lineDictionary.size());
    // Subscripted by width in bytes; the blanks at 0 and 3 stand for widths indexWidth does not
    // return.
    static const char* const indexTypes[] = {"", "uint8_t", "uint16_t", "", "uint32_t"};

    TextSink file(f);
    file.format("// compressed font created by Runeplate from %s\n", sourcePath.c_str());
    file.format("// %dx%d %s\n\n", width, glyphHeight, littleEndian ? "Little endian" : "Big endian");
    file.write("#include <inttypes.h>\n\n");
    file.format("const uint8_t %s_%dx%d_gl[] = {\n", base.c_str(), width, glyphHeight);
    for (const LineEntry& entry : lineDictionary) {
        const size_t n = entry.lineBytes.size();
        for (size_t i = 0; i < n; ++i)
            file.write(byte_text::hexLiteral(entry.lineBytes[littleEndian ? n - 1 - i : i]), 6);
        file.put('\n');
    }
    file.write("};\n\n");
    file.write("//Index\n\n");
    file.format("const %s %s_%dx%d_glidx[] = {\n", indexTypes[indexBytes], base.c_str(), width,
                glyphHeight);
    // Each entry's index text is formatted once, not once per use.
    const EntryTexts indexTexts(lineDictionary.size(), [](size_t k, char* out) {
        size_t n = formatNumber(out, k, 3, ' ');
        std::memcpy(out + n, ", ", 2);
        return n + 2;
    });
    uint64_t k = 0;
    for (int32_t index : lineIndices) {
        // copyTo moves a whole slot however short the text is, so a full slot must be free, plus
        // one character for the line break.
        char* out = file.beginText(EntryTexts::kSlot + 1);
        indexTexts.copyTo(static_cast<size_t>(index), out);
        if (charHeight != 0 && ++k % charHeight == 0) *out++ = '\n';
        file.endText(out);
    }
    file.write("};\n\n");
    // Buffered output can fail as late as the close, so success is decided here.
    if (!file.close()) {
        std::printf("Unable to write the output file <%s>.\n", path.c_str());
        return false;
    }

    {
        TextSink console(stdout);
        printIndexPreview(console);
    }
    // The first line's length stands for all of them; front() needs a non-empty dictionary.
    const uint64_t lineBytes = lineDictionary.empty() ? 0 : lineDictionary.front().lineBytes.size();
    std::fputs(statisticsLine(lineIndices.size(), lineDictionary.size(), lineBytes).c_str(), stdout);
    return true;
}
