#include "inspect/run_inspect.h"

#include <cstdio>
#include <new>
#include <string>

#include "inspect/inspect_args.h"
#include "inspect/inspection.h"
#include "inspect/picture.h"
#include "inspect/report.h"
#include "sheet/font_sheet.h"

namespace {

constexpr int kClean = 0, kFailed = 1, kBadOption = 2, kInkLeftOut = 3;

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
    const Inspection inspection = inspectSheet(sheet, args);
    const SheetAnalysis& analysis = inspection.analysis;
    if (!analysis.ok) {
        std::printf("Sheet: %s, %lld x %lld pixels\nNo grid found: %s.\n", args.sheet.c_str(),
                    static_cast<long long>(analysis.width), static_cast<long long>(analysis.height),
                    analysis.failure.c_str());
        if (!analysis.advice.empty()) std::printf("To convert it, %s.\n", analysis.advice.c_str());
        return kFailed;
    }

    const CommandGrid& grid = inspection.grid;
    const WindowPlan& windows = inspection.windows;
    if (!inspection.refusal.empty()) {
        std::fputs(gridReport(args, analysis, grid).c_str(), stdout);
        std::printf("\nruneplate would refuse this grid: %s.\n", inspection.refusal.c_str());
        return kFailed;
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
