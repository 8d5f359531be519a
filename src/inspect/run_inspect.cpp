#include "inspect/run_inspect.h"

#include <cstdio>
#include <new>
#include <string>

#include "driver/grid_plan.h"
#include "inspect/inspect_args.h"
#include "inspect/picture.h"
#include "inspect/report.h"
#include "inspect/sheet_grid.h"
#include "inspect/window_plan.h"
#include "sheet/font_sheet.h"

namespace {

constexpr int kClean = 0, kFailed = 1, kBadOption = 2, kInkLeftOut = 3;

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
                       a.columns.settled);
}

int inspect(int argc, const char* const* argv) {
    const InspectArgs args = parseInspectArgs(argc, argv);
    if (args.usage) {
        std::fputs("Usage: runeplate-inspect SHEET.bmp [KEY VALUE]... [--picture PATH]\n", stdout);
        return kFailed;
    }
    if (!args.badKey.empty()) {
        std::printf("Invalid value <%s> for option %s.\n", args.badValue.c_str(),
                    args.badKey.c_str());
        return kBadOption;
    }
    FontSheet sheet;
    if (!sheet.loadBitmap(args.sheet)) {
        std::fputs("\n", stdout);
        return kFailed;
    }
    const SheetAnalysis analysis = analyseSheet(sheet, args);
    if (!analysis.ok) {
        std::printf("Sheet: %s, %lld x %lld pixels\nNo grid found: %s.\n", args.sheet.c_str(),
                    static_cast<long long>(analysis.width), static_cast<long long>(analysis.height),
                    analysis.failure.c_str());
        if (!analysis.advice.empty()) std::printf("To convert it, %s.\n", analysis.advice.c_str());
        return kFailed;
    }

    CommandGrid grid = commandGrid(args, analysis);
    sheet.charWidth = static_cast<uint32_t>(grid.charWidth);
    sheet.charHeight = static_cast<uint32_t>(grid.charHeight);
    GridPlan limits{grid.rasterX, grid.rasterY, static_cast<uint64_t>(int64_t{grid.numRows}),
                    static_cast<uint64_t>(int64_t{grid.numColumns})};
    const std::string refusal = gridRefusal(sheet, limits);
    if (!refusal.empty()) {
        std::fputs(gridReport(args, analysis, grid).c_str(), stdout);
        std::printf("\nruneplate would refuse this grid: %s.\n", refusal.c_str());
        return kFailed;
    }

    WindowPlan windows = plan(sheet, analysis, grid);
    // The last glyph row ends at its first blank cell. When glyphs follow
    // such a cell, one more (blank) glyph row in the count moves that stop
    // past the glyphs.
    if (!wasGiven(args, "-nR") && windows.inkCellsAfterStop > 0) {
        CommandGrid more = grid;
        ++more.numRows;
        WindowPlan alternative = plan(sheet, analysis, more);
        if (alternative.lostPixels < windows.lostPixels) {
            grid = more;
            windows = std::move(alternative);
        }
    }

    std::string text = gridReport(args, analysis, grid);
    text += "\nGlyphs written: " + std::to_string(windows.glyphs) + " from " +
            std::to_string(windows.glyphRows.size()) + " glyph rows of " +
            std::to_string(windows.columns) + "\n";
    const std::string warnings = warningsReport(analysis, grid, windows);
    if (windows.lostPixels == 0) text += "Every ink pixel will be written.\n";
    if (!warnings.empty()) text += "Warnings:\n" + warnings;
    std::fputs(text.c_str(), stdout);

    const std::string picture =
        args.picture.empty() ? sheetStem(args.sheet) + "-grid.png" : args.picture;
    if (writePicture(picture, sheet, windows))
        std::printf("\nPicture: %s\n", picture.c_str());
    else
        std::printf("\nThe picture could not be written to %s.\n", picture.c_str());
    std::printf("%s\n", convertCommand(args, grid).c_str());
    return windows.lostPixels > 0 ? kInkLeftOut : kClean;
}

}  // namespace

int runInspect(int argc, const char* const* argv) {
    try {
        return inspect(argc, argv);
    } catch (const std::bad_alloc&) {
        std::printf("\nNot enough memory to inspect %s.\n", argc > 1 ? argv[1] : "the sheet");
        return kFailed;
    }
}
