#include "grid/cell_bands.h"

#include <algorithm>

#include "grid/sheet_finder.h"
#include "grid/sheet_signals.h"
#include "sheet/font_sheet.h"

namespace {

// Every line in one band, or only the lines in the windows of `grid`.
std::vector<int32_t> windowBand(const AxisGrid* grid, int64_t lines) {
    std::vector<int32_t> band(static_cast<size_t>(lines), 0);
    if (grid)
        for (int64_t i = 0; i < lines; ++i) band[static_cast<size_t>(i)] = inGridWindow(i, *grid) ? 0 : -1;
    return band;
}

// The cells of `cells` over lines 0 to `lines`: a count or a start given far
// beyond the sheet must not size anything. A band's number is no cell's, so
// the cells before the sheet, all blank, are simply not there.
CellRun clipped(CellRun cells, int64_t lines) {
    const int64_t before = firstCellOnSheet(cells);
    cells.start += before * cells.pitch;
    cells.count -= before;
    if (cells.pitch > 0) cells.count = std::min(cells.count, std::max<int64_t>(ceilDiv(lines - cells.start, cells.pitch), 0));
    return cells;
}

// The band of every line is its cell; lines outside every cell are left out.
std::vector<int32_t> cellBands(const CellRun& cells, int64_t lines) {
    std::vector<int32_t> band(static_cast<size_t>(lines), -1);
    for (int64_t i = 0; i < lines; ++i) {
        const int64_t k = floorDiv(i - cells.start, cells.pitch);
        if (k >= 0 && k < cells.count) band[static_cast<size_t>(i)] = static_cast<int32_t>(k);
    }
    return band;
}

}  // namespace

int64_t widthOf(const FontSheet& sheet) { return int64_t{sheet.rowStride} * 8; }

CellRun cellsOf(const AxisGrid& grid) { return {grid.start, grid.pitch, grid.count}; }

std::vector<uint64_t> rowTotals(const FontSheet& sheet, const AxisGrid* columns) {
    return rowInkByBand(sheet, windowBand(columns, widthOf(sheet)), 1).total();
}

std::vector<uint64_t> columnTotals(const FontSheet& sheet, const AxisGrid* rows) {
    return columnInkByBand(sheet, windowBand(rows, sheet.height), 1).total();
}

BandProfile columnsByCell(const FontSheet& sheet, const CellRun& rows) {
    const CellRun cells = clipped(rows, sheet.height);
    return columnInkByBand(sheet, cellBands(cells, sheet.height), cells.count);
}

BandProfile rowsByCell(const FontSheet& sheet, const CellRun& columns) {
    const int64_t width = widthOf(sheet);
    const CellRun cells = clipped(columns, width);
    return rowInkByBand(sheet, cellBands(cells, width), cells.count);
}
