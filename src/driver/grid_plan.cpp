#include "driver/grid_plan.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "sheet/font_sheet.h"
#include "trace/debug_trace.h"

namespace {

constexpr uint64_t kMaxGlyphRowBytes = uint64_t{1} << 28;

std::string describe(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string describe(const char* fmt, ...) {
    char text[200];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    return text;
}

void reportOnBothChannels(const char* message) {
    std::fputs(message, stdout);
    debugTrace("%s", message);
}

}  // namespace

std::string gridRefusal(const FontSheet& sheet, const GridPlan& grid) {
    const long long sheetWidth = int64_t{sheet.rowStride} * 8;
    if (sheet.charWidth > sheetWidth)
        return describe("glyph width %u is wider than the sheet (%lld pixels)", sheet.charWidth,
                        sheetWidth);
    if (grid.pitchX < 0) return describe("horizontal pitch %d is negative", grid.pitchX);
    if (grid.pitchY < 0) return describe("vertical pitch %d is negative", grid.pitchY);
    if (grid.columns > static_cast<uint64_t>(sheetWidth))
        return describe("%llu glyph columns are more than the sheet's %lld pixel columns",
                        static_cast<unsigned long long>(grid.columns), sheetWidth);
    // columns x line bytes x lines, compared without overflowing 64 bits.
    const uint64_t lineBytes = (uint64_t{sheet.charWidth} + 7) / 8;
    const uint64_t lines = std::min<uint64_t>(sheet.charHeight, static_cast<uint64_t>(sheet.height));
    uint64_t bytes = grid.columns;
    for (uint64_t factor : {lineBytes, lines}) {
        if (factor != 0 && bytes > kMaxGlyphRowBytes / factor)
            return describe("a glyph row would need more than %llu bytes of buffers",
                            static_cast<unsigned long long>(kMaxGlyphRowBytes));
        bytes *= factor;
    }
    return "";
}

bool settleGrid(FontSheet& sheet, const ConversionOptions& options, GridPlan& grid) {
    sheet.normalisePolarity(options);
    // A sheet without columns has only blank rows and fails at the column
    // profile whatever happens before. Its header may declare two billion
    // rows in a file of a few dozen bytes, so go straight to that answer
    // rather than build a row profile of gigabits first.
    if (sheet.rowStride == 0 && sheet.height > 0) {
        reportOnBothChannels("No column spacings detected\n");
        return false;
    }
    if (!sheet.buildRowProfile()) {
        reportOnBothChannels("No row spacings detected\n");
        return false;
    }
    if (!sheet.buildColumnProfile()) {
        reportOnBothChannels("No column spacings detected\n");
        return false;
    }
    sheet.findInkBounds();

    // Rows first, then columns: detection runs when any of the three values
    // of a direction is open, and every value given replaces what it found.
    const auto settle = [&](bool (FontSheet::*detect)(uint32_t&, int32_t&, uint64_t&),
                            int32_t size, int32_t pitch, int32_t count, uint32_t& sheetSize,
                            int32_t& gridPitch, uint64_t& gridCount, const char* failure) {
        if ((size == 0 || pitch == 0 || count == 0) &&
            !(sheet.*detect)(sheetSize, gridPitch, gridCount)) {
            std::fputs(failure, stdout);
            return false;
        }
        if (size != 0) sheetSize = static_cast<uint32_t>(size);
        if (pitch != 0) gridPitch = pitch;
        if (count != 0) gridCount = static_cast<uint64_t>(int64_t{count});
        return true;
    };
    if (!settle(&FontSheet::detectRowGrid, options.charHeight, options.rasterY, options.numRows,
                sheet.charHeight, grid.pitchY, grid.rows,
                "Automatic detection of charheight, rasterY, numrows failed.\n"
                "Please specify with CLI parameters.\n") ||
        !settle(&FontSheet::detectColumnGrid, options.charWidth, options.rasterX,
                options.numColumns, sheet.charWidth, grid.pitchX, grid.columns,
                "Automatic detection of charwidth, rasterX, numcolumns failed.\n"
                "Please specify with CLI parameters.\n"))
        return false;

    const std::string refusal = gridRefusal(sheet, grid);
    if (!refusal.empty()) {
        std::printf("Invalid grid: %s.\n", refusal.c_str());
        return false;
    }
    return true;
}
