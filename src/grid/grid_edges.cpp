/*
 * Decides whether blank cells ahead of the first glyph belong to the grid or to a margin, and
 * rewrites start and count in place. fillEdges drives the steps: margins of whole cells are
 * trimmed first, then both directions are tested against the sheet's edges. Only when that test
 * fails, and no tie was found, do the guesses from whole font and row sizes run.
 */
#include "grid/grid_edges.h"

#include <algorithm>

#include "grid/line_ink.h"
#include "grid/sheet_search.h"
#include "grid/sheet_signals.h"

namespace {

bool windowBlank(const AxisGrid& grid, int64_t k, const std::vector<uint64_t>& ink) {
    const int64_t from = grid.start + k * grid.pitch;
    return blankLines(ink, from, from + grid.size);
}

}  // namespace

bool fillsEdges(const AxisGrid& grid, int64_t lines) {
    if (!grid.found || lines <= 0) return false;
    // These pass before the pitch is checked, so true does not promise that lines is a multiple of
    // the pitch; fillToEdges checks that again.
    if (grid.wholeCells || grid.inkCells == 1) return true;
    const int64_t p = grid.pitch;
    if (p <= 0 || grid.start < 0 || lines % p != 0) return false;
    const int64_t phase = grid.start % p;
    // With start 9, size 3, pitch 4 and count 2 the phase is 1: the window ends at 1 + 3 = 4,
    // within its cell, and the last cell ends at 9 + 4 + 3 = 16, the one length that passes.
    return phase + grid.size <= p && grid.start + (grid.count - 1) * p + (p - phase) == lines;
}

void fillToEdges(AxisGrid& grid, int64_t lines, const AxisGiven& given, int64_t most) {
    if (!grid.found || lines <= 0 || given.count > 0) return;
    const int64_t p = grid.pitch;
    // A start below one pitch has no room for a whole cell before it.
    if (p <= 0 || lines % p != 0 || grid.start < p || (most > 0 && grid.start / p > most)) return;
    const int64_t phase = grid.start % p;
    if (phase + grid.size > p) return;
    if (grid.start + (grid.count - 1) * p + (p - phase) != lines) return;
    grid.leadingBlankCells = grid.start / p;
    // The last cell must stay where it was: start 9 and count 2 at pitch 4 become start 1 and
    // count 4, with the last window at 13 both times.
    grid.count += grid.leadingBlankCells;
    grid.start = phase;
}

void wholeFontRows(AxisGrid& rows, const AxisGrid& columns, int64_t lines, const AxisGiven& given,
                   const std::vector<uint64_t>& ink) {
    if (given.count > 0 || rows.leadingBlankCells > 0 || rows.wholeCells || rows.inkCells < 2 ||
        (columns.count != 16 && columns.count != 32) || columns.inkCells != columns.count)
        return;
    const auto whole = [](int64_t glyphs) { return glyphs == 128 || glyphs == 256 || glyphs == 512; };
    const int64_t p = rows.pitch;
    if (whole(rows.count * columns.count) || rows.start + rows.count * p + rows.size <= lines) return;
    // The smallest k wins: six rows of 16 make 112 glyphs with one row more and 128 with two, so
    // at pitch 8 a start of 64 moves to 48.
    for (int64_t k = 1; k <= 4 && rows.start - k * p >= 0; ++k) {
        // A row with ink (a title) is no blank glyph row, nor are those before it.
        if (!blankLines(ink, rows.start - k * p, rows.start)) return;
        if (!whole((rows.count + k) * columns.count)) continue;
        rows.leadingBlankCells = k;
        rows.leadingBlankFont = (rows.count + k) * columns.count;
        rows.count += k;
        rows.start -= k * p;
        return;
    }
}

void wholeStripRow(AxisGrid& columns, const AxisGrid& rows, const AxisGiven& given) {
    if (!columns.found || !rows.found || rows.count != 1 || columns.wholeCells || columns.leadingBlankCells > 0 ||
        given.count > 0 || given.startGiven || columns.pitch <= 0 || columns.start < columns.pitch)
        return;
    if (columns.count + 1 != 16 && columns.count + 1 != 32) return;
    columns.leadingBlankCells = 1;
    columns.leadingBlankRow = true;
    columns.count += 1;
    columns.start -= columns.pitch;
}

void dropMarginCells(AxisGrid& grid, const std::vector<uint64_t>& ink, const AxisGiven& given) {
    if (!grid.found || !grid.wholeCells || given.count > 0 || given.startGiven || grid.count < 3 ||
        !windowBlank(grid, 0, ink) || !windowBlank(grid, grid.count - 1, ink))
        return;
    // Stopping where the two meet keeps one cell even if every window is blank.
    int64_t first = 0, last = grid.count - 1;
    while (first < last && windowBlank(grid, first, ink)) ++first;
    while (last > first && windowBlank(grid, last, ink)) --last;
    grid.start += first * grid.pitch;
    grid.count = last - first + 1;
    // findAxisGrid sets inkCells to the full count when cells touch, so it may include the blank
    // cells just dropped.
    grid.inkCells = std::min(grid.inkCells, grid.count);
}

bool fillBlankEdges(AxisGrid& rows, AxisGrid& columns, GridTie& tie, int64_t height, int64_t width,
                    const AxisGiven& rowGiven, const AxisGiven& columnGiven) {
    // Only a grid that fills the sheet both ways makes blank cells of what
    // could be a margin; one way alone is often chance.
    if (!fillsEdges(rows, height) || !fillsEdges(columns, width)) return false;
    // A single line of cells fills its own direction whatever the margin,
    // so a strip tells nothing there: blank cells beside it are margin, and
    // along it, it may begin with one blank cell (the space before the
    // printable glyphs); more are as likely a margin.
    const auto strip = [](const AxisGrid& g) { return g.inkCells == 1 && (!g.wholeCells || g.count == 1); };
    const bool rowStrip = strip(rows), columnStrip = strip(columns);
    const int64_t rowsMost = columnStrip ? 1 : 0, columnsMost = rowStrip ? 1 : 0;
    if (!rowStrip) fillToEdges(rows, height, rowGiven, rowsMost);
    if (!columnStrip) fillToEdges(columns, width, columnGiven, columnsMost);
    // The tie's other grid runs in the direction tie.rows tells, so it takes that direction's
    // length, given values and limit.
    if (tie.found && !(tie.rows ? rowStrip : columnStrip))
        fillToEdges(tie.other, tie.rows ? height : width, tie.rows ? rowGiven : columnGiven,
                    tie.rows ? rowsMost : columnsMost);
    return true;
}

void fillEdges(SheetSearch& s) {
    AxisGrid &rows = s.rows, &columns = s.columns;
    GridTie& tie = s.result.tie;
    // Trimming must come before the strip test, which reads count and inkCells: three whole cells
    // with blank ends shrink to one and then count as a strip.
    dropMarginCells(rows, rowInk(*s.unruled), s.rowGiven);
    dropMarginCells(columns, columnInk(*s.unruled), s.columnGiven);
    if (!fillBlankEdges(rows, columns, tie, s.sheet.height, s.width, s.rowGiven, s.columnGiven) && rows.found &&
        columns.found && !tie.found) {
        wholeFontRows(rows, columns, s.sheet.height, s.rowGiven, s.rowLines);
        wholeStripRow(columns, rows, s.columnGiven);
    }
}
