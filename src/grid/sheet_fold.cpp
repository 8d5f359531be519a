#include "grid/sheet_fold.h"

#include <algorithm>
#include <optional>

#include "grid/grid_candidates.h"
#include "grid/cell_bands.h"
#include "grid/line_ink.h"
#include "grid/sheet_search.h"

namespace {

// Labels left of the glyph rows, or above the columns, fold in as cells of
// their own when they fit the windows, or stop the fold at the right pitch.
// They stand apart: the blank stretch after them is wider, by 3 lines at
// least, than the usual one between the glyphs. Returns the index of the
// last run of each such group, the widest last (a title over a line of
// labels is one); the caller decides whether a fold without one is better.
std::vector<size_t> leadingGroups(const std::vector<InkRun>& runs, size_t minRuns, int64_t apartBy = 3) {
    std::vector<size_t> groups;
    if (runs.size() < 6) return groups;
    const int64_t span = runs.back().last - runs.front().first + 1;
    for (size_t r = minRuns - 1; r + 4 < runs.size() && r < 6; ++r) {
        const int64_t gap = runs[r + 1].first - runs[r].last - 1;
        // The usual gap after the group: the median (blank glyph rows make
        // a few wide ones).
        std::vector<int64_t> later;
        for (size_t k = r + 1; k + 1 < runs.size(); ++k) later.push_back(runs[k + 1].first - runs[k].last - 1);
        std::nth_element(later.begin(), later.begin() + static_cast<long>(later.size() / 2), later.end());
        const int64_t usual = later[later.size() / 2];
        if (gap >= usual + apartBy && 4 * (runs[r].last - runs[0].first + 1) <= span) groups.push_back(r);
    }
    return groups;
}

// The group left out may end in glyph rows that sit apart only because
// their glyphs are short or narrow (box drawing, control pictures, "¦"): each run that
// lies wholly in the window one pitch before the first is a glyph row.
AxisGrid regainCells(AxisGrid grid, const std::vector<InkRun>& runs) {
    for (;;) {
        const int64_t from = grid.start - grid.pitch;
        if (from < 0) return grid;
        bool any = false, inside = true;
        for (const InkRun& run : runs) {
            if (run.last < from || run.first >= grid.start) continue;
            any = true;
            inside = inside && run.first >= from && run.last < from + grid.size;
        }
        if (!any || !inside) return grid;
        grid.start = from;
        ++grid.count;
        ++grid.inkCells;
    }
}

// The cells of `grid` that runs[0..last] lie in.
int64_t cellsHolding(const std::vector<InkRun>& runs, size_t last, const AxisGrid& grid) {
    int64_t cells = 0, previous = -1;
    for (size_t k = 0; k <= last; ++k) {
        const int64_t cell = firstWindowOf(runs[k].first, grid.start, grid.size, grid.pitch, grid.count);
        if (cell >= 0 && cell != previous) ++cells;
        if (cell >= 0) previous = cell;
    }
    return cells;
}

// The lines blank with runs[0..last] made blank too.
std::vector<bool> withoutGroup(std::vector<bool> blank, const std::vector<InkRun>& runs, size_t last) {
    for (size_t k = 0; k <= last; ++k)
        for (int64_t i = runs[k].first; i <= runs[k].last; ++i) blank[static_cast<size_t>(i)] = true;
    return blank;
}

// Labels or a title set apart by 3 lines more than the usual gap: the
// widest group that leaves a grid, folded without it; nothing when the
// fold with the group is better.
std::optional<AxisGrid> withoutLabels(const AxisGrid& grid, const std::vector<bool>& blank, const std::vector<InkRun>& runs,
                       const AxisGiven& given, bool columns) {
    // Row labels have two digits at least; a narrow first glyph ("!") alone
    // is no group.
    const std::vector<size_t> groups = leadingGroups(runs, columns ? 2 : 1);
    // The widest group that leaves a grid: a group of glyph rows after a
    // title is narrowed to the title.
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        const int64_t groupSpan = runs[*g].last - runs[0].first + 1;
        const AxisGrid apart = findAxisGrid(withoutGroup(blank, runs, *g), given);
        // A title with a line of labels, or labels of up to five digits,
        // span a few cells; more is glyphs after a blank glyph row.
        if (!apart.found || apart.inkCells < 4 || 2 * groupSpan > 7 * apart.pitch) continue;
        // A group that ends inside a window is part of a glyph (the first
        // stroke of a '"'), not labels.
        if (inGridWindow(runs[*g].last, apart)) continue;
        // A title a few lines further off than a whole number of pitches
        // folds in only at a coarser pitch, as a glyph row of its own:
        // without it, the rows that hold every glyph the coarser grid held
        // fold at their own, finer pitch.
        if (!grid.found || (apart.pitch == grid.pitch && (columns || apart.size < grid.size)) ||
            (apart.pitch < grid.pitch && apart.inkCells > grid.inkCells) ||
            (!columns && apart.pitch < grid.pitch && apart.inkCells >= grid.inkCells - cellsHolding(runs, *g, grid)))
            return regainCells(apart, runs);
        break;
    }
    return std::nullopt;
}

