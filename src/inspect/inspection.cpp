#include "inspect/inspection.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "driver/grid_plan.h"
#include "grid/components.h"
#include "grid/sheet_signals.h"
#include "prepare/prepared_sheet.h"
#include "prepare/sheet_name.h"
#include "prepare/sheet_room.h"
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
                       a.columns.settled, a.ruleRows, a.ruleColumns, a.ownRows, a.ownColumns);
}

// Gives the converter a sheet it cuts exactly as planned: a width it reads,
// a blank row and column (it refuses a sheet without), the rows a negative
// -oY reads below the last glyph row, and a height at which it does not
// warn "possibly incomplete conversion".
void prepare(FontSheet& sheet, const InspectArgs& args, const SheetSource& source,
             Inspection& result) {
    const SheetAnalysis& a = result.analysis;
    CommandGrid& grid = result.grid;
    Preparation& p = result.preparation;
    p.drawnWidth = a.width;
    p.drawnHeight = sheet.height;
    RowNeeds needs;
    needs.height = sheet.height;
    needs.firstInk = a.rows.firstInk;
    needs.lastInk = a.rows.lastInk;
    needs.firstBlank = a.rows.firstBlank;
    needs.glyphHeight = static_cast<uint32_t>(grid.charHeight);
    needs.pitch = grid.rasterY;
    needs.count = grid.numRows;
    needs.offset = grid.offsetY;
    needs.pitchGiven = wasGiven(args, "-rY");
    needs.countGiven = wasGiven(args, "-nR");
    RowRoom room = rowRoom(needs);
    // A glyph as tall as the sheet (-cH -1) or a huge offset asks for rows
    // no sheet should grow by; the converter then cuts what there is.
    if (room.height > 2 * needs.height + 4096) {
        room = {needs.height, needs.pitch, needs.count, false};
        if (a.rows.firstBlank < 0) ++room.height;
    }
    p.width = preparedWidth(a.width, a.blankColumn);
    p.height = room.height;
    p.quiet = room.quiet;
    // The converter names the arrays after the sheet's file name as it
    // stands; a copy under a C identifier makes them compile.
    p.renamed = identifierStem(args.sheet) != pathStem(args.sheet);
    p.needed = !source.converterBmp || p.renamed || p.width != int64_t{sheet.rowStride} * 8 ||
               p.height != sheet.height;
    const bool gridChanged = room.pitch != grid.rasterY || room.count != grid.numRows;
    p.pitchToBottom = room.pitch != grid.rasterY;
    p.paperRowCounted = room.count > grid.numRows;
    grid.rasterY = static_cast<int32_t>(room.pitch);
    grid.numRows = static_cast<int32_t>(room.count);
    if (p.needed) {
        static_cast<MonoBitmap&>(sheet) = extendSheet(sheet, p.width, p.height);
        // The converter takes the minority colour as ink.
        p.inkClear = sheet.mostBitsSet();
    }
    if (p.needed || gridChanged) result.windows = plan(sheet, a, grid);
}

}  // namespace

