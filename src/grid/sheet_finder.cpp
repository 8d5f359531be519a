#include "grid/sheet_finder.h"

#include <cstdint>

#include "grid/dense_choice.h"
#include "grid/given_grid.h"
#include "grid/grid_labels.h"
#include "grid/grid_edges.h"
#include "grid/pitch_settling.h"
#include "grid/sheet_fold.h"
#include "grid/sheet_rules.h"
#include "grid/sheet_search.h"
#include "sheet/font_sheet.h"

namespace {

AxisGrid scaledUp(AxisGrid grid, int64_t scale, int64_t phase) {
    if (!grid.found) return grid;
    grid.start = phase + grid.start * scale;
    grid.size *= scale;
    grid.pitch *= scale;
    return grid;
}

RuleLines scaledUp(RuleLines rules, int64_t scale, int64_t phase) {
    if (!rules.found) return rules;
    rules.first = phase + rules.first * scale;
    rules.width *= scale;
    rules.pitch *= scale;
    return rules;
}

// A sheet drawn at a scale is searched at its own size.
SheetGrid scaledSheetGrid(const FontSheet& sheet, const DrawnScale& scale, int64_t width) {
    const AxisGiven none{};
    const FontSheet small = shrunk(sheet, scale);
    const int64_t smallWidth = width > 0 ? (width - scale.phaseX + scale.scaleX - 1) / scale.scaleX : 0;
    SheetGrid grid = findSheetGrid(small, none, none, smallWidth);
    grid.rows = scaledUp(grid.rows, scale.scaleY, scale.phaseY);
    grid.columns = scaledUp(grid.columns, scale.scaleX, scale.phaseX);
    grid.ruleRows = scaledUp(grid.ruleRows, scale.scaleY, scale.phaseY);
    grid.ruleColumns = scaledUp(grid.ruleColumns, scale.scaleX, scale.phaseX);
    if (grid.tie.found)
        grid.tie.other = grid.tie.rows ? scaledUp(grid.tie.other, scale.scaleY, scale.phaseY)
                                       : scaledUp(grid.tie.other, scale.scaleX, scale.phaseX);
    grid.scale = scale;
    return grid;
}

bool anyGiven(const AxisGiven& rowGiven, const AxisGiven& columnGiven) {
    return rowGiven.size || rowGiven.pitch || rowGiven.count || columnGiven.size || columnGiven.pitch ||
           columnGiven.count;
}

// Rule lines in the ink colour are not glyphs: the cells are what lies
// between them, in the sheet searched from here on.
void takeOutRules(SheetSearch& s) {
    const SheetRules rules = findSheetRules(rowInk(s.sheet), columnInk(s.sheet), s.rowGiven, s.columnGiven);
    s.result.ruleRows = rules.rows;
    s.result.ruleColumns = rules.columns;
    s.unruled = &withoutRules(s.sheet, rules.rows, rules.columns, s.cleaned);
    s.searched = s.unruled;
}

AxisGrid fixRows(const FontSheet& sheet, const AxisGiven& given) {
    return givenGrid(given, rowInk(sheet), rowBridges(sheet));
}

AxisGrid fixRows(const SheetSearch& s, const AxisGiven& given) { return fixRows(*s.unruled, given); }

AxisGrid fixColumns(const SheetSearch& s, const AxisGiven& given, const FontSheet& sheet) {
    std::vector<uint64_t> ink = columnInk(sheet), bridges = columnBridges(sheet);
    if (s.width > 0 && s.width < static_cast<int64_t>(ink.size())) {
        ink.resize(static_cast<size_t>(s.width));
        bridges.resize(static_cast<size_t>(s.width));
    }
    return givenGrid(given, ink, bridges);
}

AxisGrid fixColumns(const SheetSearch& s, const AxisGiven& given) { return fixColumns(s, given, *s.unruled); }

// A title above the glyphs, or labels beside them, is ink that the windows
// one way may take in at the cost of a few glyph pixels at the other end:
// given both ways, each direction's first cell is sought again in the ink
// within the span of the other's windows, the columns' first.
void fixWithinEachOther(SheetSearch& s) {
    FontSheet band = *s.unruled;
    if (!s.columnGiven.startGiven) {
        clearOutside(band, s.fixedRows.start, s.fixedRows.end() - 1, 0, INT64_MAX);
        s.fixedColumns = fixColumns(s, s.columnGiven, band);
    }
    if (!s.rowGiven.startGiven) {
        band = *s.unruled;
        clearOutside(band, 0, INT64_MAX, s.fixedColumns.start, s.fixedColumns.end() - 1);
        s.fixedRows = fixRows(band, s.rowGiven);
    }
}

// A chart's row of labels holds as much ink as a row of glyphs, so given
// counts take in the labels or leave them out by chance: when the labels
// lie in the first row and column of the windows, the windows begin past
// them.
void passGivenLabels(SheetSearch& s) {
    if (s.rowGiven.startGiven || s.columnGiven.startGiven) return;
    for (const bool rowsOnLabels : {false, true})
        for (const bool columnsOnLabels : {false, true}) {
            AxisGrid rows = s.fixedRows, columns = s.fixedColumns;
            rows.start -= rowsOnLabels ? 0 : rows.pitch, ++rows.count;
            columns.start -= columnsOnLabels ? 0 : columns.pitch, ++columns.count;
            if (!labelLines(*s.unruled, rows, columns)) continue;
            AxisGiven past = s.rowGiven;
            past.startGiven = true;
            past.start = rows.start + rows.pitch;
            if (rowsOnLabels) s.fixedRows = fixRows(s, past);
            past = s.columnGiven;
            past.startGiven = true;
            past.start = columns.start + columns.pitch;
            if (columnsOnLabels) s.fixedColumns = fixColumns(s, past);
            return;
        }
}

// A direction given in full is not searched; given both ways, the grid
// is the given one (returns true).
bool fixGivenDirections(SheetSearch& s) {
    s.rowsFixed = s.rowGiven.complete(), s.columnsFixed = s.columnGiven.complete();
    if (s.rowsFixed) s.fixedRows = fixRows(s, s.rowGiven);
    if (s.columnsFixed) s.fixedColumns = fixColumns(s, s.columnGiven);
    if (s.rowsFixed && s.columnsFixed) {
        fixWithinEachOther(s);
        passGivenLabels(s);
    }
    return s.rowsFixed && s.columnsFixed;
}

}  // namespace