// A title or labels in the glyphs' own font, about a pitch above them,
// fold in as a glyph row, only by widening the windows: set apart by two
// lines more than the usual gap, they are left out when that narrows
// the windows again at the same pitch.
AxisGrid withoutNearTitle(const AxisGrid& grid, const std::vector<bool>& blank, const std::vector<InkRun>& runs,
                          const AxisGiven& given) {
    const std::vector<size_t> near = leadingGroups(runs, 1, 2);
    for (auto g = near.rbegin(); g != near.rend(); ++g) {
        if (runs[*g].last - runs[0].first + 1 > 2 * grid.pitch) continue;
        const AxisGrid apart = findAxisGrid(withoutGroup(blank, runs, *g), given);
        if (apart.found && apart.inkCells >= 4 && apart.pitch == grid.pitch && apart.size < grid.size &&
            !inGridWindow(runs[*g].last, apart))
            return regainCells(apart, runs);
    }
    return grid;
}

// Lines of `ink` from `from` up to `to` outside every window of `grid`
// that hold ink.
int64_t inkOutsideWindows(const std::vector<uint64_t>& ink, const AxisGrid& grid, int64_t from, int64_t to) {
    int64_t lines = 0;
    for (int64_t x = std::max<int64_t>(from, 0); x < std::min<int64_t>(to, static_cast<int64_t>(ink.size())); ++x)
        if (ink[static_cast<size_t>(x)] > 0 && !inGridWindow(x, grid)) ++lines;
    return lines;
}

// The same between the windows, within their span.
int64_t inkBetweenWindows(const std::vector<uint64_t>& ink, const AxisGrid& columns) {
    return inkOutsideWindows(ink, columns, columns.start, columns.end());
}

// A title exactly a pitch above the glyphs folds in as a glyph row of its
// own. Its letters follow each other at the font's width, not at the
// cells' pitch, so they fill the blank lines between the cells that every
// glyph row below leaves blank: the first row is a title when the columns
// fold without it, and not with it (or at another pitch, or over fewer
// cells), and its ink lies between their windows. (A stray pixel there is
// no title: two lines at least. Wide glyphs in the first row only narrow
// the windows the others leave: the columns fold with them too, at the
// same pitch over as many cells.)
void leaveOutTitleRow(SheetSearch& s) {
    if (s.rowsFixed || s.columnsFixed || s.rowGiven.count > 0 || !s.rows.found || s.rows.count < 2) return;
    const AxisGrid& withTitle = s.columns;
    AxisGrid below = s.rows;
    below.start += below.pitch;
    --below.count;
    below.inkCells = std::max<int64_t>(below.inkCells - 1, 0);
    // A title nearly two pitches above leaves a blank row between.
    const std::vector<uint64_t> rowLines = rowTotals(*s.unruled, nullptr);
    while (below.count > 1 && blankLines(rowLines, below.start, below.start + below.size)) {
        below.start += below.pitch;
        --below.count;
    }
    const AxisGrid columns = foldLines(columnTotals(*s.unruled, &below), s.columnGiven, true);
    if (!columns.found || columns.wholeCells || columns.noSeparator || columns.count < 2) return;
    if (withTitle.found && !withTitle.wholeCells && !withTitle.noSeparator && withTitle.pitch == columns.pitch &&
        withTitle.count >= columns.count)
        return;
    AxisGrid first = s.rows;
    first.count = 1;
    const std::vector<uint64_t> firstInk = columnTotals(*s.unruled, &first);
    // Glyphs in the first row above cells the rows below leave blank fit
    // the windows the columns fold to with them, at the pitch the rows
    // below show a whole multiple of.
    if (withTitle.found && !withTitle.wholeCells && !withTitle.noSeparator && withTitle.pitch < columns.pitch &&
        columns.pitch % withTitle.pitch == 0 &&
        inkOutsideWindows(firstInk, withTitle, 0, static_cast<int64_t>(firstInk.size())) < 2)
        return;
    if (inkBetweenWindows(firstInk, columns) < 2) return;
    s.rows = below;
    s.columns = columns;
}

