#include "grid/dense_choice.h"

#include <algorithm>

#include "grid/cell_bands.h"
#include "grid/dense_cells.h"
#include "grid/line_ink.h"
#include "grid/pitch_settling.h"
#include "grid/sheet_search.h"
#include "grid/sheet_signals.h"

namespace {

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
    const int64_t end = std::min<int64_t>(grid.end(), static_cast<int64_t>(ink.size()));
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

// Ink after the last window that begins in the cell the grid continued
// would put next, less than a blank cell away: glyphs that touch, left out
// of the fold because they leave no line of their cells blank.
bool leavesInkAfter(const AxisGrid& grid, const std::vector<uint64_t>& ink) {
    if (!grid.found || grid.count <= 0) return false;
    const int64_t end = grid.end();
    return !blankLines(ink, end, grid.start + (grid.count + 1) * grid.pitch);
}

// Every line of whole cells holds ink: a spaced sheet cut at half its
// pitch has every other line of cells blank. The first may be blank: a
// font that begins with the space.
bool everyLineInked(const AxisGrid& dense, const std::vector<uint64_t>& ink) {
    for (int64_t k = 1; k < dense.count; ++k) {
        bool any = false;
        for (int64_t i = dense.start + k * dense.pitch; i < dense.start + (k + 1) * dense.pitch && !any; ++i)
            any = i < static_cast<int64_t>(ink.size()) && ink[static_cast<size_t>(i)] > 0;
        if (!any) return false;
    }
    return true;
}

// Whole cells that fill the sheet, with a clear separating line, win over
// a doubtful fold of the same pitch or of half as many cells. `inWindows`
// is the ink within the other direction's windows.
bool denseBetter(const AxisGrid& dense, const AxisGrid& folded, const AxisGiven& given,
                 const std::vector<uint64_t>& ink, const std::vector<uint64_t>& inWindows) {
    if (setApart(folded, dense, ink)) return false;
    // As many cells of the fold's own pitch, whose side a margin
    // hides: the fold's blank lines show it, if within the other
    // direction's windows (without a title or labels) no ink lies
    // between its own.
    if (dense.phaseHidden && folded.found && dense.pitch == folded.pitch && dense.count == folded.count &&
        !leavesInkBetween(folded, inWindows))
        return false;
    // A title or labels set apart from the fold's windows, within two
    // pitches of them, are no glyphs it leaves out; more is glyph rows.
    const int64_t end = folded.end();
    const bool near = firstInkOf(ink) >= folded.start - 2 * folded.pitch && lastInkOf(ink) < end + 2 * folded.pitch;
    const std::vector<uint64_t> glyphInk = near ? withoutInkApart(ink, folded) : ink;
    return given.pitch <= 0 && everyLineInked(dense, ink) &&
           (leavesInk(folded, given, glyphInk, 0.25) ||
            (dense.pitch == folded.pitch &&
             (leavesInkBetween(folded, ink) || cutsInk(folded, ink) || leavesInkAfter(folded, ink))) ||
            (leavesInk(folded, given, glyphInk) && 2 * dense.count >= 3 * folded.inkCells) ||
            // Blank lines by chance every other cell: the fold takes two
            // cells for one, its pitch twice theirs or a line short.
            (folded.inkCells >= 2 &&
            (dense.count >= 2 * folded.inkCells && twoForOne(dense.pitch, folded.pitch))));
}

// A mark of a pixel or two in the border around dense cells would
// hide where they begin: they are searched without it, and the
// report shows it as ink left out.
void dropStrayMarks(SheetSearch& s) {
    const auto [left, right] = glyphSpan(s.columnLines, true, false);
    if (left != firstInkOf(s.columnLines) || right != lastInkOf(s.columnLines)) {
        s.strayFree = *s.searched;
        clearOutside(s.strayFree, 0, s.strayFree.height - 1, left, right);
        s.searched = &s.strayFree;
        s.rowLines = rowInk(s.strayFree);
    }
    const auto [top, bottom] = glyphSpan(s.rowLines, false, false);
    if (top != firstInkOf(s.rowLines) || bottom != lastInkOf(s.rowLines)) {
        if (s.searched != &s.strayFree) s.strayFree = *s.searched;
        clearOutside(s.strayFree, top, bottom, left, right);
        s.searched = &s.strayFree;
    }
    if (s.searched == &s.strayFree) s.rowLines = rowInk(s.strayFree), s.columnLines = columnInk(s.strayFree);
}

// One window of rows holds every glyph, none of the ink left out.
bool singleRow(const AxisGrid& rows, const AxisGiven& given, const std::vector<uint64_t>& ink) {
    return rows.found && !rows.wholeCells && rows.count == 1 && rows.inkCells == 1 && !leavesInk(rows, given, ink);
}

// How each direction stands before whole cells are looked for.
struct Doubts {
    bool rowsWeak = false, columnsWeak = false;
    bool rowsDoubtful = false, columnsDoubtful = false;
    bool rowsFramed = false, columnsFramed = false;
};

Doubts framing(const SheetSearch& s, bool rowsWeak, bool columnsWeak) {
    Doubts d;
    d.rowsWeak = rowsWeak;
    d.columnsWeak = columnsWeak;
    // A margin before or after whole cells is looked for only where
    // blank lines fold into no cells, or into doubtful ones, both ways:
    // a tileset with a border. Spaced glyphs one way are a few rows or
    // columns of them, whose margins the fold finds.
    d.columnsDoubtful = columnsWeak || doubtful(s.columns, s.columnGiven, s.columnLines);
    d.rowsDoubtful = rowsWeak || doubtful(s.rows, s.rowGiven, s.rowLines);
    const bool framed = d.rowsDoubtful && d.columnsDoubtful;
    // Glyphs spaced apart one way in eight cells or more are a tileset
    // too: the other way's cells may have a border (or labels) before them.
    d.rowsFramed = framed || (d.rowsDoubtful && s.columns.found && s.columns.inkCells >= 8);
    d.columnsFramed = framed || (d.columnsDoubtful && s.rows.found && s.rows.inkCells >= 8);
    return d;
}

// Whole cells found both ways together (`joint`), or one way beside the
// fold's cells the other (`oneWay`).
struct DenseFound {
    bool joint = false, oneWay = false;
    AxisGrid rows, columns;
};

DenseFound findWholeCells(const SheetSearch& s, const Doubts& d) {
    DenseFound f;
    f.rows = s.rows, f.columns = s.columns;
    f.joint = findDense(*s.searched, s.rowGiven, s.columnGiven, s.width, s.rowLines, s.columnLines, true, true,
                        d.rowsFramed, d.columnsFramed, f.rows, f.columns);
    // Whole cells one way beside eight cells or more set apart by blank
    // lines the other, found one way.
    if (!f.joint && (d.rowsDoubtful ? d.rowsFramed && !d.columnsDoubtful : d.columnsFramed)) {
        f.rows = s.rows, f.columns = s.columns;
        f.oneWay = findDense(*s.searched, s.rowGiven, s.columnGiven, s.width, s.rowLines, s.columnLines,
                             d.rowsDoubtful, d.columnsDoubtful, d.rowsFramed, d.columnsFramed, f.rows, f.columns);
        // Only as many as a tileset has: other counts are likelier
        // spaced glyphs cut wrong.
        const AxisGrid& dense = d.rowsDoubtful ? f.rows : f.columns;
        f.oneWay = f.oneWay && (dense.count == 16 || dense.count == 32 || (d.rowsDoubtful && dense.count == 8));
    }
    // A single row of glyphs that holds all the ink is no doubt about the
    // rows: whole cells along it are a strip of glyphs that touch, of any
    // count.
    if (!f.joint && !f.oneWay && singleRow(s.rows, s.rowGiven, s.rowLines) && d.columnsDoubtful) {
        f.rows = s.rows, f.columns = s.columns;
        f.oneWay = findDense(*s.searched, s.rowGiven, s.columnGiven, s.width, s.rowLines, s.columnLines, false, true,
                             false, false, f.rows, f.columns);
    }
    return f;
}

// Whole cells one way beside spaced cells the other way: glyph
// cells are about as tall as wide or taller, so whole rows much
// flatter than the columns are wide (or whole columns much wider
// than the rows are tall) are tall glyphs that reach their
// neighbours, sliced. Ask instead.
void refuseSliced(AxisGrid& dense, const AxisGrid& other, const AxisGiven& given, bool flat) {
    if (given.pitch > 0 || given.size > 0 || !dense.found || !dense.wholeCells || !other.found || other.wholeCells)
        return;
    if (flat ? 4 * dense.pitch < 3 * other.pitch : dense.pitch > 2 * other.pitch) {
        dense.found = false;
        dense.failure = "no blank line separates the cells";
    }
}

// Takes whole cells in the directions where they win over the fold.
void takeWholeCells(SheetSearch& s, const Doubts& d, const DenseFound& f) {
    const bool found = f.joint || f.oneWay;
    bool rowsDense = d.rowsWeak || (found && doubtful(s.rows, s.rowGiven, s.rowLines) &&
                                    denseBetter(f.rows, s.rows, s.rowGiven, s.rowLines,
                                                rowTotals(*s.unruled, s.columns.found ? &s.columns : nullptr)));
    bool columnsDense = d.columnsWeak || (found && doubtful(s.columns, s.columnGiven, s.columnLines) &&
                                          denseBetter(f.columns, s.columns, s.columnGiven, s.columnLines,
                                                      columnTotals(*s.unruled, rowsDense    ? &f.rows
                                                                               : s.rows.found ? &s.rows
                                                                                              : nullptr)));
    // One direction made of whole cells may show the other's single
    // long cell to be glyphs that touch.
    if (f.joint && rowsDense && !columnsDense) columnsDense = weak(s.columns, s.columnGiven, f.rows);
    if (f.joint && columnsDense && !rowsDense) rowsDense = weak(s.rows, s.rowGiven, f.columns);
    if (f.joint && rowsDense && columnsDense) {
        s.rows = f.rows;
        s.columns = f.columns;
    } else if (rowsDense || columnsDense) {
        findDense(*s.searched, s.rowGiven, s.columnGiven, s.width, s.rowLines, s.columnLines, rowsDense, columnsDense,
                  d.rowsFramed, d.columnsFramed, s.rows, s.columns);
        if (rowsDense) refuseSliced(s.rows, s.columns, s.rowGiven, true);
        if (columnsDense) refuseSliced(s.columns, s.rows, s.columnGiven, false);
    }
}

}  // namespace

