#pragma once

#include <cstdint>
#include <vector>

#include "grid/cell_signals.h"

class FontSheet;

// The sheet-wide measures the grid finder takes from the pixels: ink counts
// per line within the cells of the other direction, the scale a sheet is
// drawn at, and copies of the sheet shrunk or without its rule lines.

// Ink per column within each band of rows (bandOfRow[y] < 0: row left out),
// or per row within each band of columns.
BandProfile columnInkByBand(const FontSheet& sheet, const std::vector<int32_t>& bandOfRow,
                            int64_t bands);
BandProfile rowInkByBand(const FontSheet& sheet, const std::vector<int32_t>& bandOfColumn,
                         int64_t bands);

// How a sheet is drawn: every pixel as a block of scaleX x scaleY pixels
// starting at (phaseX, phaseY), or, for scan lines, 2 x 1 pixels of ink
// with a blank row below each.
struct DrawnScale {
    int64_t scaleX = 1, scaleY = 1;
    int64_t phaseX = 0, phaseY = 0;
    bool scanLines = false;
    bool scaled() const { return scaleX > 1 || scaleY > 1; }
};

// Every change from paper to ink along a row falls on the block grid, and
// every change from one row to the next (or every other row is blank).
DrawnScale drawnScale(const FontSheet& sheet);

// The sheet with every block made one pixel (ink when any of it is ink).
FontSheet shrunk(const FontSheet& sheet, const DrawnScale& scale);

// Clears the pixels of rule rows and rule columns.
void clearRules(FontSheet& sheet, const RuleLines& rows, const RuleLines& columns);

// The sheet without its rule lines: `sheet` itself when it has none, else
// `scratch`, made a copy with them cleared.
const FontSheet& withoutRules(const FontSheet& sheet, const RuleLines& rows, const RuleLines& columns,
                              FontSheet& scratch);

// Clears every pixel outside rows [top, bottom] and columns [left, right].
void clearOutside(FontSheet& sheet, int64_t top, int64_t bottom, int64_t left, int64_t right);

// Ink pixels per row (from the top) and per column.
std::vector<uint64_t> rowInk(const FontSheet& sheet);
std::vector<uint64_t> columnInk(const FontSheet& sheet);

// Ink pixels whose neighbour on the line before is ink too, per row (from
// the top) and per column: element i counts the pairs across the edge
// between lines i - 1 and i, which a cell edge there would cut apart.
std::vector<uint64_t> rowBridges(const FontSheet& sheet);
std::vector<uint64_t> columnBridges(const FontSheet& sheet);
