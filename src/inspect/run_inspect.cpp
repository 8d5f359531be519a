#include "inspect/run_inspect.h"

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "driver/options.h"
#include "image/image_ink.h"
#include "inspect/converter_path.h"
#include "inspect/font_form_check.h"
#include "inspect/inspect_args.h"
#include "inspect/inspection.h"
#include "inspect/picture.h"
#include "inspect/report.h"
#include "prepare/prepared_sheet.h"
#include "prepare/sheet_name.h"
#include "sheet/font_sheet.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// 3 leaves out only what the build may drop (ink set apart from the glyphs)
// or warns of faint cells; 4 cuts glyphs, which no build should accept.
constexpr int kClean = 0, kFailed = 1, kBadOption = 2, kInkLeftOut = 3, kGlyphsCut = 4;

// A one-bit BMP that the converter reads as it stands goes through its own
// loader; anything else through the image decoders. False after printing why.
bool loadSheet(const InspectArgs& args, FontSheet& sheet, SheetSource& source) {
    uint8_t head[64] = {};
    size_t got = 0;
    if (std::FILE* f = std::fopen(args.sheet.c_str(), "rb")) {
        got = std::fread(head, 1, sizeof head, f);
        std::fclose(f);
    } else {
        sheet.loadBitmap(args.sheet);  // the converter's own message
        std::fputs("\n", stdout);
        return false;
    }
    if (isConverterBmp(head, got)) {
        source.converterBmp = true;
        if (!sheet.loadBitmap(args.sheet)) {
            std::fputs("\n", stdout);
            return false;
        }
        source.width = int64_t{sheet.rowStride} * 8;
        return true;
    }
    ImageInk image;
    const std::string error =
        readImageInk(args.sheet, args.options.invert > 0, MonoBitmap::kMaxPixelStore, image,
                     args.threshold);
    if (!error.empty()) {
        std::printf("%s\n", error.c_str());
        return false;
    }
    source.converterBmp = false;
    source.width = image.width;
    source.colours = image.colours;
    source.shades = image.shades;
    source.levels = std::move(image.levels);
    static_cast<MonoBitmap&>(sheet) = std::move(image.bitmap);
    sheet.sourcePath = args.sheet;
    return true;
}