bool weak(const AxisGrid& grid, const AxisGiven& given, const AxisGrid& other) {
    if (!grid.found || grid.noSeparator) return true;
    const bool sized = given.pitch > 0 || given.size > 0;
    return !sized && grid.inkCells == 1 && (other.inkCells <= 1 || grid.size > 4 * other.pitch);
}

bool doubtful(const AxisGrid& grid, const AxisGiven& given, const std::vector<uint64_t>& ink) {
    return given.pitch <= 0 &&
           (leavesInk(grid, given, ink) || leavesInkBetween(grid, ink) || grid.inkCells < 8);
}

bool setApart(const AxisGrid& folded, const AxisGrid& dense, const std::vector<uint64_t>& ink) {
    if (!folded.found || dense.pitch != folded.pitch || leavesInkBetween(folded, ink)) return false;
    const int64_t offset = folded.start - dense.start - floorDiv(folded.start - dense.start, dense.pitch) * dense.pitch;
    if (offset + folded.size > dense.pitch) return false;
    const int64_t lines = static_cast<int64_t>(ink.size());
    const int64_t end = folded.end();
    const auto inked = [&](int64_t i) { return i >= 0 && i < lines && ink[static_cast<size_t>(i)] > 0; };
    // Titles and labels stand before the glyphs (above them, or left): ink
    // the fold left out after its last window is glyphs that touch, however
    // far the last glyph in the windows keeps from them.
    for (int64_t i = std::max<int64_t>(end, 0); i < lines; ++i)
        if (inked(i)) return false;
    int64_t firstIn = std::max<int64_t>(folded.start, 0);
    while (firstIn < std::min(end, lines) && !inked(firstIn)) ++firstIn;
    const int64_t usual = folded.pitch - folded.size;
    int64_t before = folded.start - 1;
    while (before >= 0 && !inked(before)) --before;
    // A title spans a line or two of text; more is glyph rows.
    int64_t firstInk = 0;
    while (firstInk < lines && !inked(firstInk)) ++firstInk;
    return before < 0 || (firstIn - before - 1 > usual && before - firstInk < 2 * folded.pitch);
}