// Windows of `columns` that hold ink in each glyph row of `rows` on the
// sheet, from row 0, all read in one pass over the sheet; none when row 0
// lies before it. Each row's windows are counted in one pass over its
// lines: a given count may be billions.
std::vector<int64_t> inkedCellsByRow(const FontSheet& sheet, const AxisGrid& rows, const AxisGrid& columns) {
    const CellRun cells = cellsOf(rows);
    if (firstCellOnSheet(cells) > 0) return {};
    const BandProfile byRow = columnsByCell(sheet, cells);
    std::vector<int64_t> inked;
    for (int64_t b = 0; b < byRow.bands; ++b) {
        const auto from = byRow.ink.begin() + static_cast<long>(b * byRow.lines);
        std::vector<uint64_t> ink(from, from + static_cast<long>(byRow.lines));
        inked.push_back(inkedWindows(columns, ink));
    }
    return inked;
}

// A title of a single letter (a word of which the font drawn holds one
// letter) a pitch above the glyphs fits a cell as a glyph would. A font's
// first glyph row is seldom one glyph and then blank code points above
// rows that are mostly glyphs: such a row is the title.
void leaveOutLoneLetterRow(SheetSearch& s) {
    if (s.rowsFixed || s.rowGiven.count > 0 || !s.rows.found || !s.columns.found || s.rows.count < 3 ||
        s.columns.count < 8)
        return;
    const std::vector<int64_t> inked = inkedCellsByRow(*s.unruled, s.rows, s.columns);
    if (inked.empty() || inked[0] != 1) return;
    const int64_t rowsInSheet = static_cast<int64_t>(inked.size());
    int64_t below = 0;
    for (int64_t r = 1; r < rowsInSheet; ++r) below += inked[static_cast<size_t>(r)];
    if (2 * below < (rowsInSheet - 1) * s.columns.count) return;
    s.rows.start += s.rows.pitch;
    --s.rows.count;
    s.rows.inkCells = std::max<int64_t>(s.rows.inkCells - 1, 0);
}

}  // namespace

AxisGrid foldLines(const std::vector<uint64_t>& ink, const AxisGiven& given, bool columns) {
    std::vector<bool> blank = blankOf(ink);
    dropStrays(blank, ink);
    const AxisGrid grid = findAxisGrid(blank, given);
    if (given.count > 0) return grid;
    const std::vector<InkRun> runs = findInkRuns(blank);
    if (const std::optional<AxisGrid> apart = withoutLabels(grid, blank, runs, given, columns)) return *apart;
    if (columns || !grid.found) return grid;
    return withoutNearTitle(grid, blank, runs, given);
}

void foldBothWays(SheetSearch& s) {
    const auto foldRows = [&](const AxisGrid* columns) {
        return s.rowsFixed ? s.fixedRows : foldLines(rowTotals(*s.unruled, columns), s.rowGiven, false);
    };
    const auto foldColumns = [&](const AxisGrid* rows) {
        return s.columnsFixed ? s.fixedColumns : foldLines(columnTotals(*s.unruled, rows), s.columnGiven, true);
    };
    s.rows = foldRows(nullptr);
    if (s.rows.found) {
        const AxisGrid rowsAtFirst = s.rows;
        s.columns = foldColumns(&s.rows);
        if (s.columns.found) s.rows = foldRows(&s.columns);
        // Rows that left out a title this time read the columns again
        // without it: its letters hid the blank lines between the first
        // cells, which then looked set apart like labels.
        if (s.rows.found && s.rows.start > rowsAtFirst.start) {
            const AxisGrid columns = foldColumns(&s.rows);
            if (columns.found && columns.pitch == s.columns.pitch && columns.count > s.columns.count) s.columns = columns;
        }
    } else {
        s.columns = foldColumns(nullptr);
        if (s.columns.found) {
            s.rows = foldRows(&s.columns);
            if (s.rows.found) s.columns = foldColumns(&s.rows);
        }
    }
    leaveOutTitleRow(s);
    leaveOutLoneLetterRow(s);
}
