#pragma once

#include <cstdint>
#include <vector>

#include "grid/cell_signals.h"
#include "grid/grid_finder.h"

class FontSheet;

// Ink per line of one direction of a sheet, taken within the windows or
// cells of the other: what every step of the sheet's search measures.

// The sheet's width in pixels as stored (padded to a multiple of 8).
int64_t widthOf(const FontSheet& sheet);

CellRun cellsOf(const AxisGrid& grid);

// Ink per row within the windows of `columns`, or across the whole width
// without them; likewise per column within the windows of `rows`.
std::vector<uint64_t> rowTotals(const FontSheet& sheet, const AxisGrid* columns);
std::vector<uint64_t> columnTotals(const FontSheet& sheet, const AxisGrid* rows);

// Ink per line of one direction within the cells of the other, each cell
// a band of its own; cells wholly before or past the sheet are left out.
BandProfile columnsByCell(const FontSheet& sheet, const CellRun& rows);
BandProfile rowsByCell(const FontSheet& sheet, const CellRun& columns);
