#include "driver/band_loop.h"

#include <algorithm>
#include <vector>

#include "glyphs/row_slicing.h"
#include "grid/profiles.h"
#include "sheet/font_sheet.h"
#include "textout/text_sink.h"

namespace {

// Room for every glyph line the grid can give, so the index vector of a big
// font is not copied again and again as it grows. Reserved pages that stay
// unused cost no memory; the cap keeps the address space modest.
void reserveLineIndices(FontSheet& sheet, const GridPlan& grid) {
    const uint64_t height = static_cast<uint64_t>(sheet.height);
    const uint64_t top = static_cast<uint64_t>(std::max<int64_t>(sheet.gridTop, 0));
    if (top >= height || grid.pitchY <= 0) return;
    const uint64_t rowsInSheet = (height - top + static_cast<uint64_t>(grid.pitchY) - 1) /
                                 static_cast<uint64_t>(grid.pitchY);
    const uint64_t lines = std::min<uint64_t>(sheet.charHeight, height);
    const uint64_t cap = uint64_t{1} << 24;
    uint64_t estimate = std::min(grid.rows, rowsInSheet) * lines;
    estimate = grid.columns != 0 && estimate > cap / grid.columns ? cap : estimate * grid.columns;
    sheet.lineIndices.reserve(static_cast<size_t>(std::min(estimate, cap)));
}

}  // namespace

void PlainGlyphWriter::take(std::vector<uint8_t>& glyph) {
    sheet_.writeGlyph(file_, console_, glyph, sheet_.charWidth, options_.flat != 0,
                      options_.littleEndian != 0);
    glyph.clear();
    console_.put('\n');
}

uint32_t runBandLoop(FontSheet& sheet, const GridPlan& grid, const ConversionOptions& options,
                     GlyphTaker& taker) {
    std::vector<std::vector<uint8_t>> glyphBuffers(static_cast<size_t>(grid.columns));
    const int64_t height = sheet.height;
    const int64_t stride = sheet.rowStride;
    reserveLineIndices(sheet, grid);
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
        shiftRowInPlace(row, shift);
        sheet.appendRowSlices(glyphBuffers, row, sheet.charWidth, grid.pitchX);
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
            taker.take(glyph);
        }
        if (currentRow < height) linesDone = 0;
    }
    return linesDone;
}
