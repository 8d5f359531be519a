#include "inspect/sheet_grid.h"

#include <algorithm>

#include "grid/detection.h"
#include "grid/profiles.h"
#include "sheet/font_sheet.h"

bool inWindow(int64_t line, const AxisGrid& grid) {
    return firstWindowOf(line, grid.start, grid.size, grid.pitch, grid.count) >= 0;
}

namespace {

// Blank flags of the columns, looking only at the rows inside `rows`
// (every row when `rows` is null).
std::vector<bool> columnProfile(const FontSheet& sheet, const AxisGrid* rows) {
    return blankColumnsAmong(sheet, [rows](int64_t y) { return !rows || inWindow(y, *rows); });
}

// Blank flags of the rows, looking only at the columns inside `columns`.
std::vector<bool> rowProfile(const FontSheet& sheet, const AxisGrid* columns) {
    std::vector<uint8_t> mask(static_cast<size_t>(sheet.rowStride), 0xFF);
    if (columns) {
        for (size_t c = 0; c < mask.size() * 8; ++c)
            if (!inWindow(static_cast<int64_t>(c), *columns))
                mask[c / 8] &= static_cast<uint8_t>(~(0x80 >> (c % 8)));
    }
    std::vector<bool> blank(static_cast<size_t>(sheet.height));
    for (int64_t y = 0; y < sheet.height; ++y) {
        const uint8_t* row = sheet.storedRow(sheet.height - 1 - y);
        bool ink = false;
        for (int32_t i = 0; i < sheet.rowStride && !ink; ++i) ink = (row[i] & mask[i]) != 0;
        blank[static_cast<size_t>(y)] = !ink;
    }
    return blank;
}

AxisGiven givenValues(int32_t size, int32_t pitch, int32_t count) {
    return {std::max(size, 0), std::max(pitch, 0), std::max(count, 0)};
}

// What the converter's own detection makes of the whole profile.
void describeDetection(const std::vector<bool>& blank, bool anyBlank, const char* lineName,
                       AxisAnalysis& axis) {
    if (!anyBlank) {
        axis.detection = std::string("fails: no blank pixel ") + lineName + " at all";
        return;
    }
    int32_t start = static_cast<int32_t>(axis.firstInk);
    uint32_t size = 0;
    int32_t pitch = 0;
    uint64_t count = 0;
    if (!measureAxis(blank, static_cast<int64_t>(blank.size()), start, size, pitch, count)) {
        axis.detection = std::string("fails: no ") + lineName + " spacing found";
        return;
    }
    const AxisGrid& s = axis.settled;
    const bool same = s.found && size == s.size && pitch == s.pitch &&
                      static_cast<int64_t>(count) == s.count && start == s.start;
    axis.detectionOk = same;
    axis.detection = "size " + std::to_string(size) + ", pitch " + std::to_string(pitch) + ", " +
                     std::to_string(count) + " cells from " + std::to_string(start) +
                     (same ? " (the same grid)" : " (a different grid)");
}

void noteInkBounds(const std::vector<bool>& blank, AxisAnalysis& axis) {
    const auto firstBlank = std::find(blank.begin(), blank.end(), true);
    if (firstBlank != blank.end()) axis.firstBlank = firstBlank - blank.begin();
    const std::vector<InkRun> runs = findInkRuns(blank);
    if (runs.empty()) return;
    axis.firstInk = runs.front().first;
    axis.lastInk = runs.back().last;
}

// Glyphs that touch their neighbours make one long cell. A single cell both
// ways, or one more than four pitches of the other direction long, is not
// taken for a font.
bool touching(const AxisGrid& g, bool given, const AxisGrid& other) {
    return g.found && !given && !g.noSeparator && !g.wholeCells && g.inkCells == 1 &&
           (other.inkCells <= 1 || g.size > 4 * other.pitch);
}

bool anyGiven(const AxisGiven& given) { return given.size > 0 || given.pitch > 0 || given.count > 0; }

// A grid of cells that touch, or one of two nearly as good, is no grid the
// sheet shows by itself.
void keepOwnGrid(const SheetGrid& own, SheetAnalysis& a) {
    if (own.tie.found || touching(own.rows, false, own.columns) ||
        touching(own.columns, false, own.rows))
        return;
    a.ownRows = own.rows;
    a.ownColumns = own.columns;
}

// Cells whose phase a margin hides begin where the finder put them or a
// line either side, wherever they still hold all the ink: the offsets that
// say so, as the converter counts them from the first ink line.
std::string offsetChoices(const AxisAnalysis& axis, bool columns) {
    const AxisGrid& g = axis.settled;
    if (!g.phaseHidden) return "";
    std::vector<std::string> offsets;
    for (const int64_t start : {g.start - 1, g.start, g.start + 1}) {
        if (start < 0 || start > axis.firstInk || start + g.pitch * g.count <= axis.lastInk) continue;
        const int64_t offset = columns ? axis.firstInk - start : start - axis.firstInk;
        offsets.push_back(std::string(columns ? "-oX " : "-oY ") + std::to_string(offset) + (columns ? " (x " : " (y ") +
                          std::to_string(start) + ")");
    }
    if (offsets.empty()) return "";
    std::string text = std::string(", or give where the ") + (columns ? "columns" : "rows") + " begin: ";
    for (size_t i = 0; i < offsets.size(); ++i)
        text += (i == 0 ? "" : i + 1 == offsets.size() ? " or " : ", ") + offsets[i];
    return text;
}

// A direction without a grid: why, and the value to give (or, where a
// margin hides where the cells begin, the border to cut or the offsets).
void explainFailure(const AxisGrid& rows, const AxisGrid& columns, SheetAnalysis& a) {
    const bool rowsTouch = touching(rows, a.rows.pitchGiven || a.rows.sizeGiven, columns);
    const bool columnsTouch =
        touching(columns, a.columns.pitchGiven || a.columns.sizeGiven, rows);
    if (rowsTouch) {
        a.rows.settled.found = false;
        a.rows.settled.failure = "one cell spans all the ink; the glyphs seem to touch";
    }
    if (columnsTouch) {
        a.columns.settled.found = false;
        a.columns.settled.failure = "one cell spans all the ink; the glyphs seem to touch";
    }
    if (!a.columns.settled.found) {
        a.failure = "columns: " + a.columns.settled.failure;
        a.advice = "give the glyph width (-cW) or the horizontal pitch (-rX)";
    }
    if (!a.rows.settled.found) {
        a.failure = (a.failure.empty() ? "" : a.failure + "; ") + "rows: " +
                    a.rows.settled.failure;
        a.advice = a.advice.empty() ? "give the glyph height (-cH) or the vertical pitch (-rY)"
                                    : "give the glyph width and height (-cW, -cH) or the "
                                      "pitches (-rX, -rY)";
    }
    if (a.rows.settled.phaseHidden || a.columns.settled.phaseHidden) {
        const std::string cut =
            "cut the border off the sheet, with any title or labels in it, so that the cells fill it to its edges" +
            offsetChoices(a.rows, false) + offsetChoices(a.columns, true);
        const bool onlyBorder = (a.rows.settled.found || a.rows.settled.phaseHidden) &&
                                (a.columns.settled.found || a.columns.settled.phaseHidden);
        a.advice = onlyBorder ? cut : a.advice + ", and " + cut;
    }
}

}  // namespace

