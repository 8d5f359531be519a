#include "driver/grid_plan.h"

#include <algorithm>
#include <vector>

#include "glyphs/row_slicing.h"
#include "grid/profiles.h"
#include "sheet/font_sheet.h"
#include "textout/text_sink.h"

namespace {

constexpr uint64_t kMaxGlyphRowBytes = uint64_t{1} << 28;

std::string describe(const char* fmt, long long a, long long b = 0) {
    char text[200];
    std::snprintf(text, sizeof text, fmt, a, b);
    return text;
}

}  // namespace

std::string gridRefusal(const FontSheet& sheet, const GridPlan& grid) {
    const int64_t sheetWidth = int64_t{sheet.rowStride} * 8;
    if (sheet.charWidth > sheetWidth)
        return describe("glyph width %lld is wider than the sheet (%lld pixels)", sheet.charWidth,
                        sheetWidth);
    if (grid.pitchX < 0) return describe("horizontal pitch %lld is negative", grid.pitchX);
    if (grid.pitchY < 0) return describe("vertical pitch %lld is negative", grid.pitchY);
    if (grid.columns > static_cast<uint64_t>(sheetWidth))
        return describe("%lld glyph columns are more than the sheet's %lld pixel columns",
                        static_cast<long long>(std::min<uint64_t>(grid.columns, INT64_MAX)),
                        sheetWidth);
    // columns x line bytes x lines, compared without overflowing 64 bits.
    const uint64_t lineBytes = (uint64_t{sheet.charWidth} + 7) / 8;
    const uint64_t lines = std::min<uint64_t>(sheet.charHeight, static_cast<uint64_t>(sheet.height));
    uint64_t bytes = grid.columns;
    bool tooBig = false;
    for (uint64_t factor : {lineBytes, lines}) {
        if (factor != 0 && bytes > kMaxGlyphRowBytes / factor) tooBig = true;
        bytes *= tooBig ? 1 : factor;
    }
    if (tooBig)
        return describe("a glyph row would need more than %lld bytes of buffers",
                        static_cast<long long>(kMaxGlyphRowBytes));
    return "";
}

uint32_t runBandLoop(FontSheet& sheet, const GridPlan& grid, const ConversionOptions& options,
                     TextSink& file, TextSink& console) {
    std::vector<std::vector<uint8_t>> glyphBuffers(static_cast<size_t>(grid.columns));
    const int64_t height = sheet.height;
    const int64_t stride = sheet.rowStride;
    // Wide sums stay in 64 bits so huge offsets and pitches cannot wrap.
    const int64_t shift = std::max<int64_t>(int64_t{sheet.gridLeft} - options.offsetX, 0);
    std::vector<uint8_t> row(static_cast<size_t>(stride));
    uint32_t linesDone = 0;
    uint32_t glyphRowsDone = 0;
    int64_t currentRow = sheet.gridTop;
    while (currentRow < height) {
        if (glyphRowsDone >= grid.rows) break;
        // Rows above the top read the top row, rows below the bottom the
        // bottom row; nothing outside the store is ever read.
        const int64_t stored = std::clamp<int64_t>(height - 1 - currentRow - options.offsetY, 0,
                                                   height - 1);
        const uint8_t* source = sheet.storedRow(stored);
        row.assign(source, source + stride);
        std::vector<uint8_t> shifted = shiftRowLeft(row, shift);
        sheet.appendRowSlices(glyphBuffers, shifted, sheet.charWidth, grid.pitchX);
        ++linesDone;
        if (linesDone < sheet.charHeight && currentRow != height - 1) {
            ++currentRow;
            continue;
        }
        ++glyphRowsDone;
        currentRow = int64_t{glyphRowsDone} * grid.pitchY + sheet.gridTop;
        const bool lastCounted = glyphRowsDone >= grid.rows;
        for (std::vector<uint8_t>& glyph : glyphBuffers) {
            // Only the last glyph row the count allows ends at its first
            // empty cell; empty cells elsewhere are real (blank) glyphs.
            if (lastCounted && isAllZero(glyph)) break;
            sheet.writeGlyph(file, console, glyph, sheet.charWidth, options.flat != 0,
                             options.littleEndian != 0);
            glyph.clear();
            console.put('\n');
        }
        if (currentRow < height) linesDone = 0;
    }
    return linesDone;
}
