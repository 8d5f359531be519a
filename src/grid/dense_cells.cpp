#include "grid/dense_cells.h"

#include <algorithm>
#include <string>
#include <utility>

#include "grid/cell_bands.h"
#include "grid/cell_signals.h"
#include "sheet/font_sheet.h"

namespace {

// Pitches of cells that fill the lines from the first one, as a dense
// sheet's do, within what the user gave.
std::vector<int64_t> densePitches(int64_t lines, int64_t lastInk, bool padded, const AxisGiven& given) {
    // A given pitch longer than the sheet leaves nothing to fill.
    if (given.pitch > 0) return given.pitch <= lines ? std::vector<int64_t>{given.pitch} : std::vector<int64_t>{};
    std::vector<int64_t> pitches;
    for (int64_t p : fillingPitches(lines, lastInk, 3, padded)) {
        const int64_t cells = padded ? (lastInk + p) / p : lines / p;
        if (cells < 2 || p > 128) continue;
        if (given.size > 0 && (p < given.size || p > given.size + 1)) continue;
        if (given.count > 0 && cells != given.count) continue;
        pitches.push_back(p);
    }
    return pitches;
}

int64_t denseCount(int64_t lines, int64_t lastInk, bool padded, int64_t pitch, const AxisGiven& given) {
    if (given.count > 0) return given.count;
    return padded ? (lastInk + pitch) / pitch : lines / pitch;
}

// Candidate cells of a dense sheet: filling the lines from the first, or,
// with `framed`, inside a margin of up to 5 blank lines at either end (a
// border left around a tileset), smallest pitch first. A margin is only
// believed around as many cells as tilesets have: 16 or 32 a row, in 8,
// 16 or 32 rows; glyphs that fill some other count are likelier cut wrong.
std::vector<CellRun> denseCells(int64_t lines, const std::vector<uint64_t>& ink, bool padded, bool framed,
                                bool columns, const AxisGiven& given) {
    const auto [first, last] = glyphSpan(ink, columns);
    constexpr int64_t kMargin = 5;
    std::vector<std::pair<int64_t, int64_t>> frames{{0, lines}};
    if (framed && given.pitch <= 0)
        for (int64_t from = std::max<int64_t>(first - kMargin, 0); from <= first; ++from)
            for (int64_t to = padded ? lines : std::min(lines, last + 1 + kMargin); to > last; --to)
                if (from > 0 || to < lines) frames.push_back({from, to});
    const auto tileset = [columns](int64_t count) {
        return count == 16 || count == 32 || (!columns && count == 8);
    };
    std::vector<CellRun> cells;
    for (const auto& [from, to] : frames)
        for (int64_t p : densePitches(to - from, last - from, padded, given)) {
            const int64_t count = denseCount(to - from, last - from, padded, p, given);
            if ((from == 0 && to == lines) || tileset(count)) cells.push_back({from, p, count});
        }
    std::stable_sort(cells.begin(), cells.end(), [](const CellRun& a, const CellRun& b) { return a.pitch < b.pitch; });
    return cells;
}

AxisGrid denseGrid(const CellRun& cells, const SeparatorContrast& separator, const AxisGiven& given) {
    const int64_t pitch = cells.pitch, count = cells.count;
    AxisGrid grid;
    grid.found = true;
    grid.start = cells.start;
    grid.pitch = pitch;
    grid.size = given.size > 0 ? given.size : pitch;
    grid.count = count;
    grid.inkCells = count;
    grid.wholeCells = true;
    grid.separatorShare = separator.share;
    grid.separatorLast = separator.lastLine;
    return grid;
}

// Cells inside a margin may begin a line earlier or later and fit as
// well: a blank line on one side of every glyph looks the same as the
// first line of a cell or the last of the one before. Open when such a
// shift keeps all the ink inside and its separating line stands out
// about as much (the margin counts as the blank line of one cell).
bool phaseOpen(const BandProfile& profile, const CellRun& cells, const std::vector<uint64_t>& ink, int64_t lines,
               const SeparatorContrast& separator, bool columns) {
    const auto [first, last] = glyphSpan(ink, columns);
    const double slack = std::max(0.05, 1.5 / static_cast<double>(std::max<int64_t>(cells.count, 1)));
    for (int64_t shift : {-1, 1}) {
        const CellRun moved{cells.start + shift, cells.pitch, cells.count};
        const int64_t end = moved.start + moved.pitch * moved.count;
        if (moved.start < 0 || moved.start > first || end <= last || end > lines) continue;
        if (separatorContrast(profile, moved).contrast >= separator.contrast - slack) return true;
    }
    return false;
}

void refusePhase(AxisGrid& grid, const char* axis) {
    grid.found = false;
    grid.phaseHidden = true;
    grid.failure = std::string("whole cells fill the sheet inside a margin, and the cells may begin at ") + axis +
                   " " + std::to_string(grid.start) + " or a line beside it: the margin hides on which side of "
                   "each cell its blank line lies";
}

// The candidate cells of both directions, and the separating line's
// contrast for every pair: [row j * columns + column i].
struct DenseTable {
    std::vector<CellRun> rowCells, columnCells;
    std::vector<SeparatorContrast> rowSeparator, columnSeparator;
};

void measureSeparators(const FontSheet& sheet, DenseTable& t) {
    const size_t nr = t.rowCells.size(), nc = t.columnCells.size();
    t.rowSeparator.resize(nr * nc);
    t.columnSeparator.resize(nr * nc);
    for (size_t j = 0; j < nr; ++j) {
        const BandProfile profile = columnsByCell(sheet, t.rowCells[j]);
        for (size_t i = 0; i < nc; ++i) t.columnSeparator[j * nc + i] = separatorContrast(profile, t.columnCells[i]);
    }
    for (size_t i = 0; i < nc; ++i) {
        const BandProfile profile = rowsByCell(sheet, t.columnCells[i]);
        for (size_t j = 0; j < nr; ++j) t.rowSeparator[j * nc + i] = separatorContrast(profile, t.rowCells[j]);
    }
}

// True when the separating lines of columns i and rows j stand out: each
// weak direction's contrast near the best of its own.
bool separatorsStandOut(const DenseTable& t, size_t i, size_t j, bool rowsWeak, bool columnsWeak) {
    constexpr double kNear = 0.6, kFar = 0.4, kLeast = 0.1;
    const size_t nr = t.rowCells.size(), nc = t.columnCells.size(), at = j * nc + i;
    // Measured against pitches up to four times as long: cells of
    // many glyphs have their middle lines blank less often, which
    // makes any boundary stand out more.
    double bestColumn = 0, bestRow = 0;
    for (size_t k = 0; k < nc; ++k)
        if (t.columnCells[k].pitch <= 4 * t.columnCells[i].pitch)
            bestColumn = std::max(bestColumn, t.columnSeparator[j * nc + k].contrast);
    for (size_t k = 0; k < nr; ++k)
        if (t.rowCells[k].pitch <= 4 * t.rowCells[j].pitch)
            bestRow = std::max(bestRow, t.rowSeparator[k * nc + i].contrast);
    // ... and against every pitch, more loosely.
    double topColumn = 0, topRow = 0;
    for (size_t k = 0; k < nc; ++k) topColumn = std::max(topColumn, t.columnSeparator[j * nc + k].contrast);
    for (size_t k = 0; k < nr; ++k) topRow = std::max(topRow, t.rowSeparator[k * nc + i].contrast);
    const double c = t.columnSeparator[at].contrast, r = t.rowSeparator[at].contrast;
    const bool columnOk = !columnsWeak || (c >= kLeast && c >= kNear * bestColumn && c >= kFar * topColumn);
    const bool rowOk = !rowsWeak || (r >= kLeast && r >= kNear * bestRow && r >= kFar * topRow);
    return columnOk && rowOk;
}

// Glyph cells are about as wide as tall, or up to three times as tall;
// other pairs of cells `w` wide and `h` tall cut the glyphs or take
// several as one.
bool glyphShaped(int64_t w, int64_t h, bool sized, bool rowsWeak, bool columnsWeak, const AxisGrid& rows,
                 const AxisGrid& columns) {
    if (columnsWeak && rowsWeak && !sized && (4 * h < 3 * w || h > 3 * w)) return false;
    // Beside spaced cells the other way, the same as a dense result
    // would be refused for after (tall glyphs that touch, sliced).
    if (!sized && rowsWeak && !columnsWeak && !columns.wholeCells && 4 * h < 3 * w) return false;
    if (!sized && columnsWeak && !rowsWeak && !rows.wholeCells && w > 2 * h) return false;
    return true;
}

}  // namespace

