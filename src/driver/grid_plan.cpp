#include "driver/grid_plan.h"

#include <algorithm>
#include <cstdio>

#include "sheet/font_sheet.h"
#include "trace/debug_trace.h"

namespace {

constexpr uint64_t kMaxGlyphRowBytes = uint64_t{1} << 28;

std::string describe(const char* fmt, long long a, long long b = 0) {
    char text[200];
    std::snprintf(text, sizeof text, fmt, a, b);
    return text;
}

void reportOnBothChannels(const char* message) {
    std::fputs(message, stdout);
    debugTrace("%s", message);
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

bool settleGrid(FontSheet& sheet, const ConversionOptions& options, GridPlan& grid) {
    sheet.normalisePolarity(options);
    if (!sheet.buildRowProfile()) {
        reportOnBothChannels("No row spacings detected\n");
        return false;
    }
    if (!sheet.buildColumnProfile()) {
        reportOnBothChannels("No column spacings detected\n");
        return false;
    }
    sheet.findInkBounds();

    if (options.charHeight == 0 || options.rasterY == 0 || options.numRows == 0) {
        if (!sheet.detectRowGrid(sheet.charHeight, grid.pitchY, grid.rows)) {
            std::fputs("Automatic detection of charheight, rasterY, numrows failed.\n"
                       "Please specify with CLI parameters.\n",
                       stdout);
            return false;
        }
    }
    if (options.charHeight != 0) sheet.charHeight = static_cast<uint32_t>(options.charHeight);
    if (options.rasterY != 0) grid.pitchY = options.rasterY;
    if (options.numRows != 0) grid.rows = static_cast<uint64_t>(int64_t{options.numRows});

    if (options.charWidth == 0 || options.rasterX == 0 || options.numColumns == 0) {
        if (!sheet.detectColumnGrid(sheet.charWidth, grid.pitchX, grid.columns)) {
            std::fputs("Automatic detection of charwidth, rasterX, numcolumns failed.\n"
                       "Please specify with CLI parameters.\n",
                       stdout);
            return false;
        }
    }
    if (options.charWidth != 0) sheet.charWidth = static_cast<uint32_t>(options.charWidth);
    if (options.rasterX != 0) grid.pitchX = options.rasterX;
    if (options.numColumns != 0) grid.columns = static_cast<uint64_t>(int64_t{options.numColumns});

    const std::string refusal = gridRefusal(sheet, grid);
    if (!refusal.empty()) {
        std::printf("Invalid grid: %s.\n", refusal.c_str());
        return false;
    }
    return true;
}
