#include "inspect/inspection.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "driver/grid_plan.h"
#include "sheet/font_sheet.h"

namespace {

constexpr double kMaxPlanBytes = 17179869184.0;  // 2^34 bytes of rows read

// A given value wins; everything else comes from the found grid, placed
// where the converter starts when it is given all six values.
CommandGrid commandGrid(const InspectArgs& args, const SheetAnalysis& a) {
    const ConversionOptions& o = args.options;
    const AxisGrid& rows = a.rows.settled;
    const AxisGrid& columns = a.columns.settled;
    const auto pick = [](int32_t given, int64_t found) {
        return given != 0 ? given : static_cast<int32_t>(found);
    };
    CommandGrid grid;
    grid.charWidth = pick(o.charWidth, columns.size);
    grid.charHeight = pick(o.charHeight, rows.size);
    grid.rasterX = pick(o.rasterX, columns.pitch);
    grid.rasterY = pick(o.rasterY, rows.pitch);
    grid.numRows = pick(o.numRows, rows.count);
    grid.numColumns = pick(o.numColumns, columns.count);
    grid.offsetX = wasGiven(args, "-oX") ? o.offsetX
                                         : static_cast<int32_t>(a.columns.firstInk - columns.start);
    grid.offsetY = wasGiven(args, "-oY") ? o.offsetY
                                         : static_cast<int32_t>(rows.start - a.rows.firstInk);
    return grid;
}

WindowPlan plan(const FontSheet& sheet, const SheetAnalysis& a, const CommandGrid& grid) {
    return planWindows(sheet, grid, a.rows.firstInk, a.columns.firstInk, a.rows.settled,
                       a.columns.settled, a.ruleRows, a.ruleColumns);
}

}  // namespace

ConversionOptions commandOptions(const InspectArgs& args, const CommandGrid& grid) {
    ConversionOptions options = args.options;
    options.charWidth = grid.charWidth;
    options.charHeight = grid.charHeight;
    options.rasterX = grid.rasterX;
    options.rasterY = grid.rasterY;
    options.numRows = grid.numRows;
    options.numColumns = grid.numColumns;
    options.offsetX = grid.offsetX;
    options.offsetY = grid.offsetY;
    return options;
}

Inspection inspectSheet(FontSheet& sheet, const InspectArgs& args) {
    Inspection result;
    result.analysis = analyseSheet(sheet, args);
    if (!result.analysis.ok) return result;
    CommandGrid& grid = result.grid;
    grid = commandGrid(args, result.analysis);
    sheet.charWidth = static_cast<uint32_t>(grid.charWidth);
    sheet.charHeight = static_cast<uint32_t>(grid.charHeight);
    const GridPlan limits{grid.rasterX, grid.rasterY, static_cast<uint64_t>(int64_t{grid.numRows}),
                          static_cast<uint64_t>(int64_t{grid.numColumns})};
    result.refusal = gridRefusal(sheet, limits);
    if (!result.refusal.empty()) return result;
    // The converter profiles the whole sheet before it looks at the options.
    for (const auto& [blank, line, message] :
         {std::tuple{result.analysis.blankRow, "row", "No row spacings detected"},
          std::tuple{result.analysis.blankColumn, "column", "No column spacings detected"}}) {
        if (blank) continue;
        result.refusal = std::string("the sheet has no blank pixel ") + line +
                         ", and runeplate refuses such a sheet (\"" + message +
                         "\") even with the whole grid given; add one to the sheet";
        return result;
    }
    // Glyph rows that overlap (a pitch far below the glyph height) make the
    // converter read the same rows over and over; past this much work the
    // plan is not worth making.
    const int64_t top = result.analysis.rows.firstInk;
    const double glyphRows = std::min<double>(
        static_cast<double>(limits.rows),
        std::ceil(static_cast<double>(sheet.height - top) / std::max(grid.rasterY, 1)));
    const double lines = std::min<double>(sheet.charHeight, sheet.height);
    if (glyphRows * lines * (sheet.rowStride + 1.0) > kMaxPlanBytes) {
        result.refusal = "the grid reads " + std::to_string(static_cast<long long>(glyphRows * lines)) +
                         " pixel rows, too many to plan (are the glyph rows meant to overlap?)";
        return result;
    }

    result.windows = plan(sheet, result.analysis, grid);
    // The last glyph row ends at its first blank cell. When glyphs follow
    // such a cell, one more (blank) glyph row in the count moves that stop
    // past the glyphs.
    if (!wasGiven(args, "-nR") && result.windows.inkCellsAfterStop > 0) {
        CommandGrid more = grid;
        ++more.numRows;
        WindowPlan alternative = plan(sheet, result.analysis, more);
        if (alternative.lostPixels < result.windows.lostPixels) {
            grid = more;
            result.windows = std::move(alternative);
        }
    }
    return result;
}