void checkChosenGrid(const FontSheet& sheet, const InspectArgs& args, Inspection& result) {
    SheetAnalysis& a = result.analysis;
    FontSheet cleaned;
    const FontSheet& unruled = withoutRules(sheet, a.ruleRows, a.ruleColumns, cleaned);
    if (a.pieces.empty()) a.pieces = inkComponents(unruled);
    // Glyphs that touch across one way's edges are told only where the
    // cells touch the other way too, as the score tells them.
    std::vector<uint64_t> rowJoins, columnJoins;
    if (touchesThrough(columnInk(unruled))) rowJoins = rowBridges(unruled);
    if (touchesThrough(rowInk(unruled))) columnJoins = columnBridges(unruled);
    result.check = checkGrid(a.pieces, a.rows.settled, a.columns.settled, rowJoins, columnJoins);
    const GridCheck& check = result.check;
    const auto percent = [&](uint64_t cut) {
        return std::to_string(static_cast<int64_t>(
            100.0 * static_cast<double>(cut) / static_cast<double>(std::max<uint64_t>(check.checkedPixels, 1)) + 0.5));
    };
    const auto pieces = [](int64_t n) { return std::to_string(n) + (n == 1 ? " piece" : " pieces"); };
    const bool rowsFound = !wasGiven(args, "-cH") && !wasGiven(args, "-rY");
    const bool columnsFound = !wasGiven(args, "-cW") && !wasGiven(args, "-rX");
    const bool sliced = rowsFound && check.slices(true), halves = rowsFound && check.halfRows >= 0;
    const bool stacked = rowsFound && check.stackedRow >= 0, tall = rowsFound && check.tallRow >= 0;
    const bool wide = columnsFound && check.wideColumns;
    const bool rows = sliced || halves || stacked || tall, columns = wide || (columnsFound && check.slices(false));
    if (!rows && !columns) return;
    a.ok = false;
    if (columns && !wide)
        a.failure = "columns: the windows would cut " + pieces(check.columnCutPieces) + " of glyph ink apart (" +
                    percent(check.columnCutPixels) + " % of the ink)";
    else if (wide)
        a.failure = "columns: the cells are " + std::to_string(a.columns.settled.size) +
                    " pixel columns wide, over 2.5 times the height of the glyph rows (" +
                    std::to_string(a.rows.settled.size) + "): they may hold glyphs side by side";
    std::string why;  // of the rows, the first fault found
    if (sliced)
        why = "the windows would cut " + pieces(check.rowCutPieces) + " of glyph ink apart (" +
              percent(check.rowCutPixels) + " % of the ink)";
    else if (halves)
        why = "glyph rows " + std::to_string(check.halfRows) + " and " + std::to_string(check.halfRows + 1) +
              " look like the parts of one taller glyph row (accents set apart from their letters by a blank line): "
              "one of them holds ink in no more than a third of its lines, on the side of the other";
    else if (stacked)
        why = "glyph row " + std::to_string(check.stackedRow) +
              " looks like two rows of glyphs, one above the other, held apart by lines that are blank in nearly "
              "all of its cells";
    else if (tall)
        why = "glyph row " + std::to_string(check.tallRow) + " is " + std::to_string(a.rows.settled.size) +
              " pixel rows tall, over " +
              (a.columns.settled.size == a.columns.settled.pitch ? "2.5" : "5") +
              " times the width of its cells, with no pixel row blank in its ink: it may "
              "hold rows of glyphs that touch, one above the other";
    if (rows) a.failure = (a.failure.empty() ? "" : a.failure + "; ") + "rows: " + why;
    a.advice = rows && columns ? "give the glyph width and height (-cW, -cH) or the pitches (-rX, -rY)"
               : rows          ? "give the glyph height (-cH) or the vertical pitch (-rY)"
                               : "give the glyph width (-cW) or the horizontal pitch (-rX)";
}

ConversionOptions commandOptions(const InspectArgs& args, const Inspection& inspection) {
    const CommandGrid& grid = inspection.grid;
    ConversionOptions options = args.options;
    if (inspection.preparation.needed) options.invert = inspection.preparation.inkClear ? 1 : -1;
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

Inspection inspectSheet(FontSheet& sheet, const InspectArgs& args, const SheetSource& source) {
    Inspection result;
    result.analysis = analyseSheet(sheet, args, source);
    if (!result.analysis.ok) return result;
    if (!result.analysis.tie.found) checkChosenGrid(sheet, args, result);
    if (!result.analysis.ok) return result;
    CommandGrid& grid = result.grid;
    grid = commandGrid(args, result.analysis);
    sheet.charWidth = static_cast<uint32_t>(grid.charWidth);
    sheet.charHeight = static_cast<uint32_t>(grid.charHeight);
    const GridPlan limits{grid.rasterX, grid.rasterY, static_cast<uint64_t>(int64_t{grid.numRows}),
                          static_cast<uint64_t>(int64_t{grid.numColumns})};
    result.refusal = gridRefusal(sheet, limits);
    if (!result.refusal.empty()) return result;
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
    // Given values that leave ink out: whether it is of glyphs depends on
    // the grid the sheet shows by itself.
    if (result.windows.lostPixels > 0 && result.analysis.ownPending) {
        findOwnGrid(sheet, result.analysis);
        result.windows = plan(sheet, result.analysis, grid);
    }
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
    prepare(sheet, args, source, result);
    return result;
}