bool twoForOne(int64_t cellPitch, int64_t foldPitch) {
    const int64_t k = std::max<int64_t>((foldPitch + cellPitch / 2) / cellPitch, 2);
    return foldPitch >= k * cellPitch - 1 && foldPitch <= k * cellPitch;
}

void chooseWholeCells(SheetSearch& s) {
    s.rowLines = rowTotals(*s.unruled, nullptr), s.columnLines = columnTotals(*s.unruled, nullptr);
    const bool rowsWeak = weak(s.rows, s.rowGiven, s.columns);
    const bool columnsWeak = weak(s.columns, s.columnGiven, s.rows);
    s.foldedRows = s.rows, s.foldedColumns = s.columns;
    if (!rowsWeak && !columnsWeak && !doubtful(s.rows, s.rowGiven, s.rowLines) &&
        !doubtful(s.columns, s.columnGiven, s.columnLines))
        return;
    dropStrayMarks(s);
    const Doubts d = framing(s, rowsWeak, columnsWeak);
    takeWholeCells(s, d, findWholeCells(s, d));
}

void keepRefusalAtEdge(SheetSearch& s) {
    // (A dense sheet's chance blank lines fold like that too, but then the
    // other direction is made of whole cells as well.)
    const auto cutAtEdge = [](const AxisGrid& folded, const AxisGrid& chosen, const AxisGrid& other) {
        return !folded.found && folded.start < 0 && folded.size < folded.pitch && folded.inkCells >= 3 &&
               chosen.found && chosen.wholeCells && other.found && !other.wholeCells;
    };
    if (cutAtEdge(s.foldedRows, s.rows, s.columns)) s.rows = s.foldedRows;
    else if (cutAtEdge(s.foldedColumns, s.columns, s.rows)) s.columns = s.foldedColumns;
}
