#include "grid/sheet_finder.h"

#include <algorithm>

#include "grid/cell_bands.h"
#include "grid/dense_cells.h"
#include "grid/given_grid.h"
#include "grid/grid_edges.h"
#include "grid/line_ink.h"
#include "grid/pitch_settling.h"
#include "grid/sheet_fold.h"
#include "grid/sheet_rules.h"
#include "sheet/font_sheet.h"

namespace {

struct Search {
    const FontSheet& sheet;
    std::vector<uint64_t> rowTotals(const AxisGrid* columns) const { return ::rowTotals(sheet, columns); }
    std::vector<uint64_t> columnTotals(const AxisGrid* rows) const { return ::columnTotals(sheet, rows); }
};

// Glyphs that touch their neighbours make one long cell. A single cell
// both ways, or one more than four pitches of the other direction long,
// is not taken for a font; nor is a grid whose pitch only the user gave.
bool weak(const AxisGrid& grid, const AxisGiven& given, const AxisGrid& other) {
    if (!grid.found || grid.noSeparator) return true;
    const bool sized = given.pitch > 0 || given.size > 0;
    return !sized && grid.inkCells == 1 && (other.inkCells <= 1 || grid.size > 4 * other.pitch);
}

// Windows that leave out a twentieth of the ink, or few cells, may only fit
// a few lines that a dense sheet leaves blank by chance.
// True when the windows leave out more than `share` of the ink.
bool leavesInk(const AxisGrid& grid, const AxisGiven& given, const std::vector<uint64_t>& ink,
               double share = 0.05) {
    if (given.pitch > 0) return false;
    uint64_t inside = 0, all = 0;
    for (size_t i = 0; i < ink.size(); ++i) {
        all += ink[i];
        if (inGridWindow(static_cast<int64_t>(i), grid)) inside += ink[i];
    }
    return static_cast<double>(inside) < (1 - share) * static_cast<double>(all);
}

// Ink between the windows (not beyond them, as a title or labels are).
bool leavesInkBetween(const AxisGrid& grid, const std::vector<uint64_t>& ink) {
    const int64_t end = std::min<int64_t>(grid.start + (grid.count - 1) * grid.pitch + grid.size,
                                          static_cast<int64_t>(ink.size()));
    for (int64_t i = std::max<int64_t>(grid.start, 0); i < end; ++i)
        if (ink[static_cast<size_t>(i)] > 0 && !inGridWindow(i, grid)) return true;
    return false;
}

// Ink on both sides of a window's edge: glyphs that reach their neighbours,
// cut (a title or a mark stands apart).
bool cutsInk(const AxisGrid& grid, const std::vector<uint64_t>& ink) {
    for (size_t i = 0; i + 1 < ink.size(); ++i)
        if (ink[i] > 0 && ink[i + 1] > 0 &&
            inGridWindow(static_cast<int64_t>(i), grid) != inGridWindow(static_cast<int64_t>(i + 1), grid))
            return true;
    return false;
}

bool doubtful(const AxisGrid& grid, const AxisGiven& given, const std::vector<uint64_t>& ink) {
    return given.pitch <= 0 &&
           (leavesInk(grid, given, ink) || leavesInkBetween(grid, ink) || grid.inkCells < 8);
}

// The same cells as whole cells of `dense`, the fold's windows inside them,
// with the ink it leaves out only beyond its ends, less than two cells of
// it, and set apart from the glyphs by more blank lines than lie between
// them: a title, not glyphs.
bool setApart(const AxisGrid& folded, const AxisGrid& dense, const std::vector<uint64_t>& ink) {
    if (!folded.found || dense.pitch != folded.pitch || leavesInkBetween(folded, ink)) return false;
    const int64_t offset = folded.start - dense.start - floorDiv(folded.start - dense.start, dense.pitch) * dense.pitch;
    if (offset + folded.size > dense.pitch) return false;
    const int64_t lines = static_cast<int64_t>(ink.size());
    const int64_t end = folded.start + (folded.count - 1) * folded.pitch + folded.size;
    const auto inked = [&](int64_t i) { return i >= 0 && i < lines && ink[static_cast<size_t>(i)] > 0; };
    int64_t firstIn = std::max<int64_t>(folded.start, 0), lastIn = std::min(end, lines) - 1;
    while (firstIn <= lastIn && !inked(firstIn)) ++firstIn;
    while (lastIn >= firstIn && !inked(lastIn)) --lastIn;
    const int64_t usual = folded.pitch - folded.size;
    int64_t before = folded.start - 1, after = end;
    while (before >= 0 && !inked(before)) --before;
    while (after < lines && !inked(after)) ++after;
    // A title spans a line or two of text; more is glyph rows.
    int64_t firstInk = 0, lastInk = lines - 1;
    while (firstInk < lines && !inked(firstInk)) ++firstInk;
    while (lastInk >= 0 && !inked(lastInk)) --lastInk;
    const bool apartBefore = before < 0 || (firstIn - before - 1 > usual && before - firstInk < 2 * folded.pitch);
    const bool apartAfter = after >= lines || (after - lastIn - 1 > usual && lastInk - after < 2 * folded.pitch);
    return apartBefore && apartAfter;
}

// A fold's pitch of two or more whole cells, or a line short of it.
bool twoForOne(int64_t cellPitch, int64_t foldPitch) {
    const int64_t k = std::max<int64_t>((foldPitch + cellPitch / 2) / cellPitch, 2);
    return foldPitch >= k * cellPitch - 1 && foldPitch <= k * cellPitch;
}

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

}  // namespace

