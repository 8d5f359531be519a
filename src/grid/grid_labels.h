#pragma once

#include "grid/grid_finder.h"

class FontSheet;

// A chart's labels at the grid's own pitch (a hex digit above each column
// and beside each glyph row, in the font's own digits) sit in cells like
// glyphs, and every measure of a grid takes them for glyphs. What gives
// them away is the corner cell they leave blank and that they repeat each
// other: the labels beside the rows are labels above the columns again,
// while the labels above the columns differ from each other.
//
// True when the first row and the first column of cells are such labels:
// the corner cell blank, at least four inked cells in the first row, three
// quarters of them different, and at least two inked cells in the first
// column, three quarters of them the very ink of a cell of the first row.
// Cells compare by their ink's box, wherever it sits in the cell.
bool labelLines(const FontSheet& sheet, const AxisGrid& rows, const AxisGrid& columns);

// A chart's labels as the grid's first row and column of cells, after up
// to two rows of cells that hold a title at the grid's own pitch (or are
// blank). The labels name every glyph row and column of the chart: the
// cells past the last label are margin.
struct ChartLabels {
    bool found = false;
    int64_t titleRows = 0;  // rows of cells before the labels above the columns
    int64_t rows = 0, columns = 0;  // glyph rows and columns the labels name
};
ChartLabels chartLabels(const FontSheet& sheet, const AxisGrid& rows, const AxisGrid& columns);