std::string plural(int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What the prepared sheet adds to the drawing, in words.
std::string preparationChanges(const Preparation& p, bool converterBmp) {
    std::string changes;
    const auto add = [&](const std::string& change) {
        changes += (changes.empty() ? "" : ", ") + change;
    };
    if (p.width != p.drawnWidth)
        add("width " + std::to_string(p.drawnWidth) + " padded to " + std::to_string(p.width) +
            (p.drawnWidth % 32 == 0 ? " for a blank column" : ""));
    if (p.height > p.drawnHeight) add(plural(p.height - p.drawnHeight, "blank row", "blank rows") + " added");
    if (p.height < p.drawnHeight)
        add(plural(p.drawnHeight - p.height, "blank row", "blank rows") + " below the grid left out");
    if (p.inkClear) add("ink stored as clear bits (-i 1)");
    if (changes.empty())
        add(!converterBmp ? "one bit per pixel"
            : p.renamed   ? "copied under a name that makes the arrays compile"
                          : "copied");
    return changes;
}

// What the command will write and lose, from "Glyphs written:" on to the
// lines for scripts.
std::string planText(const SheetAnalysis& analysis, const CommandGrid& grid,
                     const WindowPlan& windows, const Preparation& preparation,
                     const std::vector<FaintCell>& faint, const ShadeSplit& shades,
                     int64_t crossingCells) {
    const size_t glyphRows = windows.glyphRows.size() - (preparation.paperRowCounted ? 1 : 0);
    std::string text = "\nGlyphs written: " + std::to_string(windows.glyphs) + " from " +
                       std::to_string(glyphRows) + " glyph rows of " +
                       std::to_string(windows.columns) + "\n" + lastRowNote(windows);
    std::string warnings = warningsReport(analysis, grid, windows);
    // Ink past a window's edge into paper is lost with the glyph it belongs
    // to; into a blank cell beside, it is written to the wrong glyph.
    if (crossingCells > 0)
        warnings += "- glyph ink crosses cell edges in " + plural(crossingCells, "cell", "cells") + "\n";
    warnings += faintCellsReport(faint, shades);
    if (windows.lostPixels == 0 && faint.empty()) text += "Every ink pixel will be written.\n";
    if (!warnings.empty()) text += "Warnings:\n" + warnings;
    const std::string summary =
        lostInkSummary(windows, faint.size()) + incompleteSummary(windows, grid);
    if (!summary.empty()) text += "\n" + summary;
    return text;
}

// Writes the picture, and says where and which part of the sheet it shows.
void showPicture(const std::string& picture, const FontSheet& sheet, const WindowPlan& windows,
                 const Preparation& preparation, int32_t baseline) {
    const char* gap = preparation.needed ? "" : "\n";
    const PictureArea area =
        pictureArea(sheet, windows, preparation.drawnWidth, preparation.drawnHeight);
    if (!writePicture(picture, sheet, windows, area, baseline)) {
        std::printf("%sThe picture could not be written to %s.\n", gap, picture.c_str());
        return;
    }
    std::printf("%sPicture: %s\n", gap, picture.c_str());
    if (area.cropped)
        std::printf("  cropped to x %lld-%lld, y %lld-%lld of the %lld x %lld pixels: the rest "
                    "holds neither ink nor glyph windows (margin %lld pixels)\n",
                    static_cast<long long>(area.left),
                    static_cast<long long>(area.left + area.width - 1),
                    static_cast<long long>(area.top),
                    static_cast<long long>(area.top + area.height - 1),
                    static_cast<long long>(preparation.drawnWidth),
                    static_cast<long long>(preparation.drawnHeight),
                    static_cast<long long>(kPictureMargin));
}

int inspect(int argc, const char* const* argv) {
    const InspectArgs args = parseInspectArgs(argc, argv);
    if (args.usage) {
        std::fputs("Usage: runeplate-inspect IMAGE [KEY VALUE]... [--picture PATH] [--sheet PATH]\n",
                   stdout);
        return kFailed;
    }
    if (!args.badKey.empty()) {
        std::fputs(invalidValueMessage(args.badKey, args.badValue).c_str(), stdout);
        return kBadOption;
    }
    FontSheet sheet;
    SheetSource source;
    if (!loadSheet(args, sheet, source)) return kFailed;
    const Inspection inspection = inspectSheet(sheet, args, source);
    const SheetAnalysis& analysis = inspection.analysis;
    if (!analysis.ok) {
        std::printf("Sheet: %s, %lld x %lld pixels\n", args.sheet.c_str(),
                    static_cast<long long>(analysis.width), static_cast<long long>(analysis.height));
        // How the colours became ink explains many a sheet without a grid.
        if (!source.colours.empty()) std::printf("Ink: %s\n", source.colours.c_str());
        std::fputs(shadesLine(source.shades).c_str(), stdout);
        std::printf("No grid found: %s.\n", analysis.failure.c_str());
        if (!analysis.advice.empty()) std::printf("To convert it, %s.\n", analysis.advice.c_str());
        return kFailed;
    }

    if (analysis.tie.found) {
        std::fputs(tieReport(args, analysis).c_str(), stdout);
        return kFailed;
    }

    const CommandGrid& grid = inspection.grid;
    const WindowPlan& windows = inspection.windows;
    if (!inspection.refusal.empty()) {
        std::fputs(gridReport(args, analysis, grid, {source.colours, shadesLine(source.shades)}).c_str(),
                   stdout);
        std::printf("\nruneplate would refuse this grid: %s.\n", inspection.refusal.c_str());
        return kFailed;
    }

    // Where the command's sheet is, and whether it may be written there: a
    // file the inspector did not write itself is never overwritten.
    const Preparation& preparation = inspection.preparation;
    CommandTarget target;
    target.program = converterProgram();
    target.sheet = args.sheet;
    target.destination = fontDestination(sheetStem(args.sheet), args);
    if (preparation.needed) {
        target.sheet = args.prepared.empty() ? defaultSheetPath(args.sheet) : args.prepared;
        target.destination = fontDestination(identifierStem(args.sheet), args);
        target.prepared = true;
        target.inkClear = preparation.inkClear;
        const char* refusal = sameFile(target.sheet, args.sheet) ? "which is the image itself"
                              : sheetTarget(target.sheet) == SheetTarget::kForeign
                                  ? "a file that runeplate-inspect did not write"
                                  : nullptr;
        if (refusal) {
            std::printf("Refusing to write the prepared sheet over %s, %s; name another path "
                        "with --sheet PATH.\n",
                        target.sheet.c_str(), refusal);
            return kFailed;
        }
    }

    const ReportNotes notes{source.colours, shadesLine(source.shades),
                            preparation.paperRowCounted, preparation.pitchToBottom};
    // Neither the image nor the prepared sheet is ever replaced by the picture.
    const std::string picture =
        args.picture.empty() ? sheetStem(args.sheet) + "-grid.png" : args.picture;
    const char* clash = sameFile(picture, args.sheet) ? "the image itself"
                        : preparation.needed &&
                                (picture == target.sheet || sameFile(picture, target.sheet))
                            ? "the prepared sheet"
                            : nullptr;
    if (clash) {
        std::printf("Refusing to write the picture over %s, which is %s; name another path with "
                    "--picture PATH.\n",
                    picture.c_str(), clash);
        return kFailed;
    }

    const std::vector<FaintCell> faint =
        findFaintCells(windows, source.shades, source.levels, source.width);
    std::string text = gridReport(args, analysis, grid, notes) +
                       planText(analysis, grid, windows, preparation, faint, source.shades,
                                inspection.check.crossedCells);
    const FontFormCheck form = checkFontForm(sheet, args, inspection);
    if (form.asked && !form.refusal.empty()) {
        std::printf("%s\nruneplate would refuse this font: %s.\n", text.c_str(), form.refusal.c_str());
        return kFailed;
    }
    if (form.asked) text += "\n" + form.report;
    std::fputs(text.c_str(), stdout);

    if (preparation.needed) {
        if (!writePreparedSheet(target.sheet, sheet, preparation.inkClear)) {
            std::printf("\nThe prepared sheet could not be written to %s: %s.\n",
                        target.sheet.c_str(), std::strerror(errno));
            return kFailed;
        }
        std::printf("\nPrepared sheet: %s (from %s: %s)\n", target.sheet.c_str(),
                    args.sheet.c_str(),
                    preparationChanges(preparation, source.converterBmp).c_str());
    }
    showPicture(picture, sheet, windows, preparation, form.baseline);
    std::printf("%s\n", convertCommand(args, grid, target).c_str());
    if (windows.glyphLostPixels > 0 || inspection.check.crossingCells > 0) return kGlyphsCut;
    // Ink a glyph reaches into the blank cell beside is written, to the
    // wrong glyph.
    return windows.lostPixels > 0 || !faint.empty() || inspection.check.overhangCells > 0 ? kInkLeftOut : kClean;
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

void keepFreedBuffers() {
#if defined(__GLIBC__)
    // The grid search takes ink counts of a large sheet in buffers of
    // megabytes, many times over. Kept on the heap once freed, their pages
    // serve the next; mapped afresh each time, every page was faulted in
    // anew, which cost about as much as the counting.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}