bool findDense(const FontSheet& sheet, const AxisGiven& rowGiven, const AxisGiven& columnGiven,
               int64_t drawnWidth, const std::vector<uint64_t>& rowInk,
               const std::vector<uint64_t>& columnInk, bool rowsWeak, bool columnsWeak,
               bool rowsFramed, bool columnsFramed, AxisGrid& rows, AxisGrid& columns) {
    // Without the width as drawn (a sheet padded to 32 pixels), the cells
    // may end up to 31 blank columns short of the edge.
    const bool padded = drawnWidth <= 0;
    const int64_t width = padded ? widthOf(sheet) : drawnWidth, height = sheet.height;
    DenseTable t;
    if (rowsWeak)
        t.rowCells = denseCells(height, rowInk, false, rowsFramed, false, rowGiven);
    else
        t.rowCells.push_back(cellsOf(rows));
    if (columnsWeak) {
        const auto end = columnInk.begin() + std::min<int64_t>(width, static_cast<int64_t>(columnInk.size()));
        t.columnCells = denseCells(width, std::vector<uint64_t>(columnInk.begin(), end), padded, columnsFramed, true, columnGiven);
    } else {
        t.columnCells.push_back(cellsOf(columns));
    }
    if (t.rowCells.empty() || t.columnCells.empty()) return false;
    measureSeparators(sheet, t);
    const size_t nr = t.rowCells.size(), nc = t.columnCells.size();
    const bool sized = rowGiven.pitch > 0 || rowGiven.size > 0 || columnGiven.pitch > 0 || columnGiven.size > 0;
    for (size_t i = 0; i < nc; ++i) {
        for (size_t j = 0; j < nr; ++j) {
            const size_t at = j * nc + i;
            if (!glyphShaped(t.columnCells[i].pitch, t.rowCells[j].pitch, sized, rowsWeak, columnsWeak, rows, columns) ||
                !separatorsStandOut(t, i, j, rowsWeak, columnsWeak))
                continue;
            if (columnsWeak) {
                columns = denseGrid(t.columnCells[i], t.columnSeparator[at], columnGiven);
                if (phaseOpen(columnsByCell(sheet, t.rowCells[j]), t.columnCells[i], columnInk, width,
                              t.columnSeparator[at], true))
                    refusePhase(columns, "x");
            }
            if (rowsWeak) {
                rows = denseGrid(t.rowCells[j], t.rowSeparator[at], rowGiven);
                if (phaseOpen(rowsByCell(sheet, t.columnCells[i]), t.rowCells[j], rowInk, height, t.rowSeparator[at], false))
                    refusePhase(rows, "y");
            }
            return true;
        }
    }
    return false;
}