SheetGrid findSheetGrid(const FontSheet& sheet, const AxisGiven& rowGiven,
                        const AxisGiven& columnGiven, int64_t width) {
    SheetGrid result;
    const AxisGiven none{};
    const bool anyGiven = rowGiven.size || rowGiven.pitch || rowGiven.count || columnGiven.size ||
                          columnGiven.pitch || columnGiven.count;
    // A sheet drawn at a scale is searched at its own size.
    if (!anyGiven) {
        const DrawnScale scale = drawnScale(sheet);
        if (scale.scaled()) {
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
    }

    // Rule lines in the ink colour are not glyphs: the cells are what lies
    // between them.
    const SheetRules rules = findSheetRules(rowInk(sheet), columnInk(sheet), rowGiven, columnGiven);
    result.ruleRows = rules.rows;
    result.ruleColumns = rules.columns;
    FontSheet cleaned;
    const FontSheet* searched = &withoutRules(sheet, result.ruleRows, result.ruleColumns, cleaned);
    const Search search{*searched};

    // A direction given in full is not searched; given both ways, the grid
    // is the given one.
    const bool rowsFixed = rowGiven.complete(), columnsFixed = columnGiven.complete();
    const AxisGrid fixedRows = rowsFixed ? givenGrid(rowGiven, rowInk(*searched), rowBridges(*searched)) : AxisGrid{};
    AxisGrid fixedColumns;
    if (columnsFixed) {
        std::vector<uint64_t> ink = columnInk(*searched), bridges = columnBridges(*searched);
        if (width > 0 && width < static_cast<int64_t>(ink.size())) {
            ink.resize(static_cast<size_t>(width));
            bridges.resize(static_cast<size_t>(width));
        }
        fixedColumns = givenGrid(columnGiven, ink, bridges);
    }
    if (rowsFixed && columnsFixed) {
        result.rows = fixedRows;
        result.columns = fixedColumns;
        return result;
    }
    const auto foldRows = [&](const AxisGrid* columns) {
        return rowsFixed ? fixedRows : foldLines(search.rowTotals(columns), rowGiven, false);
    };
    const auto foldColumns = [&](const AxisGrid* rows) {
        return columnsFixed ? fixedColumns : foldLines(search.columnTotals(rows), columnGiven, true);
    };

    // Lines blank across the sheet, each direction measured again inside
    // the windows of the other (a title or a mark can hide them).
    AxisGrid rows = foldRows(nullptr);
    AxisGrid columns;
    if (rows.found) {
        columns = foldColumns(&rows);
        if (columns.found) rows = foldRows(&columns);
    } else {
        columns = foldColumns(nullptr);
        if (columns.found) {
            rows = foldRows(&columns);
            if (rows.found) columns = foldColumns(&rows);
        }
    }

    // No such lines: the cells of a dense sheet fill it.
    std::vector<uint64_t> ri = search.rowTotals(nullptr), ci = search.columnTotals(nullptr);
    const bool rowsWeak = weak(rows, rowGiven, columns);
    const bool columnsWeak = weak(columns, columnGiven, rows);
    const AxisGrid foldedRows = rows, foldedColumns = columns;
    FontSheet strayFree;
    if (rowsWeak || columnsWeak || doubtful(rows, rowGiven, ri) || doubtful(columns, columnGiven, ci)) {
        // A mark of a pixel or two in the border around dense cells would
        // hide where they begin: they are searched without it, and the
        // report shows it as ink left out.
        const auto [left, right] = glyphSpan(ci, true, false);
        if (left != firstInkOf(ci) || right != lastInkOf(ci)) {
            strayFree = *searched;
            clearOutside(strayFree, 0, strayFree.height - 1, left, right);
            searched = &strayFree;
            ri = rowInk(strayFree);
        }
        const auto [top, bottom] = glyphSpan(ri, false, false);
        if (top != firstInkOf(ri) || bottom != lastInkOf(ri)) {
            if (searched != &strayFree) strayFree = *searched;
            clearOutside(strayFree, top, bottom, left, right);
            searched = &strayFree;
        }
        if (searched == &strayFree) ri = rowInk(strayFree), ci = columnInk(strayFree);
        // Whole cells that fill the sheet, with a clear separating line,
        // win over a doubtful fold of the same pitch or of half as many cells.
        // Every line of whole cells holds ink: a spaced sheet cut at half
        // its pitch has every other line of cells blank.
        const auto everyLineInked = [](const AxisGrid& dense, const std::vector<uint64_t>& ink) {
            for (int64_t k = 0; k < dense.count; ++k) {
                bool any = false;
                for (int64_t i = dense.start + k * dense.pitch; i < dense.start + (k + 1) * dense.pitch && !any; ++i)
                    any = i < static_cast<int64_t>(ink.size()) && ink[static_cast<size_t>(i)] > 0;
                if (!any) return false;
            }
            return true;
        };
        const auto better = [&](const AxisGrid& dense, const AxisGrid& folded, const AxisGiven& given,
                                const std::vector<uint64_t>& ink, const std::vector<uint64_t>& inWindows) {
            if (setApart(folded, dense, ink)) return false;
            // As many cells of the fold's own pitch, whose side a margin
            // hides: the fold's blank lines show it, if within the other
            // direction's windows (without a title or labels) no ink lies
            // between its own.
            if (dense.phaseHidden && folded.found && dense.pitch == folded.pitch && dense.count == folded.count &&
                !leavesInkBetween(folded, inWindows))
                return false;
            return given.pitch <= 0 && everyLineInked(dense, ink) &&
                   (leavesInk(folded, given, ink, 0.25) ||
                    (dense.pitch == folded.pitch && (leavesInkBetween(folded, ink) || cutsInk(folded, ink))) ||
                    (leavesInk(folded, given, ink) && 2 * dense.count >= 3 * folded.inkCells) ||
                    // Blank lines by chance every other cell: the fold takes two
                    // cells for one, its pitch twice theirs or a line short.
                    (folded.inkCells >= 2 &&
                    (dense.count >= 2 * folded.inkCells && twoForOne(dense.pitch, folded.pitch))));
        };
        // A margin before or after whole cells is looked for only where
        // blank lines fold into no cells, or into doubtful ones, both ways:
        // a tileset with a border. Spaced glyphs one way are a few rows or
        // columns of them, whose margins the fold finds.
        const bool columnsDoubtful = columnsWeak || doubtful(columns, columnGiven, ci);
        const bool rowsDoubtful = rowsWeak || doubtful(rows, rowGiven, ri);
        const bool framed = rowsDoubtful && columnsDoubtful;
        // Glyphs spaced apart one way in eight cells or more are a tileset
        // too: the other way's cells may have a border (or labels) before them.
        const bool rowsFramed = framed || (rowsDoubtful && columns.found && columns.inkCells >= 8);
        const bool columnsFramed = framed || (columnsDoubtful && rows.found && rows.inkCells >= 8);
        AxisGrid denseRows = rows, denseColumns = columns;
        const bool joint = findDense(*searched, rowGiven, columnGiven, width, ri, ci, true, true, rowsFramed, columnsFramed,
                                     denseRows, denseColumns);
        // Whole cells one way beside eight cells or more set apart by blank
        // lines the other, found one way.
        bool oneWay = false;
        if (!joint && (rowsDoubtful ? rowsFramed && !columnsDoubtful : columnsFramed)) {
            denseRows = rows, denseColumns = columns;
            oneWay = findDense(*searched, rowGiven, columnGiven, width, ri, ci, rowsDoubtful, columnsDoubtful,
                               rowsFramed, columnsFramed, denseRows, denseColumns);
            // Only as many as a tileset has: other counts are likelier
            // spaced glyphs cut wrong.
            const AxisGrid& dense = rowsDoubtful ? denseRows : denseColumns;
            oneWay = oneWay && (dense.count == 16 || dense.count == 32 || (rowsDoubtful && dense.count == 8));
        }
        bool rowsDense = rowsWeak || ((joint || oneWay) && doubtful(rows, rowGiven, ri) &&
                                      better(denseRows, rows, rowGiven, ri,
                                             search.rowTotals(columns.found ? &columns : nullptr)));
        bool columnsDense = columnsWeak || ((joint || oneWay) && doubtful(columns, columnGiven, ci) &&
                                            better(denseColumns, columns, columnGiven, ci,
                                                   search.columnTotals(rowsDense ? &denseRows
                                                                       : rows.found ? &rows : nullptr)));
        // One direction made of whole cells may show the other's single
        // long cell to be glyphs that touch.
        if (joint && rowsDense && !columnsDense) columnsDense = weak(columns, columnGiven, denseRows);
        if (joint && columnsDense && !rowsDense) rowsDense = weak(rows, rowGiven, denseColumns);
        if (joint && rowsDense && columnsDense) {
            rows = denseRows;
            columns = denseColumns;
        } else if (rowsDense || columnsDense) {
            findDense(*searched, rowGiven, columnGiven, width, ri, ci, rowsDense, columnsDense, rowsFramed, columnsFramed, rows,
                      columns);
            // Whole cells one way beside spaced cells the other way: glyph
            // cells are about as tall as wide or taller, so whole rows much
            // flatter than the columns are wide (or whole columns much wider
            // than the rows are tall) are tall glyphs that reach their
            // neighbours, sliced. Ask instead.
            const auto sliced = [](AxisGrid& dense, const AxisGrid& other, const AxisGiven& given,
                                   bool flat) {
                if (given.pitch > 0 || given.size > 0 || !dense.found || !dense.wholeCells ||
                    !other.found || other.wholeCells)
                    return;
                if (flat ? 4 * dense.pitch < 3 * other.pitch : dense.pitch > 2 * other.pitch) {
                    dense.found = false;
                    dense.failure = "no blank line separates the cells";
                }
            };
            if (rowsDense) sliced(rows, columns, rowGiven, true);
            if (columnsDense) sliced(columns, rows, columnGiven, false);
        }
    }

    if (rows.found && columns.found) {
        if (rows.wholeCells && rowGiven.pitch <= 0 && rowGiven.size <= 0)
            rows = truerPitch(rows, rowsByCell(*searched, cellsOf(columns)), ri, searched->height);
        if (columns.wholeCells && columnGiven.pitch <= 0 && columnGiven.size <= 0)
            columns = truerPitch(columns, columnsByCell(*searched, cellsOf(rows)), ci,
                                 width > 0 ? width : widthOf(*searched));
    }

    // Blank lines that fold into three cells or more, with the first one
    // cut by the edge, beside spaced cells the other way: the glyphs are
    // spaced both ways, and whole cells that happen to fill the sheet would
    // cut them. The refusal, which says what to add, stands. (A dense
    // sheet's chance blank lines fold like that too, but then the other
    // direction is made of whole cells as well.)
    const auto cutAtEdge = [](const AxisGrid& folded, const AxisGrid& chosen, const AxisGrid& other) {
        return !folded.found && folded.start < 0 && folded.size < folded.pitch && folded.inkCells >= 3 &&
               chosen.found && chosen.wholeCells && other.found && !other.wholeCells;
    };
    if (cutAtEdge(foldedRows, rows, columns)) rows = foldedRows;
    else if (cutAtEdge(foldedColumns, columns, rows)) columns = foldedColumns;

    // Windows of several glyphs each, split.
    if (rows.found && columns.found) {
        columns = splitWindows(columns, columnsByCell(*searched, cellsOf(rows)), columnGiven,
                               width > 0 ? width : widthOf(*searched));
        rows = splitWindows(rows, rowsByCell(*searched, cellsOf(columns)), rowGiven, searched->height);
    }

    // A pitch one line off, told by where the glyphs sit in their cells.
    if (rows.found && columns.found) {
        double agreement = 0, otherAgreement = 0;
        AxisGrid other;
        if (!rows.wholeCells && !rowsFixed) {
            const BandProfile byCell =
                rowsByCell(*searched, cellsOf(columns));
            rows = settlePitch(rows, search.rowTotals(&columns), rowGiven, byCell, other, agreement,
                               otherAgreement);
            if (other.found) {
                if (rowGiven.pitch > 0)
                    result.rowPitchDecided = other.pitch;
                else
                    result.tie = {true, true, other, agreement, otherAgreement};
            }
        }
        if (!columns.wholeCells && !columnsFixed && !result.tie.found) {
            const BandProfile byCell =
                columnsByCell(*searched, cellsOf(rows));
            columns = settlePitch(columns, search.columnTotals(&rows), columnGiven, byCell, other,
                                  agreement, otherAgreement);
            if (other.found) {
                if (columnGiven.pitch > 0)
                    result.columnPitchDecided = other.pitch;
                else
                    result.tie = {true, false, other, agreement, otherAgreement};
            }
        }
    }

    // Only a grid that fills the sheet both ways makes blank cells of what
    // could be a margin; one way alone is often chance.
    // A single line of cells fills its own direction whatever the margin,
    // so a strip tells nothing there: blank cells beside it are margin, and
    // along it, it may begin with one blank cell (the space before the
    // printable glyphs); more are as likely a margin.
    if (fillsEdges(rows, sheet.height) && fillsEdges(columns, width)) {
        const bool rowStrip = rows.inkCells == 1 && !rows.wholeCells;
        const bool columnStrip = columns.inkCells == 1 && !columns.wholeCells;
        const int64_t rowsMost = columnStrip ? 1 : 0, columnsMost = rowStrip ? 1 : 0;
        if (!rowStrip) fillToEdges(rows, sheet.height, rowGiven, rowsMost);
        if (!columnStrip) fillToEdges(columns, width, columnGiven, columnsMost);
        if (result.tie.found && !(result.tie.rows ? rowStrip : columnStrip))
            fillToEdges(result.tie.other, result.tie.rows ? sheet.height : width,
                        result.tie.rows ? rowGiven : columnGiven, result.tie.rows ? rowsMost : columnsMost);
    } else if (rows.found && columns.found && !result.tie.found) {
        wholeFontRows(rows, columns, sheet.height, rowGiven);
    }
    result.rows = rows;
    result.columns = columns;
    return result;
}