SheetGrid findSheetGrid(const FontSheet& sheet, const AxisGiven& rowGiven,
                        const AxisGiven& columnGiven, int64_t width) {
    // A sheet drawn at a scale is searched at its own size.
    if (!anyGiven(rowGiven, columnGiven)) {
        const DrawnScale scale = drawnScale(sheet);
        if (scale.scaled()) return scaledSheetGrid(sheet, scale, width);
    }
    SheetSearch s(sheet, rowGiven, columnGiven, width);
    takeOutRules(s);
    if (fixGivenDirections(s)) {
        s.result.rows = s.fixedRows;
        s.result.columns = s.fixedColumns;
        return s.result;
    }
    // Lines blank across the sheet first; whole cells that fill it where
    // those lines are missing or doubtful.
    foldBothWays(s);
    chooseWholeCells(s);
    // Then the pitch and the windows, each told by how the glyphs sit in
    // their cells; spaced glyphs that whole cells would cut at the edge
    // keep the fold's refusal.
    settleTruerPitches(s);
    keepRefusalAtEdge(s);
    splitWideWindows(s);
    settleSpacedPitches(s);
    // Last, blank cells before the first glyph: cells or margin.
    fillEdges(s);
    s.result.rows = s.rows;
    s.result.columns = s.columns;
    return s.result;
}
