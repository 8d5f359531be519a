#pragma once

#include <cstdint>
#include <vector>

#include "grid/grid_finder.h"
#include "grid/sheet_finder.h"

struct SheetSearch;

// Blank cells before the first glyph: cells of the font (code points left
// empty) or a margin around the grid.

// True when the grid continued to both edges fills the lines exactly (a
// single cell always can).
bool fillsEdges(const AxisGrid& grid, int64_t lines);

// Leading blank cells are cells, not margin, when the grid continued to the
// sheet's edges fills it exactly; at most `most` of them (0: any number).
void fillToEdges(AxisGrid& grid, int64_t lines, const AxisGiven& given, int64_t most = 0);

// Inside a margin, blank glyph rows before the first ink (code points 0
// to 31 left empty) look like more margin. They are cells when with them,
// and only with them, the sheet holds a whole font of 128, 256 or 512
// glyphs, and no further glyph row fits after the last: a full grid of 16
// or 32 glyphs a row. Rows with ink in `ink` (a title) are none of them.
void wholeFontRows(AxisGrid& rows, const AxisGrid& columns, int64_t lines, const AxisGiven& given,
                   const std::vector<uint64_t>& ink);

// A single glyph row inside a margin may begin with a blank glyph (the
// space, or code 0 left empty) that looks like more margin. It is a cell
// when with it, and only with it, the row holds 16 or 32 glyphs, as the
// rows of a chart do; more blank cells are as likely a margin.
void wholeStripRow(AxisGrid& columns, const AxisGrid& rows, const AxisGiven& given);

// Whole cells that fill the sheet with a blank cell at each end of every
// line of cells (the first and the last window of `grid` hold no ink) have
// a margin a cell wide around them: no font leaves its first and its last
// glyph of every row blank. Those cells are dropped, at both ends, unless
// a count or a start was given. `ink` holds the ink of each line.
void dropMarginCells(AxisGrid& grid, const std::vector<uint64_t>& ink, const AxisGiven& given);

// Leading blank cells of both directions (and of a tie's other grid) taken
// as cells when the grid fills the sheet both ways, a strip's at most one
// along it; false, leaving them, when it does not.
bool fillBlankEdges(AxisGrid& rows, AxisGrid& columns, GridTie& tie, int64_t height, int64_t width,
                    const AxisGiven& rowGiven, const AxisGiven& columnGiven);

// The last step of the sheet's search: leading blank cells of the grid
// (and of a tie's other grid) taken as cells where the sheet says so.
void fillEdges(SheetSearch& search);