void findOwnGrid(const FontSheet& sheet, SheetAnalysis& a) {
    if (!a.ownPending) return;
    a.ownPending = false;
    keepOwnGrid(chooseSheetGrid(sheet, {}, {}, a.width).grid, a);
}

SheetAnalysis analyseSheet(FontSheet& sheet, const InspectArgs& args, const SheetSource& source) {
    SheetAnalysis a;
    const ConversionOptions& o = args.options;
    a.width = source.converterBmp ? int64_t{sheet.rowStride} * 8 : source.width;
    a.height = sheet.height;
    if (source.converterBmp) {
        a.inverted = o.invert > 0 || sheet.mostBitsSet();
        sheet.normalisePolarity(o);
    }
    a.rows.sizeGiven = o.charHeight != 0;
    a.rows.pitchGiven = o.rasterY != 0;
    a.rows.countGiven = o.numRows != 0;
    a.columns.sizeGiven = o.charWidth != 0;
    a.columns.pitchGiven = o.rasterX != 0;
    a.columns.countGiven = o.numColumns != 0;
    if (a.width == 0 || a.height == 0) {
        a.failure = "the sheet has no pixels";
        return a;
    }

    const std::vector<bool> allRows = rowProfile(sheet, nullptr);
    const std::vector<bool> allColumns = columnProfile(sheet, nullptr);
    a.blankRow = std::find(allRows.begin(), allRows.end(), true) != allRows.end();
    a.blankColumn = std::find(allColumns.begin(), allColumns.end(), true) != allColumns.end();
    noteInkBounds(allRows, a.rows);
    noteInkBounds(allColumns, a.columns);
    if (a.rows.lastInk < 0) {
        a.failure = "the sheet holds no ink";
        return a;
    }
    AxisGiven rowGiven = givenValues(o.charHeight, o.rasterY, o.numRows);
    AxisGiven columnGiven = givenValues(o.charWidth, o.rasterX, o.numColumns);
    // The converter begins its windows an offset from the first ink: a
    // left edge it never moves past the sheet's.
    if (wasGiven(args, "-oY")) rowGiven.startGiven = true, rowGiven.start = a.rows.firstInk + o.offsetY;
    if (wasGiven(args, "-oX"))
        columnGiven.startGiven = true, columnGiven.start = std::max<int64_t>(a.columns.firstInk - o.offsetX, 0);
    a.rows.found = findAxisGrid(allRows, {});
    a.columns.found = findAxisGrid(allColumns, {});

    ChosenGrid chosen = chooseSheetGrid(sheet, rowGiven, columnGiven, a.width);
    const SheetGrid& found = chosen.grid;
    a.decision = chosen.decision;
    a.pieces = std::move(chosen.pieces);
    AxisGrid rows = found.rows;
    AxisGrid columns = found.columns;
    a.ruleRows = found.ruleRows;
    a.ruleColumns = found.ruleColumns;
    a.scale = found.scale;
    a.tie = found.tie;
    a.rowPitchDecided = found.rowPitchDecided;
    a.columnPitchDecided = found.columnPitchDecided;
    a.rows.settled = rows;
    a.columns.settled = columns;
    describeDetection(allRows, a.blankRow, "row", a.rows);
    describeDetection(allColumns, a.blankColumn, "column", a.columns);

    // With nothing given, the sheet's own grid is the one found; otherwise
    // it is looked for only when given values leave ink out.
    a.ownPending = anyGiven(rowGiven) || anyGiven(columnGiven);
    if (!a.ownPending) keepOwnGrid(found, a);
    explainFailure(rows, columns, a);
    a.ok = a.failure.empty();
    return a;
}
